// rule_check: the engine's check of a board (checkLine, checkBoard, boardComplete): what it
// finds, and how much of its result it writes.
#include <gtest/gtest.h>

#include "engine/binp_unit.h"
#include "tests/engine/board_text.h"

namespace {

TEST(RuleCheck, EmptyBoardPassesButIsNotComplete) {
  TGame game;
  loadBoard(game, 10, {});
  TCheckResult result{};
  EXPECT_TRUE(game.checkBoard(result));
  EXPECT_FALSE(game.boardComplete());
}

TEST(RuleCheck, CheckBoardWritesTheResultOnlyAsFarAsTheFaultNeeds) {
  TGame game;
  loadBoard(game, 4, {". . . .", ". 1 1 1"});
  TCheckResult result{9, 9, 99, 9};
  EXPECT_FALSE(game.checkBoard(result));
  EXPECT_EQ(result.lineKind, lkRow);
  EXPECT_EQ(result.line1, 2);
  EXPECT_EQ(result.line2, 99);
  EXPECT_EQ(result.errKind, ekOneRun);

  loadBoard(game, 4, {"1 0 1 0"});
  result = TCheckResult{9, 9, 99, 9};
  EXPECT_TRUE(game.checkBoard(result));
  EXPECT_EQ(result.line2, 99);
  EXPECT_EQ(result.errKind, 9);
}

TEST(RuleCheck, CheckLineLooksOnlyAtTheCellsOfTheSize) {
  TGame game;
  struct {
    uint8_t size;
    uint16_t ones, filled;
    uint8_t code;
  } cases[] = {
      {4, 0, 0xFFF0, 0},                           // bits above n: three zeros there are ignored
      {4, 0xFFF0, 0xFFF0, 0},                      // and three ones
      {4, 0b0101, 0b1111, 0},                      // exactly n/2 of each
      {6, 0b111000, 0b111111, lineFaultCode + 0},  // zeros complete their run first
      {6, 0b000100, 0b011111, lineFaultCode + 2},  // four zeros of five cells, no run
      {14, 0b11011011011, 0b11111111111, lineFaultCode + 3},
  };
  for (auto c : cases) {
    resetEngine(game, c.size);
    EXPECT_EQ(game.checkLine(c.ones, c.filled), c.code) << c.ones << "/" << c.filled;
  }
}

}  // namespace
