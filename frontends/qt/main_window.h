// main_window: the window Form1 on Qt. It builds its widgets from the layout table, keeps them
// in step with the port's controls, feeds their events to TForm1's handlers and offers the
// port's services (caption, canvases, repaint, focus, dialogs, browser). It decides nothing
// about the game.
#pragma once

#include <QKeySequence>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "frontends/qt/qt_canvas.h"
#include "ui/Unit1.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/menus.h"
#include "ui/puzzle_menu.h"

class BoardWidget;
class ClientArea;
class QFileDialog;
class QMenu;
class QMenuBar;
class QAction;

// A key of the table as Qt's key sequence.
QKeySequence keySequenceOf(const TKeyRow& key);
// The row of one of the window's own keys by its Qt key and the modifiers held (which count for a
// key given some); none for a key the window only consumes.
const TKeyRow* windowKeyOf(int qtKey, Qt::KeyboardModifiers held = Qt::NoModifier);

// "Binary puzzles|BIN_*" as a Qt name filter: "Binary puzzles (BIN_*)".
QString qtNameFilter(std::string_view filter);

// Where a window frame at `frame` goes so that it lies within `available`: where it is, or the
// nearest place that fits; the top-left corner of `available` for a frame larger than it.
QPoint placeWithin(const QRect& frame, const QRect& available);

// The client area's size at a zoom.
QSize zoomedClientSize(double zoom);
// A control's place at a zoom: its corner and its size each rounded to whole pixels, never less
// than one pixel.
QRect zoomedRect(const TRect& place, double zoom);

// How a window opens on a screen: at zoom 1 when it fits in `available` with its frame and menu
// bar, else at the largest zoom that does; its size without the frame, and the frame's place.
struct WindowFit {
  double zoom;
  QSize size;
  QPoint position;
};
// pixelRatio: the screen's device pixels per logical pixel; the window fits in whole device
// pixels.
WindowFit fitWindow(const QRect& available, const QMargins& frame, int barHeight,
                    double pixelRatio = 1);

class MainWindow : public QWidget, public WindowPort {
 public:
  MainWindow();
  ~MainWindow() override;

  TForm1& form() { return *form_; }
  // Opens at zoom 1 when the window fits the screen at it, else at the largest zoom that fits,
  // and keeps it so once the window system's frame is known; the program does this at start.
  // Tests that work in the layout's pixels leave it out.
  void fitToScreen();
  // Screen pixels per layout pixel of the client area, as the window's size allows (1 in a
  // touch layout, which fills the window).
  double zoom() const { return zoom_; }
  // A window that starts with nothing to show offers a puzzle at a tap once it is laid out for
  // touch (the program's start; tests and drivers leave it out).
  void offerStartInTouchLayout(bool offer) { offerStart_ = offer; }
  // The board's backing image, as drawn so far.
  const QImage& boardImage() const;

  // ---- WindowPort ----
  void setCaption(std::string_view caption) override;
  std::string caption() const override;
  Canvas& gameboxCanvas() override { return boardCanvas_; }
  Canvas& formCanvas() override { return formCanvas_; }
  void invalidate() override;
  void clearFocus() override;
  bool openUrl(const std::string& url) override;
  // The dialogs are modal: each answers before it returns.
  void openDialog(std::string_view filter,
                  std::function<void(std::optional<TChosenFile>)> answer) override;
  void saveDialog(std::string_view filter, std::string_view suggestedName,
                  std::function<void(std::optional<std::string>)> answer) override;
  void confirm(std::string_view question, std::function<void(bool)> answer) override;
  void askToSave(std::string_view question, std::function<void(TSaveChoice)> answer) override;
  void requestClose() override;
  void readClipboard(std::function<void(std::string)> answer) override;
  void setClipboardText(std::string_view text) override;
  void showAbout(std::string_view text) override;
  void warn(std::string_view text) override;
  uint64_t randomSeed() override;
  // On a thread of its own, one at a time: a newer call waits for the one before, which the
  // window logic has told to stop.
  void runInBackground(const TBackgroundJob& job, std::function<bool()> stopped,
                       std::function<void(TJobResult)> done) override;
  void setBusy(bool busy) override;
  // The touch layout's sheet, as a popup menu at the menu button.
  void showMenuSheet() override;

 protected:
  void showEvent(QShowEvent* event) override;
  // The client area scales with the window, its aspect kept, spare room around it.
  void resizeEvent(QResizeEvent* event) override;
  // A Play-mode game not saved since it changed is lost only when the user says so.
  void closeEvent(QCloseEvent* event) override;
  // Every key of this window comes here first and goes no further.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The menu bar, the client area and every control placed at the zoom the window's size gives.
  void layoutClient();
  int menuBarHeight() const;
  // The window system's frame around the window; none known until it shows.
  QMargins frameMargins() const;
  // The menus' actions, one per item; the menu bar and the context menu share them.
  void makeMenuActions();
  void makeMenuBar();
  // A menu's rows rendered into menu, its submenu made there.
  void fillMenu(QMenu& menu, const std::vector<TMenuRow>& rows);
  void showMenu(const QPoint& at);
  QWidget* makeWidget(const TControlSpec& row);
  QWidget* makeBoard();
  QWidget* makeSpeedButton(const TControlSpec& row);
  QWidget* makeLabel(const TControlSpec& row);
  QWidget* makePicture(const TControlSpec& row);
  QWidget* makeListBox();
  // Shows the widget as the control's state says, now and after every change.
  void follow(TControl& control, QWidget* widget, std::function<void()> show);
  std::optional<std::string> runFileDialog(QFileDialog& dialog);
  bool ownsKeyTarget(QObject* watched) const;

  QtCanvas boardCanvas_;
  QtCanvas formCanvas_;
  BoardWidget* board_ = nullptr;
  ClientArea* client_ = nullptr;  // the form's client area: the controls, the frames, the numbers
  bool fitting_ = false;          // fitToScreen asked for
  bool placedWithFrame_ = false;
  double zoom_ = 1;
  bool offerStart_ = false;
  QMenu* sheet_ = nullptr;           // made anew at each opening: its rows show the state of then
  std::vector<TControl*> followed_;  // placed again at every zoom
  std::vector<std::pair<QWidget*, QFont>> fonts_;  // each at the layout's size
  QMenuBar* menuBar_ = nullptr;
  QMenu* menu_ = nullptr;  // made at the first right click; its actions exist from the start
  std::map<TMenuItem, QAction*> actions_;  // each item this edition shows
  std::thread worker_;                     // the background work, if any
  std::string caption_;
  std::unique_ptr<TForm1> form_;
};
