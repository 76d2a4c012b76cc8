// headless_port: the port without a toolkit, for tests and tools. Controls already keep their
// state in memory; here the canvases record their calls and the dialogs answer from a script.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/port.h"

enum class TCanvasOp : uint8_t { FillRect, MoveTo, LineTo, Ellipse, TextOut };

// One drawing call with the pen, brush and font it was made with.
struct TCanvasCall {
  TCanvasOp op;
  int x1, y1, x2, y2;  // MoveTo/LineTo/TextOut use x1, y1
  std::string text;
  TPen pen;
  TBrush brush;
  TFont font;
};

class RecordingCanvas : public Canvas {
 public:
  std::vector<TCanvasCall> calls;
  // False: every call is dropped, for a window whose drawing nobody reads.
  bool recording = true;

  void FillRect(const TRect& rect) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  // A fixed metric, so that tests know it: half the font's height for each character.
  int TextWidth(std::string_view text) override;

 private:
  void record(TCanvasOp op, int x1, int y1, int x2, int y2, std::string_view text = {});
};

// A script's answers to the window's dialogs, in order, and what the dialogs asked; the scenario
// drivers and the tests answer through it whatever the front end. A file dialog with no answer
// left is cancelled; a confirmation box with no answer left is closed, which is not OK; the
// question before a changed game is thrown away, with no answer left, is answered Discard, as a
// script that does not mention it means.
struct ScriptedAnswers {
  std::deque<std::optional<std::string>> dialogAnswers;
  std::deque<bool> confirmAnswers;
  std::deque<TSaveChoice> saveChoices;
  std::vector<std::string> asked;  // filters and questions, in order

  // The next file dialog's path; an open answers with the file read at that path.
  std::optional<std::string> nextPath(std::string_view filter);
  std::optional<TChosenFile> nextFileToOpen(std::string_view filter);
  bool nextConfirm(std::string_view question);
  TSaveChoice nextSaveChoice(std::string_view question);
  // Forgets the answers left over, so that they reach no later event.
  void clearAnswers();
};

class HeadlessPort : public WindowPort, public ScriptedAnswers {
 public:
  RecordingCanvas board;   // the board area's canvas
  RecordingCanvas window;  // the window's canvas
  int invalidations = 0;
  int focusClears = 0;
  std::vector<std::string> openedUrls;
  std::vector<std::string> suggestedNames;  // what each save dialog offered
  std::string clipboard;
  std::string aboutShown;
  uint64_t seedsDrawn = 0;

  void setCaption(std::string_view caption) override { caption_ = caption; }
  std::string caption() const override { return caption_; }
  Canvas& gameboxCanvas() override { return board; }
  Canvas& formCanvas() override { return window; }
  void invalidate() override { ++invalidations; }
  void clearFocus() override { ++focusClears; }
  bool openUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return browserOpens;
  }
  bool browserOpens = true;  // false: as a system with no program for the page
  void readClipboard(std::function<void(std::string)> answer) override { answer(clipboard); }
  void setClipboardText(std::string_view text) override { clipboard = text; }
  void showAbout(std::string_view text) override { aboutShown = text; }
  void warn(std::string_view text) override { warnings.emplace_back(text); }
  std::vector<std::string> warnings;
  // Seeds 1, 2, 3 ...: a script's new puzzles are the same at every run.
  uint64_t randomSeed() override { return ++seedsDrawn; }
  // No threads here: the work and its end at once, so a script's new puzzle is on the board
  // when the menu item returns.
  void runInBackground(const TBackgroundJob& job, std::function<bool()> stopped,
                       std::function<void(TJobResult)> done) override {
    done(runJob(job, stopped));
  }
  void setBusy(bool busy) override { busyNow = busy; }
  bool busyNow = false;

  void openDialog(std::string_view filter,
                  std::function<void(std::optional<TChosenFile>)> answer) override {
    answer(nextFileToOpen(filter));
  }
  void saveDialog(std::string_view filter, std::string_view suggestedName,
                  std::function<void(std::optional<std::string>)> answer) override {
    suggestedNames.emplace_back(suggestedName);
    answer(nextPath(filter));
  }
  void confirm(std::string_view question, std::function<void(bool)> answer) override {
    answer(nextConfirm(question));
  }
  void askToSave(std::string_view question, std::function<void(TSaveChoice)> answer) override {
    answer(nextSaveChoice(question));
  }
  void requestClose() override { ++closeRequests; }
  int closeRequests = 0;

 private:
  std::string caption_;
};
