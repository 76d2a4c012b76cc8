// Random play at every size: the masks kept cell by cell always equal the masks rebuilt from the
// cells, and no deduction ever names a filled cell.
#include <gtest/gtest.h>

#include <random>

#include "engine/binp_unit.h"
#include "tests/engine/board_text.h"

namespace {

// Plays seeded random moves on one TGame at each size, writing cells and updating the line masks
// through setLineBits and clearCell. Every n moves the kept masks are compared with those from
// rebuildLines, and only after a match do patternHint and twinHint run, so a wrong deduction
// cannot come from stale masks.
bool masksEqual(const TLines& a, const TLines& b, uint8_t n) {
  for (uint8_t i = 1; i <= n; ++i)
    if (a[i].ones != b[i].ones || a[i].filled != b[i].filled) return false;
  return true;
}

void expectDeductionsNameOnlyEmptyCells(const TGame& game, uint8_t n) {
  for (char dir : {dirRows, dirCols}) {
    const TLines& lines = game.linesOf(dir);
    for (uint8_t line = 1; line <= n; ++line) {
      THint hint{};
      game.patternHint(dir, line, hint);
      ASSERT_EQ(hint.mask & lines[line].filled, 0) << dir << int(line);
      ASSERT_EQ(hint.values & ~hint.mask, 0) << dir << int(line);
    }
    THint twin{};
    game.twinHint(dir, twin);
    // Lines count from 1, so a lineA of 0 means no twin, and lineB is then not read.
    if (twin.lineA != 0) {
      ASSERT_EQ(bitCount(twin.mask), 2);
      ASSERT_EQ(twin.mask & lines[twin.lineB].filled, 0);
    }
  }
}

TEST(MaskProperty, IncrementalMasksMatchRebuiltMasksAtEverySize) {
  TGame game;
  std::mt19937 rng(20261217);
  for (uint8_t n = minGameSize; n <= maxGameSize; n += 2) {
    for (int round = 0; round < 20; ++round) {
      resetEngine(game, n);
      std::uniform_int_distribution<int> index(1, n);
      for (int move = 0; move < 3 * n * n; ++move) {
        const auto c = static_cast<uint8_t>(index(rng));
        const auto r = static_cast<uint8_t>(index(rng));
        if (rng() % 4 == 0) {
          game.clearCell(c, r);
        } else {
          // The kind is 1 to 3, never 0. The cell may already be filled, so setLineBits must also
          // drop an old digit's bit.
          game.board[c][r].kind = static_cast<uint8_t>(1 + rng() % 3);
          game.board[c][r].digit = static_cast<uint8_t>(rng() % 2);
          game.setLineBits(c, r);
        }
        if (move % n != 0) continue;
        // Copied first because rebuildLines overwrites the masks in place; later moves build on
        // the rebuilt ones.
        const TLines keptRows = game.rows, keptCols = game.cols;
        game.rebuildLines();
        ASSERT_TRUE(masksEqual(keptRows, game.rows, n) && masksEqual(keptCols, game.cols, n))
            << "size " << int(n) << " game " << round << " move " << move;
        expectDeductionsNameOnlyEmptyCells(game, n);
      }
    }
  }
}

}  // namespace
