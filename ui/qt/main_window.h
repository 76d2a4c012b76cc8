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

#include "Unit1.h"
#include "layout.h"
#include "qt_canvas.h"

class BoardWidget;
class QFileDialog;

// The Windows-style key code of a Qt key, 0 for keys the window has no code for.
uint16_t virtualKey(int qtKey);

// "Binary puzzles|BIN_*" as a Qt name filter: "Binary puzzles (BIN_*)".
QString qtNameFilter(std::string_view filter);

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
  std::optional<std::string> openDialog(std::string_view filter) override;
  std::optional<std::string> saveDialog(std::string_view filter) override;
  bool confirm(std::string_view question) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Every key of this window comes here first and goes no further.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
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
  std::unique_ptr<TForm1> form_;
};
