// main_window: Form1's widgets, their wiring to TForm1, and the port's services on Qt.
#include "frontends/qt/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "frontends/qt/qt_accessibility.h"
#include "frontends/qt/qt_widgets.h"
#include "solver/generator.h"
#include "ui/door.h"
#include "ui/installed_pages.h"

namespace {

void setTextColor(QWidget* widget, QPalette::ColorRole role, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(role, toQColor(color));
  widget->setPalette(palette);
}

// The screen the layout's place lies on, else the primary one; none without screens.
QScreen* layoutScreen();

}  // namespace

QKeySequence keySequenceOf(const TKeyRow& key) {
  return QKeySequence(qText(key.keys), QKeySequence::PortableText);
}

const TKeyRow* windowKeyOf(int qtKey, Qt::KeyboardModifiers held) {
  // The window's own keys as Qt names them, derived once from the key table.
  static const std::vector<std::pair<QKeyCombination, const TKeyRow*>> keys = [] {
    std::vector<std::pair<QKeyCombination, const TKeyRow*>> made;
    for (const TKeyRow* row : windowKeys(edition::qt)) {
      const QKeySequence sequence = keySequenceOf(*row);
      if (!sequence.isEmpty()) made.emplace_back(sequence[0], row);
    }
    return made;
  }();
  // A key given modifiers needs exactly them (the keypad's own modifier aside); the others take
  // any.
  const Qt::KeyboardModifiers modifiers = held & ~Qt::KeypadModifier;
  for (const auto& [key, row] : keys)
    if (key.key() == qtKey && isExactKey(*row) && key.keyboardModifiers() == modifiers) return row;
  for (const auto& [key, row] : keys)
    if (key.key() == qtKey && !isExactKey(*row)) return row;
  return nullptr;
}

QString qtNameFilter(std::string_view filter) {
  // Pairs of description and pattern, separated by "|"; patterns within a pair by ";".
  const QStringList parts = qText(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

// ---- Building the window ----

MainWindow::MainWindow()
    : boardCanvas_(controlSpec("gamebox").font.face), formCanvas_(formFont.face) {
  setObjectName(QStringLiteral("Form1"));
  setTextColor(this, QPalette::Window, formColor);  // the spare room around a zoomed client too
  client_ = new ClientArea(this);
  client_->setObjectName(QStringLiteral("clientArea"));
  fonts_.emplace_back(client_, layoutFont(formFont));
  client_->painted = [this](QPainter& painter) {
    painter.fillRect(client_->rect(), toQColor(formColor));
    formCanvas_.begin(painter);
    paintWindow(*form_);
    formCanvas_.end();
  };

  form_ = std::make_unique<TForm1>(*this);
  formCanvas_.Font = TFont{formFont.color, formFont.height, formFont.style};
  for (const TControlSpec& row : formControls) makeWidget(row);

  makeMenuActions();
  makeMenuBar();
  client_->menuAsked = [this](const QPoint& at) { showMenu(at); };

  // The layout at zoom 1 where it was designed to be; fitToScreen makes it fit the screen.
  setMinimumSize(zoomedClientSize(minimumZoom) + QSize(0, menuBarHeight()));
  resize(zoomedClientSize(1) + QSize(0, menuBarHeight()));
  layoutClient();  // a hidden window gets its resize event only when it shows
  if (const QScreen* screen = layoutScreen())
    move(placeWithin(QRect(QPoint(formLeft, formTop), size()), screen->availableGeometry()));

  qApp->installEventFilter(this);
  createWindow(*form_);
}

// ---- Size, zoom and place ----

QSize zoomedClientSize(double zoom) {
  return QSize(static_cast<int>(std::lround(formClientWidth * zoom)),
               static_cast<int>(std::lround(formClientHeight * zoom)));
}

QPoint placeWithin(const QRect& frame, const QRect& available) {
  const auto corners = [](const QRect& r) {
    return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  };
  const TRect placed = ::placeWithin(corners(frame), corners(available));
  return {placed.Left, placed.Top};
}

WindowFit fitWindow(const QRect& available, const QMargins& frame, int barHeight,
                    double pixelRatio) {
  // The logical pixels whose device pixels all lie on the screen: at a ratio such as 1.5 a
  // logical pixel more would put the window's last row half a device pixel over the edge.
  const auto whole = [pixelRatio](int logical) {
    return static_cast<int>(
        std::floor(std::floor(logical * pixelRatio + 1e-9) / pixelRatio + 1e-9));
  };
  const QRect screen(available.topLeft(),
                     QSize(whole(available.width()), whole(available.height())));
  const QSize room = screen.size().shrunkBy(frame) - QSize(0, barHeight);
  const double zoom = std::min(1.0, scaleToFit(room.width(), room.height(), 1.0));
  // Rounded down, so that the window at this zoom is never a pixel larger than the room.
  const QSize client(static_cast<int>(formClientWidth * zoom),
                     static_cast<int>(formClientHeight * zoom));
  const QSize size = client + QSize(0, barHeight);
  const QPoint at = placeWithin(QRect(QPoint(formLeft, formTop), size.grownBy(frame)), screen);
  return {zoom, size, at};
}

QRect zoomedRect(const TRect& place, double zoom) {
  const auto at = [zoom](int v) { return static_cast<int>(std::lround(v * zoom)); };
  // Its size scaled on its own, as a control draws itself from its own origin.
  // Its last pixel, where the board's closing grid line lies, is always inside it.
  const auto length = [&at](int v) { return std::max(at(v), at(v - 1) + 1); };
  return QRect(at(place.Left), at(place.Top), length(place.Right - place.Left),
               length(place.Bottom - place.Top));
}

int MainWindow::menuBarHeight() const { return menuBar_->sizeHint().height(); }

QMargins MainWindow::frameMargins() const {
  if (!isVisible()) return {};  // the window system adds its frame once the window shows
  const QRect outer = frameGeometry(), inner = geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

namespace {

QScreen* layoutScreen() {
  QScreen* screen = QGuiApplication::screenAt(QPoint(formLeft, formTop));
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

void MainWindow::fitToScreen() {
  fitting_ = true;
  const QScreen* screen = layoutScreen();
  if (screen == nullptr) return;
  const WindowFit fit = fitWindow(screen->availableGeometry(), frameMargins(), menuBarHeight(),
                                  screen->devicePixelRatio());
  resize(fit.size);
  move(fit.position);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!fitting_ || placedWithFrame_) return;
  placedWithFrame_ = true;
  // Once the window system has put its frame around the window, frame and all must still fit.
  QTimer::singleShot(0, this, [this] { fitToScreen(); });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutClient();
}

void MainWindow::layoutClient() {
  // The window's shape chooses the layout: a touch layout fills the window at zoom 1, without
  // the menu bar (its menu button opens the sheet); the desktop's is zoomed to fit under it.
  const TWindowLayout& layout = layOutWindow(*form_, width(), height());
  menuBar_->setVisible(!layout.touch());
  const int bar = layout.touch() ? 0 : menuBarHeight();
  menuBar_->setGeometry(0, 0, width(), bar);
  const QSize stage(width(), std::max(1, height() - bar));
  zoom_ = layout.touch() ? 1.0 : scaleToFit(stage.width(), stage.height(), 1.0);
  const QSize client =
      layout.touch() ? QSize(layout.width, layout.height) : zoomedClientSize(zoom_);
  client_->setGeometry((stage.width() - client.width()) / 2,
                       bar + (stage.height() - client.height()) / 2, client.width(),
                       client.height());
  formCanvas_.setZoom(zoom_);  // the board's canvas follows the board's place (makeBoard)
  for (auto& [widget, font] : fonts_) {
    QFont zoomed = font;
    zoomed.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom_))));
    widget->setFont(zoomed);
  }
  for (TControl* control : followed_) control->changed();
  client_->update();
  if (offerStart_ && layout.touch()) {
    offerStart_ = false;
    offerStartChoice(*form_);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool allowed = false;  // this port's question is modal: answered before closeWindow returns
  closeWindow(*form_, [&allowed](bool ok) { allowed = ok; });
  if (allowed)
    event->accept();
  else
    event->ignore();
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  form_.reset();  // which tells background work to stop
  if (worker_.joinable()) worker_.join();
}

// ---- The menus ----

void MainWindow::makeMenuActions() {
  for (const TMenuEntry& entry : menuEntries) {
    if ((entry.editions & edition::qt) == 0) continue;
    auto* action = new QAction(qText(entry.text), this);
    action->setObjectName(qText(entry.name));
    QList<QKeySequence> keys;
    for (const TKeyRow* key : shortcutsOf(entry.item, edition::qt)) keys << keySequenceOf(*key);
    action->setShortcuts(keys);
    // The menus show the shortcut beside the item, as the menu bar's items do elsewhere.
    action->setShortcutVisibleInContextMenu(true);
    const TMenuItem item = entry.item;
    connect(action, &QAction::triggered, this, [this, item] { chooseMenuItem(*form_, item); });
    addAction(action);  // its shortcut works while the window is active, menus shown or not
    actions_[item] = action;
  }
}

void MainWindow::fillMenu(QMenu& menu, const std::vector<TMenuRow>& rows) {
  QMenu* into = &menu;
  for (const TMenuRow& row : rows) {
    switch (row.kind) {
      case TMenuRowKind::Item:
        if (row.keys.empty() && !shortcutsOf(row.entry->item, edition::qt).empty()) {
          // A row shown without its shortcut (the sheet's): an action of its own, as the
          // window's actions show theirs.
          QAction* action = into->addAction(qText(row.text));
          action->setObjectName(qText(row.name));
          const TMenuItem item = row.entry->item;
          connect(action, &QAction::triggered, this,
                  [this, item] { chooseMenuItem(*form_, item); });
        } else {
          into->addAction(actions_.at(row.entry->item));
        }
        break;
      case TMenuRowKind::Separator: into->addSeparator(); break;
      case TMenuRowKind::SubmenuBegin:
        into = menu.addMenu(qText(row.text));
        into->setObjectName(qText(row.name));
        break;
      case TMenuRowKind::SubmenuEnd: into = &menu; break;
      // The sheet's own: a control the touch layout leaves out, a row of the size list.
      case TMenuRowKind::Control: {
        QAction* action = into->addAction(qText(row.text));
        action->setObjectName(qText(row.name));
        action->setEnabled(form_->control(row.name)->Enabled());
        const std::string_view name = row.name;
        connect(action, &QAction::triggered, this, [this, name] { clickControl(*form_, name); });
        break;
      }
      case TMenuRowKind::SizeRow: {
        QAction* action = into->addAction(qText(row.text));
        action->setObjectName(qText(row.name));
        action->setCheckable(true);
        action->setChecked(row.sizeRow == form_->sizebox.ItemIndex());
        action->setEnabled(form_->sizebox.Enabled());
        const int sizeRow = row.sizeRow;
        connect(action, &QAction::triggered, this,
                [this, sizeRow] { chooseSizeRow(*form_, sizeRow); });
        break;
      }
      case TMenuRowKind::Language: break;  // the browser's alone
    }
  }
}

void MainWindow::makeMenuBar() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("menuBar"));
  menuBar_->setNativeMenuBar(false);  // in the window, whose height allows for it
  for (const TMenuTitle& title : menuBar) {
    QMenu* menu = menuBar_->addMenu(qText(title.title));
    menu->setObjectName(qText(title.name));
    fillMenu(*menu, menuRows(title.menu, edition::qt));
  }
}

void MainWindow::showMenuSheet() {
  delete sheet_;
  sheet_ = new QMenu(this);
  sheet_->setObjectName(QStringLiteral("menuSheet"));
  // Rows a finger's height, the font the touch layout's own.
  sheet_->setStyleSheet(
      QStringLiteral("QMenu { font-size: 16px; } QMenu::item { min-height: 48px; "
                     "padding: 0 24px; }"));
  fillMenu(*sheet_, sheetRows(edition::qt));
  const QWidget* button = findChild<QWidget*>(QStringLiteral("menuBtn"));
  const QPoint at = button != nullptr ? button->mapToGlobal(QPoint(0, 0)) : mapToGlobal(QPoint());
  sheet_->popup(at);
}

void MainWindow::showMenu(const QPoint& at) {
  if (menu_ == nullptr) {
    menu_ = new QMenu(this);
    menu_->setObjectName(qText(contextMenuName));
    fillMenu(*menu_, contextMenuRows(edition::qt));
  }
  menu_->popup(at);
}

void MainWindow::runInBackground(const TBackgroundJob& job, std::function<bool()> stopped,
                                 std::function<void(TJobResult)> done) {
  if (worker_.joinable()) worker_.join();
  worker_ = std::thread([this, job, stopped = std::move(stopped), done = std::move(done)] {
    TJobResult result = runJob(job, stopped);
    QMetaObject::invokeMethod(
        this, [done, result = std::move(result)] { done(result); }, Qt::QueuedConnection);
  });
}

void MainWindow::setBusy(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(Qt::BusyCursor);
  else
    QApplication::restoreOverrideCursor();
}

const QImage& MainWindow::boardImage() const { return board_->image(); }

QWidget* MainWindow::makeWidget(const TControlSpec& row) {
  QWidget* widget = nullptr;
  switch (row.kind) {
    case TControlKind::PaintBox: widget = makeBoard(); break;
    case TControlKind::SpeedButton: widget = makeSpeedButton(row); break;
    case TControlKind::Label: widget = makeLabel(row); break;
    case TControlKind::Image: widget = makePicture(row); break;
    case TControlKind::ListBox: widget = makeListBox(); break;
  }
  widget->setObjectName(qText(row.name));
  makeAccessible(widget, row);
  // A right click on a control is the control's; the menu opens on the free area and labels.
  if (row.kind != TControlKind::Label) widget->setContextMenuPolicy(Qt::PreventContextMenu);
  if (row.font.face.size() > 0) {
    widget->setFont(layoutFont(row.font));
    fonts_.emplace_back(widget, layoutFont(row.font));
  }
  if (row.handCursor) widget->setCursor(Qt::PointingHandCursor);
  return widget;
}

void MainWindow::follow(TControl& control, QWidget* widget, std::function<void()> show) {
  control.changed = [this, widget, &control, show = std::move(show)] {
    widget->setEnabled(control.Enabled());
    widget->setVisible(control.Visible());
    widget->setGeometry(zoomedRect(control.bounds(), zoom_));
    show();
    announceChange(widget);
  };
  followed_.push_back(&control);
  control.changed();
}

QWidget* MainWindow::makeBoard() {
  board_ = new BoardWidget(client_);
  BoardWidget* board = board_;
  boardCanvas_.device = [board]() -> QPaintDevice* { return &board->image(); };
  boardCanvas_.drawn = [board](const QRect& area) { board->update(area); };
  board->fullPaint = [this](QImage& image) {
    QPainter painter(&image);
    boardCanvas_.begin(painter);
    paintBoard(*form_);
    boardCanvas_.end();
  };
  board->pressed = [this](int x, int y) { pressBoard(*form_, x, y); };
  follow(form_->gamebox, board, [this, board] {
    // Where the layout shows the board, its own pixels zoomed into that place.
    board->setGeometry(zoomedRect(form_->boardArea(), zoom_));
    boardCanvas_.setZoom(zoom_ * form_->boardZoom());
    board->setZoom(zoom_ * form_->boardZoom());
  });
  return board;
}

QWidget* MainWindow::makeSpeedButton(const TControlSpec& row) {
  auto* button = new SpeedButton(client_);
  auto& model = static_cast<TSpeedButton&>(*form_->control(row.name));
  button->setText(qText(model.Caption));
  setTextColor(button, QPalette::ButtonText, row.font.color);
  // Qt shows a grouped button's state; the group's rules are the port's.
  button->setCheckable(row.groupIndex != 0);
  const std::string_view name = row.name;
  if (row.event == TControlEvent::Click)
    connect(button, &QAbstractButton::clicked, this, [this, name] { clickControl(*form_, name); });
  if (row.event == TControlEvent::MouseUp)
    button->mouseUp = [this, name] { mouseUpControl(*form_, name); };
  follow(model, button, [button, &model] { button->setChecked(model.Down()); });
  return button;
}

QWidget* MainWindow::makeLabel(const TControlSpec& row) {
  auto* label = new QLabel(client_);
  auto& model = static_cast<TLabel&>(*form_->control(row.name));
  label->setTextFormat(Qt::PlainText);  // "<SPACE>" is text, not markup
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextColor(label, QPalette::WindowText, row.font.color);
  if (!row.font.face.empty()) label->setFont(layoutFont(row.font));
  const bool autoSize = row.autoSize, message = &model == &form_->msglabel;
  follow(model, label, [this, label, &model, autoSize, message] {
    // A touch layout breaks the message into lines within its place.
    if (message) label->setWordWrap(form_->currentLayout().wrapsMessage());
    label->setText(qText(model.Caption()));
    // Sized to its text: the layout's width, unless a face of other metrics needs more.
    if (autoSize && label->sizeHint().width() > label->width())
      label->resize(label->sizeHint().width(), label->height());
  });
  return label;
}

QWidget* MainWindow::makePicture(const TControlSpec& row) {
  auto* picture = new PictureWidget(client_);
  TControl& model = *form_->control(row.name);
  QList<QImage> drawings;
  for (int drawing = 0; drawing < pictureDrawings; ++drawing)
    drawings << readPicture(QStringLiteral(":/pictures/") +
                            qText(pictureFile(row.picture, drawing)));
  picture->setPictures(drawings);
  const std::string_view name = row.name;
  if (row.event == TControlEvent::Click)
    picture->clicked = [this, name] { clickControl(*form_, name); };
  // The picture at its own size in the desktop's layout, scaled to its place in another.
  const int width = row.width;
  follow(model, picture,
         [this, picture, &model, width] { picture->setZoom(zoom_ * model.Width / width); });
  return picture;
}

QWidget* MainWindow::makeListBox() {
  auto* list = new ListBoxWidget(client_, sizeItemHeight);
  TListBox& model = form_->sizebox;
  QStringList items;
  for (const std::string& text : model.Items) items << qText(text);
  list->setItems(items);
  list->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  list->itemClicked = [this](int row) { chooseSizeRow(*form_, row); };
  follow(model, list, [this, list, &model] {
    list->setItemHeight(static_cast<int>(std::lround(sizeItemHeight * zoom_)));
    list->setCurrentRow(model.ItemIndex());
  });
  return list;
}

// ---- Painting and keys ----

bool MainWindow::ownsKeyTarget(QObject* watched) const {
  if (auto* widget = qobject_cast<QWidget*>(watched)) return widget->window() == this;
  auto* window = qobject_cast<QWindow*>(watched);
  return window != nullptr && window == windowHandle();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  if (!ownsKeyTarget(watched)) return false;  // a dialog's keys are the dialog's
  if (type == QEvent::KeyPress)
    if (const auto* pressed = static_cast<QKeyEvent*>(event);
        const TKeyRow* key = windowKeyOf(pressed->key(), pressed->modifiers()))
      pressKey(*form_, *key);
  return true;
}

// ---- The port's services ----

void MainWindow::setCaption(std::string_view caption) {
  caption_ = caption;
  // Qt reads "[*]" in a title as the place of its modified mark; doubled, it shows as written.
  QString title = qText(caption);
  title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(title);
}

std::string MainWindow::caption() const { return caption_; }

void MainWindow::invalidate() {
  client_->update();
  board_->requestFullPaint();
}

void MainWindow::clearFocus() {
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  setFocus(Qt::OtherFocusReason);
}

bool MainWindow::openUrl(const std::string& url) {
  QUrl target(qText(url));
  if (const auto page = pageBesideProgram(url)) {
    const std::u8string path = page->u8string();
    target = QUrl::fromLocalFile(QString::fromUtf8(reinterpret_cast<const char*>(path.c_str())));
  }
  return QDesktopServices::openUrl(target);
}

std::optional<std::string> MainWindow::runFileDialog(QFileDialog& dialog) {
  dialog.setFileMode(QFileDialog::AnyFile);  // a typed name that names no file is taken too
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
  return chosen.first().toStdString();
}

void MainWindow::openDialog(std::string_view filter,
                            std::function<void(std::optional<TChosenFile>)> answer) {
  QFileDialog dialog(this);
  dialog.setObjectName(QStringLiteral("OpenDialog1"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilter(qtNameFilter(filter));
  const std::optional<std::string> path = runFileDialog(dialog);
  answer(path ? std::optional(readChosenFile(*path)) : std::nullopt);
}

void MainWindow::saveDialog(std::string_view filter, std::string_view suggestedName,
                            std::function<void(std::optional<std::string>)> answer) {
  QFileDialog dialog(this);
  dialog.setObjectName(QStringLiteral("SaveDialog1"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the form asks its own question
  dialog.setNameFilter(qtNameFilter(filter));
  if (!suggestedName.empty()) dialog.selectFile(qText(suggestedName));
  answer(runFileDialog(dialog));
}

void MainWindow::readClipboard(std::function<void(std::string)> answer) {
  answer(QGuiApplication::clipboard()->text().toStdString());
}

void MainWindow::setClipboardText(std::string_view text) {
  QGuiApplication::clipboard()->setText(qText(text));
}

void MainWindow::showAbout(std::string_view text) {
  QMessageBox box(QMessageBox::Information, qText(withoutAccessKey(texts::menuAbout)), qText(text),
                  QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("aboutBox"));
  box.exec();
}

void MainWindow::warn(std::string_view text) {
  QMessageBox box(QMessageBox::Warning, windowTitle(), qText(text), QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("warningBox"));
  box.exec();
}

uint64_t MainWindow::randomSeed() {
  return QRandomGenerator::system()->generate64() % (uint64_t{1} << 53);
}

void MainWindow::askToSave(std::string_view question, std::function<void(TSaveChoice)> answer) {
  QMessageBox box(QMessageBox::Question, windowTitle(), qText(question),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("saveBox"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save: return answer(TSaveChoice::Save);
    case QMessageBox::Discard: return answer(TSaveChoice::Discard);
    default: return answer(TSaveChoice::Cancel);
  }
}

void MainWindow::requestClose() {
  // After the menu that asked has closed, so that the question is not shown over it.
  QTimer::singleShot(0, this, [this] { close(); });
}

void MainWindow::confirm(std::string_view question, std::function<void(bool)> answer) {
  QMessageBox box(QMessageBox::Question, windowTitle(), qText(question),
                  QMessageBox::Ok | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("confirmBox"));
  box.setDefaultButton(QMessageBox::Ok);
  answer(box.exec() == QMessageBox::Ok);
}
