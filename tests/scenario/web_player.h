// web_player: the script's events through the browser edition in headless Chromium, as a
// person's would come: tests/web/page_driver.mjs presses, clicks and types on the page and reads
// back what it shows. The page's questions (its dialogs, a file to open, bytes to save) come back
// here and are answered from the script, as the desktop driver answers its dialogs at the port.
#pragma once

#include <cstdio>
#include <string>

#include "tests/scenario/script_player.h"

class WebScriptWindow : public ScriptWindow {
 public:
  // The page driver run by node on the site; files: the script's folder, whose files the page's
  // save sees as taken.
  WebScriptWindow(const std::string& driver, const std::string& site, std::string files);
  ~WebScriptWindow() override;
  // The page opened anew, as at a first visit, for another script on the files in files.
  void restart(std::string files);
  WebScriptWindow(const WebScriptWindow&) = delete;
  WebScriptWindow& operator=(const WebScriptWindow&) = delete;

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
  ScriptedAnswers& answers() override { return answers_; }

 private:
  // Sends one request (a JSON object) and answers the page's questions until it is played out;
  // what the page said when done.
  std::string request(std::string json);
  std::string answer(const std::string& question);
  std::optional<std::string> clickOn(std::string_view control, int count);

  ScriptedAnswers answers_;
  std::string files_;
  int pid_ = -1;
  FILE* toDriver_ = nullptr;
  FILE* fromDriver_ = nullptr;
};
