// A hint whose digits would break a rule is not placed: the position has no solution left, and
// the message says so where the hint was. Found first in the usual order, it decides.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "solver/text_form.h"
#include "tests/ui/form_fixture.h"

namespace {

PuzzleGrid grid(const std::string& text) { return std::get<PuzzleGrid>(parsePuzzleText(text)); }

struct RefusedHint {
  const char* why;
  const char* puzzle;
  const char* message;
};

TEST(HintRefusal, NothingIsPlacedAndTheMessageSaysWhere) {
  const RefusedHint cases[] = {
      // Row 1 fits no valid line: the pattern hint would fill it with 0s.
      {"no fit", "00.11.\n......\n......\n......\n......\n......\n",
       "Geen oplossing meer in rij 1"},
      // Row 1 forces a 1 between its 0s, which makes three 1s in column 2.
      {"crossing", "0.0...\n.1....\n.1....\n......\n......\n......\n",
       "Geen oplossing meer in rij 1"},
      // Column 1 (0 0 . 1 1 .) fits no valid line; no row has anything forced.
      {"column", "0.....\n0.....\n......\n1.....\n1.....\n......\n",
       "Geen oplossing meer in kolom 1"},
      // No line has a forced cell; row 7 is row 1 or row 4 but for its gaps, and the twin hint's
      // digits would make it row 4.
      {"twin", "01010110\n........\n........\n10010110\n........\n........\n..010110\n........\n",
       "Geen oplossing meer vergelijk rijen 1, 7"},
  };
  for (const RefusedHint& c : cases) {
    SCOPED_TRACE(c.why);
    Window w;
    enterPuzzle(w.form, grid(c.puzzle), "case");
    const TGameImage before = w.form.currentGame();
    const TPos head = w.form.game.lastMove;
    EXPECT_EQ(std::get<THintOutcome>(pressKey(w.form, TKey::Hint)), THintOutcome::NoSolution);
    EXPECT_EQ(w.form.msglabel.Caption(), c.message);
    EXPECT_TRUE(w.form.currentGame() == before);
    EXPECT_EQ(w.form.game.lastMove, head);
  }
}

TEST(HintRefusal, ASolvablePositionStillGetsItsHint) {
  Window w;
  enterPuzzle(w.form, grid("0.0...\n......\n......\n......\n......\n......\n"), "case");
  EXPECT_EQ(std::get<THintOutcome>(pressKey(w.form, TKey::Hint)), THintOutcome::Placed);
  EXPECT_EQ(w.form.game.board[2][1].kind, ckHint);
  EXPECT_EQ(w.form.game.board[2][1].digit, 1);
}

}  // namespace
