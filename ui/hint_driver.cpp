// hint_driver: turns the engine's deductions into hint cells on the chain of moves. A deduction
// on a position that has no solution left can force digits that break a rule (a line that no
// valid line fits has all its empty cells forced to 0); such a hint is not placed, and the
// message says that no solution is left, where the hint was.
#include "ui/Unit1.h"
#include "ui/window_texts.h"

namespace {

// The hint's cells in line of direction dir, with their digits: rows and columns through one
// path.
template <typename Visit>
void forEachHintCell(char dir, uint8_t line, const THint& hint, uint8_t size, Visit visit) {
  for (uint8_t k = 0; k < size; ++k) {
    if ((hint.mask >> k & 1) == 0) continue;
    const auto cell = static_cast<uint8_t>(k + 1);
    const auto digit = static_cast<uint8_t>(hint.values >> k & 1);
    if (dir == dirRows)
      visit(cell, line, digit);
    else
      visit(line, cell, digit);
  }
}

}  // namespace

THintOutcome TForm1::hintStep() {
  switch (showBoardState()) {
    case TBoardState::RuleBroken: return THintOutcome::RuleBroken;
    case TBoardState::Solved: return THintOutcome::Solved;
    case TBoardState::Open: break;
  }
  if (!inPlayMode()) return THintOutcome::NotPlaying;
  THintOutcome outcome = findPatternHint();
  if (outcome == THintOutcome::Stuck) outcome = findTwinHint();
  if (outcome == THintOutcome::Stuck) msglabel.setCaption(texts::noHintsFound);
  return outcome;
}

THintOutcome TForm1::findPatternHint() {
  clearHintMarks();
  for (char dir : {dirRows, dirCols}) {
    for (uint8_t line = 1; line <= game.gameSize; ++line) {
      THint hint{};
      linePatternHint(dir, line, hint);
      if (hint.mask == 0) continue;
      if (!hintKeepsRules(dir, line, hint)) {
        msglabel.setCaption(noSolutionLineText(dir, line));
        return THintOutcome::NoSolution;
      }
      applyHint(dir, line, hint);
      msglabel.setCaption(lineHintText(dir, line));
      return THintOutcome::Placed;
    }
  }
  return THintOutcome::Stuck;
}

bool TForm1::hintKeepsRules(char dir, uint8_t line, const THint& hint) const {
  TGame trial = game;
  forEachHintCell(dir, line, hint, game.gameSize, [&trial](uint8_t c, uint8_t r, uint8_t digit) {
    trial.board[c][r] = TCell{ckHint, digit, noCell, 0};
    trial.setLineBits(c, r);
  });
  TCheckResult result{};
  return trial.checkBoard(result);
}

void TForm1::linePatternHint(char dir, uint8_t line, THint& hint) {
  const TLine& now = game.linesOf(dir)[line];
  BarrenLine& barren = barrenLines_.at(dir == dirRows ? 0 : 1).at(line - 1);
  if (barren.size == game.gameSize && barren.masks.ones == now.ones &&
      barren.masks.filled == now.filled) {
    hint = THint{};
    return;
  }
  game.patternHint(dir, line, hint);
  if (hint.mask == 0) barren = {game.gameSize, now};
}

THintOutcome TForm1::findTwinHint() {
  for (char dir : {dirRows, dirCols}) {
    THint hint{};
    game.twinHint(dir, hint);
    if (hint.lineA == 0) continue;
    if (!hintKeepsRules(dir, hint.lineB, hint)) {
      msglabel.setCaption(noSolutionTwinText(dir, hint.lineA, hint.lineB));
      return THintOutcome::NoSolution;
    }
    applyHint(dir, hint.lineB, hint);
    msglabel.setCaption(twinHintText(dir, hint.lineA, hint.lineB));
    return THintOutcome::Placed;
  }
  return THintOutcome::Stuck;
}

void TForm1::applyHint(char dir, uint8_t line, const THint& hint) {
  forEachHintCell(dir, line, hint, game.gameSize,
                  [this](uint8_t c, uint8_t r, uint8_t digit) { placeHintCell(c, r, digit); });
}

void TForm1::placeHintCell(uint8_t column, uint8_t row, uint8_t digit) {
  game.board[column][row] = TCell{ckHint, digit, game.lastMove, 1};
  game.lastMove = makePos(column, row);
  game.setLineBits(column, row);
  moveRing(game.lastMove);
}

void TForm1::clearHintMarks() {
  for (uint8_t r = 1; r <= game.gameSize; ++r) {
    for (uint8_t c = 1; c <= game.gameSize; ++c) {
      if (game.board[c][r].hintMark == 0) continue;
      game.board[c][r].hintMark = 0;
      drawCell(c, r);
    }
  }
}

void TForm1::stopHints() {
  for (uint8_t r = 1; r <= game.gameSize; ++r) {
    for (uint8_t c = 1; c <= game.gameSize; ++c) {
      if (game.board[c][r].kind != ckHint) continue;
      game.board[c][r].hintMark = 0;
      drawCell(c, r);
    }
  }
  forgetLastMove();
}
