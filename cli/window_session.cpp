// window_session: raises the window's events at its door, as a toolkit would.
#include "cli/window_session.h"

#include "storage/io_unit.h"
#include "ui/door.h"

namespace {

int hintCellsOnBoard(const TGame& game) { return game.cellCount(kindBit(ckHint)); }

}  // namespace

WindowSession::WindowSession() {
  port_.board.recording = port_.window.recording = false;  // nobody looks at the drawing here
  createWindow(form_);
}

TFileOutcome WindowSession::open(const std::string& path) {
  port_.dialogAnswers.assign({path});
  const TEventOutcome outcome = mouseUpControl(form_, "openBtn");
  port_.dialogAnswers.clear();
  return std::get<TFileOutcome>(outcome);  // the headless port answers at once
}

void WindowSession::playGivens(const PuzzleGrid& givens) { enterPuzzle(form_, givens, ""); }

TFileOutcome WindowSession::playFile(std::string_view path, std::span<const uint8_t> bytes) {
  return openFileBytes(form_, path, bytes);
}

std::string WindowSession::checkAfterClick() {
  recheckBoard(form_);
  return message();
}

std::string WindowSession::hintRequest() {
  requestHint();
  return message();
}

THintOutcome WindowSession::requestHint() {
  return std::get<THintOutcome>(pressKey(form_, TKey::Hint));
}

WindowSession::HintRun WindowSession::hintsUntilStuck(std::vector<std::string>* messages) {
  HintRun run;
  const int hintsBefore = hintCellsOnBoard(game());
  // Every hint fills at least one empty cell, so the cells bound the requests.
  for (int budget = game().gameSize * game().gameSize + 1; budget > 0; --budget) {
    const THintOutcome outcome = requestHint();
    run.lastMessage = message();
    if (messages != nullptr) messages->push_back(run.lastMessage);
    if (outcome != THintOutcome::Placed) break;
    ++run.requests;
  }
  run.cellsPlaced = hintCellsOnBoard(game()) - hintsBefore;
  return run;
}

bool boardSolved(const TGame& game) {
  TCheckResult result{};
  return game.boardState(result) == TBoardState::Solved;
}

bool hintsSolve(const PuzzleGrid& givens, WindowSession& session) {
  session.playGivens(givens);
  session.hintsUntilStuck();
  return boardSolved(session.game());
}
