// headless_port: recorded drawing and scripted dialogs.
#include "frontends/headless/headless_port.h"

#include <cstdlib>

void RecordingCanvas::record(TCanvasOp op, int x1, int y1, int x2, int y2, std::string_view text) {
  if (!recording) return;
  // Pen, Brush and Font are stored with the call, and the text is copied into a string of its own,
  // so each record keeps the state it was drawn with.
  calls.push_back(TCanvasCall{op, x1, y1, x2, y2, std::string(text), Pen, Brush, Font});
}

void RecordingCanvas::FillRect(const TRect& r) {
  record(TCanvasOp::FillRect, r.Left, r.Top, r.Right, r.Bottom);
}
void RecordingCanvas::MoveTo(int x, int y) { record(TCanvasOp::MoveTo, x, y, 0, 0); }
void RecordingCanvas::LineTo(int x, int y) { record(TCanvasOp::LineTo, x, y, 0, 0); }
void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  record(TCanvasOp::Ellipse, x1, y1, x2, y2);
}
void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  record(TCanvasOp::TextOut, x, y, 0, 0, text);
}
int RecordingCanvas::TextWidth(std::string_view text) {
  // A made-up measure, half the font's height for each byte: 5 bytes at height -12 give 5 * 6 =
  // 30. A letter of two bytes counts twice.
  return static_cast<int>(text.size()) * (std::abs(Font.Height) / 2);
}

std::optional<std::string> ScriptedAnswers::nextPath(std::string_view filter) {
  // The question is noted even when no answer is left; an empty queue then acts as a cancelled
  // dialog.
  asked.emplace_back(filter);
  if (dialogAnswers.empty()) return std::nullopt;
  std::optional<std::string> answer = dialogAnswers.front();
  dialogAnswers.pop_front();
  return answer;
}

std::optional<TChosenFile> ScriptedAnswers::nextFileToOpen(std::string_view filter) {
  const std::optional<std::string> path = nextPath(filter);
  // Without a path no file is read.
  if (!path) return std::nullopt;
  return readChosenFile(*path);
}

bool ScriptedAnswers::nextConfirm(std::string_view question) {
  asked.emplace_back(question);
  // Without a scripted answer the question is declined.
  if (confirmAnswers.empty()) return false;
  const bool ok = confirmAnswers.front();
  confirmAnswers.pop_front();
  return ok;
}

TSaveChoice ScriptedAnswers::nextSaveChoice(std::string_view question) {
  asked.emplace_back(question);
  // Without a scripted choice the answer is Discard.
  if (saveChoices.empty()) return TSaveChoice::Discard;
  const TSaveChoice choice = saveChoices.front();
  saveChoices.pop_front();
  return choice;
}

// Empties the three queues of answers but keeps asked, the record of questions.
void ScriptedAnswers::clearAnswers() {
  dialogAnswers.clear();
  confirmAnswers.clear();
  saveChoices.clear();
}
