// The game.board and its line masks: setLineBits, rebuildLines, clearCell, clearBoard, bitCount,
// TPos.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/binp_unit.h"
#include "tests/engine/board_text.h"

namespace {

void expectLine(const TLine& line, uint16_t ones, uint16_t filled) {
  EXPECT_EQ(line.ones, ones);
  EXPECT_EQ(line.filled, filled);
}

void expectAllMasksZero(const TGame& game) {
  for (uint8_t i = 1; i <= maxGameSize; ++i) {
    expectLine(game.rows[i], 0, 0);
    expectLine(game.cols[i], 0, 0);
  }
}

// Walks one cell through its states by writing game.board directly and calling setLineBits after
// each write, since the masks learn of a new digit only through that call.
TEST(BoardMasks, SetLineBitsFollowsOneCellThroughGivenOneGivenZeroAndClear) {
  TGame game;
  resetEngine(game, 4);
  // The board is indexed column first, then row. Column 2 is bit 1 of row 3, hence 2, and row 3 is
  // bit 2 of column 2, hence 4.
  game.board[2][3] = TCell{ckGiven, 1, 0, 0};
  game.setLineBits(2, 3);
  expectLine(game.rows[3], 2, 2);
  expectLine(game.cols[2], 4, 4);
  // Runs to maxGameSize and not just to 4, so a bit set in a line outside the square shows up too.
  for (uint8_t i = 1; i <= maxGameSize; ++i) {
    if (i != 3) expectLine(game.rows[i], 0, 0);
    if (i != 2) expectLine(game.cols[i], 0, 0);
  }

  // A given 0 is still a filled cell: its bit leaves ones but stays in filled.
  game.board[2][3].digit = 0;
  game.setLineBits(2, 3);
  expectLine(game.rows[3], 0, 2);
  expectLine(game.cols[2], 0, 4);

  // Both fields get a non-zero value first; otherwise the checks after clearCell would pass even
  // if it left them alone.
  game.board[2][3].prevMove = makePos(1, 1);
  game.board[2][3].hintMark = 1;
  game.clearCell(2, 3);
  expectAllMasksZero(game);
  const TCell& cell = game.board[2][3];
  EXPECT_EQ(cell.kind, ckEmpty);
  EXPECT_EQ(cell.digit, 0);
  EXPECT_EQ(cell.prevMove, noCell);
  EXPECT_EQ(cell.hintMark, 0);
}

// A clear ANDs with game.fullMask XOR the bit, so stray bits at or above n go as well; a set only
// ORs.
struct StrayBitCase {
  const char* name;
  uint8_t kind;
  uint8_t digit;
  // Masks of row 1 as {ones, filled}, before and after the call.
  TLine before;
  TLine after;
  friend void PrintTo(const StrayBitCase& c, std::ostream* os) { *os << c.name; }
};

class StrayBits : public testing::TestWithParam<StrayBitCase> {};

TEST_P(StrayBits, RowMasksOfSizeFourAfterSetLineBitsOnColumnOne) {
  TGame game;
  const StrayBitCase& c = GetParam();
  resetEngine(game, 4);
  // The mask is written past the board, which is how bits above column 4 get in. For size 4 the
  // full mask is 15, so clearing column 1 ANDs with 14: 33 becomes 0.
  game.rows[1] = c.before;
  game.board[1][1] = TCell{c.kind, c.digit, 0, 0};
  game.setLineBits(1, 1);
  expectLine(game.rows[1], c.after.ones, c.after.filled);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, StrayBits,
    testing::Values(
        // ones 33 is bits 0 and 5; a 0 in column 1 clears bit 0 and the bit above n.
        StrayBitCase{"DigitZeroClearsOnesAboveN", ckGiven, 0, {33, 1}, {0, 1}},
        StrayBitCase{"EmptyClearsBothAboveN", ckEmpty, 0, {0x30, 0x31}, {0, 0}},
        StrayBitCase{"DigitOneOnlyOrs", ckPlayed, 1, {0x20, 0x20}, {0x21, 0x21}},
        StrayBitCase{"AnyNonZeroDigitCountsAsOne", ckHint, 7, {0, 0}, {1, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(BoardMasks, RebuildLinesSetsBitsOfGivenPlayedAndHintCells) {
  TGame game;
  loadBoard(game, 4, {"1 . . .", ". . . .", ". . . .", ". . . ."});
  game.board[2][2] = TCell{ckPlayed, 1, 0, 0};
  // A hint cell holding 0 counts as filled like any other: row 4 and column 4 get filled 8 and
  // ones 0.
  game.board[4][4] = TCell{ckHint, 0, 0, 1};
  game.rows[3] = TLine{0xFF, 0xFF};  // stale masks are forgotten
  game.rebuildLines();
  expectLine(game.rows[1], 1, 1);
  expectLine(game.rows[2], 2, 2);
  expectLine(game.rows[3], 0, 0);
  expectLine(game.rows[4], 0, 8);
  expectLine(game.cols[1], 1, 1);
  expectLine(game.cols[2], 2, 2);
  expectLine(game.cols[4], 0, 8);

  loadBoard(game, 6, {"110100", "001011", "110010", "001101", "010110", "101001"}, ckPlayed);
  for (uint8_t i = 1; i <= 6; ++i) {
    EXPECT_EQ(game.rows[i].filled, game.fullMask);
    EXPECT_EQ(game.cols[i].filled, game.fullMask);
  }
  // The leftmost character is bit 0, so the binary literal reads as the row text reversed:
  // "110100" is 0b001011. Column 1 reads 1 0 1 0 0 1 from the top, which gives 0b100101.
  EXPECT_EQ(game.rows[1].ones, 0b001011);
  EXPECT_EQ(game.cols[1].ones, 0b100101);
}

TEST(BoardMasks, ClearBoardEmptiesOnlyTheSquareOfTheNewSize) {
  TGame game;
  resetEngine(game, 14);
  for (uint8_t r = 1; r <= 14; ++r)
    for (uint8_t c = 1; c <= 14; ++c) game.board[c][r] = TCell{ckGiven, uint8_t((c + r) % 2), 0, 0};
  game.rebuildLines();
  // Row 9 and column 12 lie outside the 6 x 6 square that is cleared below, so their masks must
  // come through unchanged, with the bits of cleared columns or rows still set.
  const TLine row9 = game.rows[9];
  const TLine col12 = game.cols[12];

  // The size is set before the clear because clearBoard works on the current size; with 14 still
  // in force it would empty the whole board.
  game.setGameSize(6);
  game.clearBoard();
  for (uint8_t r = 1; r <= 14; ++r) {
    for (uint8_t c = 1; c <= 14; ++c) {
      const bool inside = c <= 6 && r <= 6;
      EXPECT_EQ(game.board[c][r].kind, inside ? ckEmpty : ckGiven) << int(c) << "," << int(r);
    }
  }
  for (uint8_t i = 1; i <= 6; ++i) {
    expectLine(game.rows[i], 0, 0);
    expectLine(game.cols[i], 0, 0);
  }
  expectLine(game.rows[9], row9.ones, row9.filled);
  expectLine(game.cols[12], col12.ones, col12.filled);
}

TEST(BoardMasks, BitCountCountsEverySetBit) {
  const std::pair<uint16_t, uint8_t> cases[] = {
      {0, 0}, {1023, 10}, {65535, 16}, {6, 2}, {0x8000, 1}};
  for (auto [word, count] : cases) EXPECT_EQ(bitCount(word), count) << word;
}

// A position is the column plus 16 times the row: column 3, row 12 is 3 + 192 = 195. Columns and
// rows count from 1, so column 0 in noCell can't be mistaken for a real cell.
TEST(BoardMasks, PosPutsColumnLowAndRowHigh) {
  struct {
    uint8_t column, row;
    TPos pos;
  } cases[] = {{14, 14, 238}, {1, 1, 17}, {3, 12, 195}, {14, 1, 30}};
  for (auto c : cases) {
    EXPECT_EQ(makePos(c.column, c.row), c.pos);
    EXPECT_EQ(posColumn(c.pos), c.column);
    EXPECT_EQ(posRow(c.pos), c.row);
  }
  EXPECT_EQ(posColumn(noCell), 0);
}

TEST(BoardMasks, SizesAndTheirMasks) {
  for (uint8_t n = 0; n <= 16; ++n)
    EXPECT_EQ(isGameSize(n), n >= 4 && n <= 14 && n % 2 == 0) << int(n);
  // A mask has the lowest n bits set, one for each cell of a line: 2^4 - 1 = 15.
  EXPECT_EQ(maskForSize(4), 15);
  EXPECT_EQ(maskForSize(10), 1023);
  EXPECT_EQ(maskForSize(14), 16383);
}

// No call with a cell outside the square may touch the arrays or the masks.
TEST(BoardMasks, CellsOutsideTheSquareAreLeftAlone) {
  TGame game;
  const std::pair<uint8_t, uint8_t> outside[] = {{0, 1}, {1, 0},   {0, 0},   {7, 1},
                                                 {1, 7}, {15, 15}, {255, 3}, {3, 255}};
  for (auto [c, r] : outside) {
    // Loaded afresh for each pair, so that damage done by one pair can't hide or cause a failure
    // at the next. Row 1 then has ones 1 and filled 1, row 2 has ones 0 and filled 2.
    loadBoard(game, 6, {"1 . . . . .", ". 0 . . . ."});
    // A filled cell just past the corner of the square: a routine that strays outside it could
    // empty this one. Its bits are not put into the masks, so rows 3 to 14 must read zero.
    game.board[7][7] = TCell{ckGiven, 1, 0, 0};
    EXPECT_NO_THROW(game.setLineBits(c, r));
    EXPECT_NO_THROW(game.clearCell(c, r));
    expectLine(game.rows[1], 1, 1);
    expectLine(game.rows[2], 0, 2);
    for (uint8_t i = 3; i <= 14; ++i) expectLine(game.rows[i], 0, 0);
    EXPECT_EQ(game.board[7][7].kind, ckGiven);
  }
}

// game.gameSize never leaves 4..14 in the program; if it did, no routine may leave the arrays.
TEST(BoardMasks, SizesBeyondTheArraysStayInBounds) {
  TGame game;
  for (uint8_t n : {0, 15, 16, 200}) {
    // Back to a valid 14 with a full table before each bad size, so one bad size doesn't build on
    // the state the last one left.
    resetEngine(game, 14);
    TCheckResult result{};
    THint hint{};
    EXPECT_NO_THROW({
      game.setGameSize(n);
      game.rebuildLines();
      game.clearBoard();
      game.checkBoard(result);
      game.boardComplete();
      game.patternHint(dirRows, 14, hint);
      game.patternHint(dirCols, 15, hint);
      game.twinHint(dirRows, hint);
    }) << int(n);
    EXPECT_LE(game.lineCount, maxLineCount);
  }
}

}  // namespace
