// answered_window: a real window whose dialogs take their answers from the script, at the port,
// and whose web pages are noted rather than opened; the same for every front end's driver.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/headless_port.h"

template <class FrontEndWindow>
class AnsweredWindow : public FrontEndWindow {
 public:
  using FrontEndWindow::FrontEndWindow;

  ScriptedAnswers answers;
  std::vector<std::string> openedUrls;

  void openDialog(std::string_view filter,
                  std::function<void(std::optional<TChosenFile>)> answer) override {
    answer(answers.nextFileToOpen(filter));
  }
  void saveDialog(std::string_view filter, std::string_view,
                  std::function<void(std::optional<std::string>)> answer) override {
    answer(answers.nextPath(filter));
  }
  void confirm(std::string_view question, std::function<void(bool)> answer) override {
    answer(answers.nextConfirm(question));
  }
  void askToSave(std::string_view question, std::function<void(TSaveChoice)> answer) override {
    answer(answers.nextSaveChoice(question));
  }
  bool openUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }
  // Noted, not shown: a box would wait for a hand.
  void warn(std::string_view text) override { warnings.emplace_back(text); }
  std::vector<std::string> warnings;
  // Seeds 1, 2, 3 ..., as the headless port draws them.
  uint64_t randomSeed() override { return ++seedsDrawn; }
  uint64_t seedsDrawn = 0;
};
