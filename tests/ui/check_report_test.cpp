// check_report: the form's check-and-report (showBoardState) on boards laid out cell by cell: the
// first fault, in the order rows, columns, equal lines, is the one the message line shows, and a
// solved board says so with its count of hint cells; and the text of every fault.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/binp_unit.h"
#include "tests/engine/board_text.h"
#include "tests/ui/form_fixture.h"
#include "ui/window_texts.h"

namespace {

// The message line after the form's own check-and-report on a board laid out from rows (and
// changed by adjust); "" when the game goes on.
std::string reported(uint8_t size, const std::vector<std::string_view>& rows,
                     const std::function<void(TGame&)>& adjust = {}) {
  // A new window for each call, so neither the game nor the message line carries over from another
  // case.
  Window w;
  // Fills the game directly, with no press on the board, so the check has to be called by hand
  // below.
  loadBoard(w.form.game, size, rows);
  // Runs after the layout, so it can change cells just loaded. The default is an empty function,
  // and calling that would throw.
  if (adjust) adjust(w.form.game);
  w.form.showBoardState();
  return w.form.msglabel.Caption();
}

// One board and the exact message expected for it. The name also becomes the test's name, so it
// must be unique and made of letters and digits.
struct BoardCase {
  const char* name;
  uint8_t size;
  // Row 1 first; rows left out at the end, or given as "", stay open. The views don't own their
  // text, so fill them from string literals.
  std::vector<std::string_view> rows;
  std::string message;
  // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes.
  friend void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }
};

class FirstFault : public testing::TestWithParam<BoardCase> {};

TEST_P(FirstFault, IsTheOneReported) {
  const BoardCase& c = GetParam();
  EXPECT_EQ(reported(c.size, c.rows), c.message);
}

// The cases pin the order of the check: row n comes before column n, and column n before row n +
// 1. In ColumnOneBeforeRowTwo, column 1 holds 000 and row 2 holds 111, and column 1 is reported.
// Equal lines come after every single line: a 000 in row 6 wins over equal rows 1 and 2. A digit
// may fill at most half a line, so four 1s in a line of 6 are too many even with a gap between
// them.
INSTANTIATE_TEST_SUITE_P(
    RuleCheck, FirstFault,
    testing::Values(
        BoardCase{"RunOfZeros", 4, {"0 0 0 ."}, "fout in rij 1: 000 gevonden"},
        BoardCase{"ThreeZerosApart", 4, {"0 . 0 0"}, "fout in rij 1: teveel nullen"},
        BoardCase{"TwoOnesInAnOpenLine", 4, {"1 0 1 ."}, ""},
        BoardCase{"FirstCompletedRunWins", 6, {"1 1 1 0 0 0"}, "fout in rij 1: 111 gevonden"},
        BoardCase{"GapBreaksARunButNotTheCount", 6, {"0 1 1 . 1 1"}, "fout in rij 1: teveel enen"},
        BoardCase{"ColumnOneBeforeRowTwo",
                  4,
                  {"0 . . .", "0 1 1 1", "0 . . ."},
                  "fout in colom 1: 000 gevonden"},
        BoardCase{"RowTwoBeforeColumnTwo",
                  6,
                  {". . . . . .", "1 1 1 . . .", ". 0 . . . .", ". 0 . . . .", ". 0 . . . ."},
                  "fout in rij 2: 111 gevonden"},
        BoardCase{"EqualCompleteRows", 4, {"1 1 0 0", "1 1 0 0"}, "fout: zelfde rijen 1 , 2"},
        BoardCase{"EqualCompleteColumns",
                  4,
                  {"1 1 . .", "0 0 . .", "1 1 . .", "0 0 . ."},
                  "fout: zelfde kolommen 1 , 2"},
        BoardCase{"LineFaultBeforeEqualRows",
                  6,
                  {"1 1 0 1 0 0", "1 1 0 1 0 0", "", "", "", "0 0 0 . . ."},
                  "fout in rij 6: 000 gevonden"},
        BoardCase{"RowsBeforeColumnsThenLowestPair",
                  4,
                  {"1 1 0 0", "0 0 1 1", "0 0 1 1", "1 1 0 0"},
                  "fout: zelfde rijen 1 , 4"},
        BoardCase{"AnOpenLineIsNeverEqual", 4, {"1 1 0 0", "1 1 0 ."}, ""},
        BoardCase{"TwoDigitLineNumbers",
                  14,
                  {"", "", "", "", "", "", "", "", "", "", "", ". . . . . . . . . . . 1 . .",
                   ". . . . . . . . . . . 1 . .", ". . . . . . . . . . . 1 . ."},
                  "fout in colom 12: 111 gevonden"},
        BoardCase{"EmptyBoardGoesOn", 10, {}, ""},
        BoardCase{"SolvedWithoutHints",
                  4,
                  {"1 1 0 0", "0 0 1 1", "1 0 1 0", "0 1 0 1"},
                  "Puzzel opgelost. Gefeliciteerd!"}),
    [](const auto& info) { return info.param.name; });

TEST(RuleCheck, SolvedTextCountsTheHintCellsOfTheSquare) {
  EXPECT_EQ(reported(4, {"1 1 0 0", "0 0 1 1", "1 0 1 0", "0 1 0 1"},
                     [](TGame& game) {
                       // Indices are column, then row. Three hint cells lie within the 4x4 square;
                       // the one in column 5 does not, so the text says 3 and not 4.
                       game.board[1][1].kind = ckHint;
                       game.board[4][2].kind = ckHint;
                       game.board[2][4].kind = ckHint;
                       // A played cell on the board must not add to the hint count.
                       game.board[3][3].kind = ckPlayed;
                       // Left over from a larger game: not on this board.
                       game.board[5][1].kind = ckHint;
                     }),
            "Puzzel opgelost. Hints: 3");
}

TEST(RuleCheck, ErrorTextForEveryFault) {
  struct {
    // Kind of line, its number, the second line's number, the fault. The second number is 0 unless
    // two lines are equal.
    TCheckResult result;
    const char* text;
  } cases[] = {
      {{lkRow, 3, 0, ekZeroRun}, "fout in rij 3: 000 gevonden"},
      {{lkColumn, 12, 0, ekTooManyOnes}, "fout in colom 12: teveel enen"},
      {{lkColumn, 1, 0, ekOneRun}, "fout in colom 1: 111 gevonden"},
      {{lkRow, 14, 0, ekTooManyZeros}, "fout in rij 14: teveel nullen"},
      {{lkRow, 2, 7, ekEqualLines}, "fout: zelfde rijen 2 , 7"},
      {{lkColumn, 1, 4, ekEqualLines}, "fout: zelfde kolommen 1 , 4"},
      {{lkColumn, 10, 14, ekEqualLines}, "fout: zelfde kolommen 10 , 14"},
  };
  for (auto c : cases) EXPECT_EQ(errorText(c.result), c.text);
}

}  // namespace
