// main_window: the window Form1 on Qt. It builds its widgets from the layout table, keeps them
// in step with the port's controls, feeds their events to TForm1's handlers and offers the
// port's services (caption, canvases, repaint, focus, dialogs, browser). It decides nothing
// about the game.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ui/Unit1.h"
#include "ui/layout.h"
#include "ui/puzzle_menu.h"
#include "ui/qt/qt_canvas.h"

class BoardWidget;
class ClientArea;
class QFileDialog;
class QScrollArea;
class QMenu;
class QAction;

// The Windows-style key code of a Qt key, 0 for keys the window has no code for.
uint16_t virtualKey(int qtKey);
// The Qt key of a Windows-style key code, 0 for codes no key of ours sends.
int qtKeyOf(uint16_t code);

// "Binary puzzles|BIN_*" as a Qt name filter: "Binary puzzles (BIN_*)".
QString qtNameFilter(std::string_view filter);

// Where a window frame at `frame` goes so that it lies within `available`: where it is, or the
// nearest place that fits; the top-left corner of `available` for a frame larger than it.
QPoint placeWithin(const QRect& frame, const QRect& available);

class MainWindow : public QWidget, public WindowPort {
 public:
  MainWindow();
  ~MainWindow() override;

  TForm1& form() { return *form_; }
  // The board's backing image, as drawn so far.
  const QImage& boardImage() const;

  // ---- WindowPort ----
  void setCaption(std::string_view caption) override;
  std::string caption() const override;
  Canvas& gameboxCanvas() override { return boardCanvas_; }
  Canvas& formCanvas() override { return formCanvas_; }
  void invalidate() override;
  void clearFocus() override;
  void openUrl(const std::string& url) override;
  // The dialogs are modal: each answers before it returns.
  void openDialog(std::string_view filter,
                  std::function<void(std::optional<TChosenFile>)> answer) override;
  void saveDialog(std::string_view filter,
                  std::function<void(std::optional<std::string>)> answer) override;
  void confirm(std::string_view question, std::function<void(bool)> answer) override;
  void readClipboard(std::function<void(std::string)> answer) override;
  void setClipboardText(std::string_view text) override;
  void showAbout(std::string_view text) override;
  uint64_t randomSeed() override;
  // On a thread of its own, one at a time: a newer call waits for the one before, which the
  // window logic has told to stop.
  void runInBackground(std::function<void()> work, std::function<void()> done) override;
  void setBusy(bool busy) override;

 protected:
  void showEvent(QShowEvent* event) override;
  // A Play-mode game not saved since it changed is lost only when the user says so.
  void closeEvent(QCloseEvent* event) override;
  // Every key of this window comes here first and goes no further.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The layout's place, or the nearest where the whole window shows on its screen.
  void placeOnScreen();
  void makeMenuActions();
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
  ClientArea* client_ = nullptr;   // the form's client area: the controls, the frames, the numbers
  QScrollArea* scroll_ = nullptr;  // only on a screen too small for the client area
  bool placedWithFrame_ = false;
  QMenu* menu_ = nullptr;  // made at the first right click; its actions exist from the start
  std::vector<std::pair<TMenuPlace, QAction*>> actions_;
  std::thread worker_;  // the background work, if any
  std::string caption_;
  std::unique_ptr<TForm1> form_;
};
