// window_session: drives TForm1 through its handlers, as the toolkit would.
#include "cli/window_session.h"

#include "storage/io_unit.h"

namespace {

int hintCellsOnBoard(const TGame& game) { return game.cellCount(kindBit(ckHint)); }

}  // namespace

WindowSession::WindowSession() {
  port_.board.recording = port_.window.recording = false;  // nobody looks at the drawing here
  form_.FormCreate();
}

TFileOutcome WindowSession::open(const std::string& path) {
  port_.dialogAnswers.assign({path});
  return form_.openGame();
}

void WindowSession::playGivens(const PuzzleGrid& givens) {
  loadGridAsGivens(game(), givens);
  playLoaded();
}

void WindowSession::playLoaded() { form_.startOpenedGame(); }

std::string WindowSession::checkAfterClick() {
  form_.msglabel.setCaption("");
  form_.checkAfterMove();
  return message();
}

std::string WindowSession::hintRequest() {
  requestHint();
  return message();
}

THintOutcome WindowSession::requestHint() { return form_.hintStep(); }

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
  return game.checkBoard(result) && game.boardComplete();
}

bool hintsSolve(const PuzzleGrid& givens, WindowSession& session) {
  session.playGivens(givens);
  session.hintsUntilStuck();
  return boardSolved(session.game());
}
