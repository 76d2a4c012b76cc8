// The table of valid lines and the two hint deductions, in game.rows and in columns alike.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/binp_unit.h"
#include "tests/engine/board_text.h"

namespace {

// Lays out the lines as rows ("H") or, transposed, as columns ("V").
void loadLines(TGame& game, char dir, uint8_t size, const std::vector<std::string_view>& lines) {
  // The texts always go in as rows first; for columns the square is then mirrored in its diagonal,
  // so text k ends up in column k.
  loadBoard(game, size, lines);
  if (dir == dirCols) {
    // Only cells with c below r are visited, so each pair is swapped once. Going over the whole
    // square would swap each pair twice and give the rows back.
    for (uint8_t r = 1; r <= size; ++r)
      for (uint8_t c = 1; c < r; ++c) std::swap(game.board[c][r], game.board[r][c]);
    // loadBoard built the masks before the swap, and the deductions would otherwise work from the
    // old layout.
    game.rebuildLines();
  }
}

TEST(LineTable, CountsAndEndsForEverySize) {
  TGame game;
  // A first of 0 means that the end values are not compared for that size; the count, validity and
  // order still are.
  const struct {
    uint8_t size;
    uint16_t count, first, last;
  } cases[] = {{4, 6, 3, 12},  {6, 14, 11, 52}, {8, 34, 0, 0},
               {10, 84, 0, 0}, {12, 208, 0, 0}, {14, 518, 0, 0}};
  for (auto c : cases) {
    resetEngine(game, c.size);
    ASSERT_EQ(game.lineCount, c.count) << int(c.size);
    if (c.first != 0) {
      EXPECT_EQ(game.lineTable[1], c.first);
      EXPECT_EQ(game.lineTable[game.lineCount], c.last);
    }
    for (uint16_t k = 1; k <= game.lineCount; ++k) {
      EXPECT_TRUE(game.isValidLine(game.lineTable[k]));
      // Strictly rising values also rule out a line that is listed twice.
      if (k > 1) {
        EXPECT_LT(game.lineTable[k - 1], game.lineTable[k]);
      }
    }
  }
  resetEngine(game, 4);
  // lineTable counts from 1 but its items from 0, so entry 1 is items.begin().
  const std::vector<uint16_t> four(game.lineTable.items.begin(),
                                   game.lineTable.items.begin() + game.lineCount);
  EXPECT_EQ(four, (std::vector<uint16_t>{3, 5, 6, 9, 10, 12}));
}

TEST(LineTable, IsValidLineNeedsBalanceAndNoRunOfThree) {
  TGame game;
  resetEngine(game, 4);
  EXPECT_TRUE(game.isValidLine(3));   // 1 1 0 0
  EXPECT_FALSE(game.isValidLine(7));  // 1 1 1 0
  EXPECT_FALSE(game.isValidLine(1));  // 1 0 0 0
  EXPECT_FALSE(game.isValidLine(0));
  resetEngine(game, 6);
  EXPECT_FALSE(game.isValidLine(0b000111));  // balanced, but two runs of three
  EXPECT_TRUE(game.isValidLine(0b110100));
}

struct PatternCase {
  const char* name;
  uint8_t size;
  uint8_t line;  // where the line is laid out
  std::string_view text;
  // mask has a bit for each forced cell, and values has the digits of those cells; a bit in mask
  // but not in values is a forced 0.
  uint16_t mask, values;
  friend void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }
};

class PatternHint : public testing::TestWithParam<PatternCase> {};

TEST_P(PatternHint, ForcesTheCellsEveryFittingLineAgreesOn) {
  TGame game;
  const PatternCase& c = GetParam();
  for (char dir : {dirRows, dirCols}) {
    // Empty lines fill the places before c.line, so the text lands on exactly that line.
    std::vector<std::string_view> lines(c.line, "");
    lines.back() = c.text;
    loadLines(game, dir, c.size, lines);
    // Filled with junk so that a search without a result must write zeros itself to pass.
    THint hint{0xAAAA, 0xAAAA, 5, 6};
    game.patternHint(dir, c.line, hint);
    EXPECT_EQ(hint.mask, c.mask) << dir;
    EXPECT_EQ(hint.values, c.values) << dir;
    EXPECT_EQ(hint.lineA, 5);  // the twin fields are not this deduction's
    EXPECT_EQ(hint.lineB, 6);
  }
}

// "1 . . ." fits 1 1 0 0, 1 0 1 0 and 1 0 0 1, so no gap is settled. ". 0 0 . . ." needs a 1 on
// both sides of the zeros, while cells 5 and 6 can still be 0 1 or 1 0. In "1 1 . 0 0 ." either
// digit in cell 3 makes a run of three, so no line fits.
INSTANTIATE_TEST_SUITE_P(
    Hints, PatternHint,
    testing::Values(
        PatternCase{"CompleteLine", 4, 1, "1 1 0 0", 0, 0},
        PatternCase{"EveryEmptyCellTakesBothDigits", 4, 1, "1 . . .", 0, 0},
        PatternCase{"EmptyLine", 14, 3, "", 0, 0},
        PatternCase{"TwoOnesForceTwoZeros", 4, 1, "1 1 . .", cells({3, 4}), 0},
        PatternCase{"ZerosAtBothEndsForceOnes", 4, 2, "0 . . 0", cells({2, 3}), cells({2, 3})},
        PatternCase{"OnlySomeCellsForced", 6, 1, ". 0 0 . . .", cells({1, 4}), cells({1, 4})},
        PatternCase{"NoValidLineFitsSoEveryGapIsReportedAsZero", 6, 1, "1 1 . 0 0 .", cells({3, 6}),
                    0},
        PatternCase{"TwoDigitLineOfSizeTwelve", 12, 12, ". . 1 1 . . . . . 0 . 0",
                    cells({2, 5, 11}), cells({11})}),
    [](const auto& info) { return info.param.name; });

TEST(PatternHint, LineNumbersOutsideTheBoardFindNothing) {
  TGame game;
  loadBoard(game, 4, {"1 1 . ."});
  // 5 is just past this board but within the largest one; row 1 does have a deduction, so a number
  // that ended up there would give a non-zero mask.
  for (uint8_t line : {0, 5, 15, 255}) {
    THint hint{1, 1, 0, 0};
    game.patternHint(dirRows, line, hint);
    EXPECT_EQ(hint.mask, 0) << int(line);
    EXPECT_EQ(hint.values, 0);
  }
}

struct TwinCase {
  const char* name;
  std::vector<std::string_view> lines;  // size 4
  // THint lists values before mask, the reverse of PatternCase; lineA is the complete line and
  // lineB the one with two gaps.
  THint expected;
  friend void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.name; }
};

class TwinHint : public testing::TestWithParam<TwinCase> {};

TEST_P(TwinHint, CompletesTheFirstMatchingLineWithTwoGaps) {
  TGame game;
  const TwinCase& c = GetParam();
  for (char dir : {dirRows, dirCols}) {
    loadLines(game, dir, 4, c.lines);
    // All four fields start non-zero, so a search that finds nothing has to reset the line numbers
    // as well.
    THint hint{1, 2, 3, 4};
    game.twinHint(dir, hint);
    EXPECT_EQ(hint.values, c.expected.values) << dir;
    EXPECT_EQ(hint.mask, c.expected.mask) << dir;
    EXPECT_EQ(hint.lineA, c.expected.lineA) << dir;
    EXPECT_EQ(hint.lineB, c.expected.lineB) << dir;
  }
}

const THint nothing{0, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Hints, TwinHint,
    testing::Values(
        // The values are the complement of the whole complete line.
        TwinCase{"GapsBelow", {"1 0 1 0", "1 0 . ."}, {cells({2, 4}), cells({3, 4}), 1, 2}},
        TwinCase{"GapsAbove", {"1 0 . .", "1 0 1 0"}, {cells({2, 4}), cells({3, 4}), 2, 1}},
        TwinCase{"LowestCompleteLineFirst",
                 {"0 1 0 1", "1 0 1 0", "1 0 . .", "0 1 . ."},
                 {cells({1, 3}), cells({3, 4}), 1, 4}},
        TwinCase{"OneGapIsNoTwin", {"1 0 1 0", "1 0 1 ."}, nothing},
        TwinCase{"ThreeGapsAreNoTwin", {"1 0 1 0", "1 . . ."}, nothing},
        TwinCase{"DifferentFilledCellIsNoTwin", {"1 0 1 0", "0 1 . ."}, nothing},
        TwinCase{"NoCompleteLine", {"1 0 . .", "1 0 . ."}, nothing}),
    [](const auto& info) { return info.param.name; });

TEST(TwinHint, FindsWhatPatternDeductionCannot) {
  TGame game;
  loadBoard(game, 4, {"1 0 1 0", "1 0 . ."});
  THint hint{};
  game.patternHint(dirRows, 2, hint);
  EXPECT_EQ(hint.mask, 0);  // 1 0 1 0 and 1 0 0 1 both fit
  game.twinHint(dirRows, hint);
  // Only values under the mask count: 10 (cells 2 and 4) AND 12 (cells 3 and 4) is 8, so cell 4
  // gets 1 and cell 3 gets 0. The other filling, 1 0 1 0, would repeat row 1.
  EXPECT_EQ(hint.mask & hint.values, cells({4}));  // row 2 becomes 1 0 0 1
}

}  // namespace
