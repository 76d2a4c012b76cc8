// window_player: mouse and keys through QTest's window-system events, the state read back from
// the widgets.
#include "tests/scenario/window_player.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <deque>

#include "frontends/headless/headless_port.h"
#include "frontends/qt/main_window.h"
#include "frontends/qt/qt_widgets.h"
#include "tests/scenario/answered_window.h"
#include "ui/door.h"

// The window with its dialogs answered and its web pages noted, at the port.
class QtScriptWindow::Window : public AnsweredWindow<MainWindow> {
 public:
  // The view carries its own length and need not end in a zero, so both data and size are passed.
  // findChild gives null for an unknown name and the callers here use the result unchecked, so a
  // name must be the object name of a widget in the window.
  QWidget* widget(std::string_view name) const {
    return findChild<QWidget*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
  }
  // A point of the named widget in the window's coordinates, where the window system puts it.
  QPoint at(std::string_view name, QPoint inside) const {
    // With the widget's corner at (20, 30) in the window, inside (5, 5) gives (25, 35). mapTo
    // needs this window to be an ancestor of the widget, which findChild ensures.
    return widget(name)->mapTo(this, inside);
  }
};

namespace {

// Lets Qt deliver what the events started (repaints, the window's own timers).
void settle() { QCoreApplication::processEvents(); }

// In the widget's own coordinates, as at() expects them.
QPoint centreOf(QWidget* widget) { return widget->rect().center(); }

}  // namespace

QtScriptWindow::QtScriptWindow() : window_(std::make_unique<Window>()) {
  // Shown first because windowHandle(), where the events below are sent, is null until the native
  // window exists.
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_.get())) throw ScriptError{"the window did not show"};
  settle();
}

// Defined here, where Window is complete: the unique_ptr cannot delete the type the header only
// declares.
QtScriptWindow::~QtScriptWindow() = default;

void QtScriptWindow::press(int x, int y) {
  // Sent to the window rather than to the board widget, so Qt itself finds which widget lies under
  // the point.
  QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, window_->at("gamebox", {x, y}));
  settle();
}

void QtScriptWindow::doublePress(int x, int y) {
  QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {}, window_->at("gamebox", {x, y}));
  settle();
}

void QtScriptWindow::key(const TKeyRow& key) {
  if ((key.editions & edition::qt) == 0) return;  // a row of another edition's
  const QKeySequence sequence = keySequenceOf(key);
  // Only the first combination of the sequence is typed, with its modifiers.
  QTest::keyClick(window_->windowHandle(), sequence[0].key(), sequence[0].keyboardModifiers());
  settle();
}

std::optional<std::string> QtScriptWindow::clickOn(std::string_view control, bool twice) {
  // Pages noted by earlier clicks stay in the list, so only growth shows that this click opened
  // one: two before and two after give nullopt, two before and three after give the third.
  const std::size_t before = window_->openedUrls.size();
  const QPoint at = window_->at(control, centreOf(window_->widget(control)));
  if (twice)
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {}, at);
  else
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, at);
  settle();
  if (window_->openedUrls.size() == before) return std::nullopt;
  return window_->openedUrls.back();
}

std::optional<std::string> QtScriptWindow::click(std::string_view control) {
  return clickOn(control, false);
}

std::optional<std::string> QtScriptWindow::doubleClick(std::string_view control) {
  return clickOn(control, true);
}

void QtScriptWindow::chooseSizeRow(int row) {
  // The cast is unchecked: the widget named sizebox must be a ListBoxWidget.
  auto* list = static_cast<ListBoxWidget*>(window_->widget("sizebox"));
  QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                    window_->at("sizebox", list->itemRect(row).center()));
  settle();
}

void QtScriptWindow::dragSizeList(int from, int to) {
  auto* list = static_cast<ListBoxWidget*>(window_->widget("sizebox"));
  QWindow* handle = window_->windowHandle();
  QTest::mousePress(handle, Qt::LeftButton, {},
                    window_->at("sizebox", list->itemRect(from).center()));
  // Worked out after the press, so that it holds for the rows as they lie once the press has been
  // handled. With from equal to to, the drag comes down to a click on that row.
  const QPoint end = window_->at("sizebox", list->itemRect(to).center());
  QTest::mouseMove(handle, end);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, end);
  settle();
}

void QtScriptWindow::fileButton(std::string_view control) {
  QWidget* button = window_->widget(control);
  QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                    window_->at(control, centreOf(button)));
  settle();
}

void QtScriptWindow::menu(TMenuItem item, const std::optional<std::string>& clipboard) {
  // Set before the item is chosen, so that an item that reads the clipboard finds this text;
  // without a value the clipboard stays as it was.
  if (clipboard) QGuiApplication::clipboard()->setText(QString::fromStdString(*clipboard));
  // Chosen on the form, with no mouse on the menu bar.
  chooseMenuItem(window_->form(), item);
  // A new puzzle is made off the GUI thread; the window answers meanwhile.
  while (window_->form().puzzleRequests.making)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  settle();
}

WindowView QtScriptWindow::view() {
  const auto* message = static_cast<QLabel*>(window_->widget("msglabel"));
  const auto* newButton = static_cast<QAbstractButton*>(window_->widget("newBtn"));
  const auto* playButton = static_cast<QAbstractButton*>(window_->widget("playBtn"));
  const auto* list = static_cast<ListBoxWidget*>(window_->widget("sizebox"));
  WindowView view{message->text().toStdString(),
                  window_->windowHandle()->title().toStdString(),
                  newButton->isChecked(),
                  playButton->isChecked(),
                  list->isEnabled(),
                  window_->widget("hintBtn")->isEnabled(),
                  list->currentRow(),
                  0,
                  0,
                  0};
  // The three zeros above only hold places for mode, last and ring, which come from the form's
  // game and not from a widget.
  viewGame(window_->form(), view);
  return view;
}

// The width alone serves as the side, as the board is square.
int QtScriptWindow::boardSide() { return window_->widget("gamebox")->width(); }

// Without the leading :: the name would find this member, which takes no argument.
std::string QtScriptWindow::boardLines() { return ::boardLines(window_->form().game); }

ScriptedAnswers& QtScriptWindow::answers() { return window_->answers; }

void QtScriptWindow::captureBoard(const std::string& path) {
  // Pending repaints and timers are handled before the image is taken.
  settle();
  // The format is named, so the path's suffix does not choose it.
  if (!window_->boardImage().save(QString::fromStdString(path), "PNG"))
    throw ScriptError{"cannot write " + path};
}
