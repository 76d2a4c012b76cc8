// window_session: drives TForm1 through its handlers, as the toolkit would.
#include "window_session.h"

#include "io_unit.h"

namespace {

// A request that places a hint writes this first; every other outcome writes something else.
constexpr std::string_view hintFoundPrefix = "Hint gevonden ";

int hintCellsOnBoard() { return cellCount(kindBit(ckHint)); }

}  // namespace

WindowSession::WindowSession() { form_.FormCreate(); }

uint8_t WindowSession::open(const std::string& path) {
  port_.dialogAnswers.assign({path});
  form_.openBtnMouseUp();
  forgetDrawing();
  for (uint8_t outcome : {foDone, foCancelled, foFileError, foBadMark, foBadData})
    if (message() == openMessage(outcome)) return outcome;
  return foFileError;
}

void WindowSession::playGivens(const PuzzleGrid& givens) {
  // The steps of a successful open, after the file's cells have reached the board.
  loadGridAsGivens(givens);
  form_.applySize();
  rebuildLines();
  form_.drawAllCells();
  form_.playBtn.setDown(true);
  form_.enterPlayMode();
  forgetDrawing();
}

std::string WindowSession::checkAfterClick() {
  form_.msglabel.setCaption("");
  form_.checkAfterMove();
  return message();
}

std::string WindowSession::hintRequest() {
  form_.hintStep();
  forgetDrawing();
  return message();
}

WindowSession::HintRun WindowSession::hintsUntilStuck(std::vector<std::string>* messages) {
  HintRun run;
  const int hintsBefore = hintCellsOnBoard();
  // Every hint fills at least one empty cell, so the cells bound the requests.
  for (int budget = gameSize * gameSize + 1; budget > 0; --budget) {
    run.lastMessage = hintRequest();
    if (messages != nullptr) messages->push_back(run.lastMessage);
    if (!run.lastMessage.starts_with(hintFoundPrefix)) break;
    ++run.requests;
  }
  run.cellsPlaced = hintCellsOnBoard() - hintsBefore;
  return run;
}

void WindowSession::forgetDrawing() {
  port_.board.calls.clear();
  port_.window.calls.clear();
}

bool boardSolved() {
  TCheckResult result{};
  return checkBoard(result) && boardComplete();
}
