// window_player: the script's events through the real Qt window, as a person's would come: mouse
// and keys through Qt's own event delivery to the widgets found by their names. Only the dialogs
// are answered from the script, at the port's dialog interface, and the web pages are not opened
// but noted.
#pragma once

#include <memory>

#include "tests/scenario/script_player.h"

class QtScriptWindow : public ScriptWindow {
 public:
  QtScriptWindow();
  ~QtScriptWindow() override;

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
  ScriptedAnswers& answers() override;

 private:
  // A click, or a double click, in the middle of the control; the page it opened, if any.
  std::optional<std::string> clickOn(std::string_view control, bool twice);

  class Window;
  std::unique_ptr<Window> window_;
};
