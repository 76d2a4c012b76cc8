// win32_player: the script's events through the real Windows window, as a person's would come:
// the messages that Windows sends for the mouse and the keys, sent to the window and its list
// box at the controls' places. Only the dialogs are answered from the script, at the port's
// dialog interface, and the web pages are not opened but noted.
#pragma once

#include <memory>

#include "tests/scenario/script_player.h"

class Win32ScriptWindow : public ScriptWindow {
 public:
  Win32ScriptWindow();
  ~Win32ScriptWindow() override;

  void press(int x, int y) override;
  void doublePress(int x, int y) override;
  void key(const TKeyRow& key) override;
  std::optional<std::string> click(std::string_view control) override;
  std::optional<std::string> doubleClick(std::string_view control) override;
  void chooseSizeRow(int row) override;
  void dragSizeList(int from, int to) override;
  void fileButton(std::string_view control) override;
  void menu(TMenuItem item, const std::optional<std::string>& clipboard) override;
  WindowView view() override;
  int boardSide() override;
  std::string boardLines() override;
  void captureBoard(const std::string& path) override;
  void captureWindow(const std::string& path) override;
  ScriptedAnswers& answers() override;

 private:
  // A left click, or a double click, at a point of the window's client area in layout pixels.
  void clickAt(int x, int y, bool twice);
  std::optional<std::string> clickOn(std::string_view control, bool twice);

  class Window;
  std::unique_ptr<Window> window_;
};
