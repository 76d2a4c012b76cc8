// puzzle_grid: a puzzle as digits alone, one row mask pair per row, with no kinds, moves or
// marks. The solver's search, generator and text form share it; the engine's board is
// reached only through the two conversions at the bottom.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/binp_unit.h"

struct PuzzleGrid {
  uint8_t size = 0;
  // rowLines[r - 1]: bit c - 1 is the cell of column c, as in the engine's row masks.
  std::array<TLine, maxGameSize> rowLines{};

  // 1 <= column, row <= size. Nothing for an empty cell.
  std::optional<uint8_t> digit(uint8_t column, uint8_t row) const;
  // 1 <= column, row <= size; nothing empties the cell.
  void set(uint8_t column, uint8_t row, std::optional<uint8_t> digit);
  int filledCount() const;
  bool operator==(const PuzzleGrid&) const;
};

// The digits of the board's cells of the kinds in kindMask (kindBit), e.g. givenKinds.
PuzzleGrid gridFromBoard(const TGame& game, uint16_t kindMask);

// A fresh game of the grid's size with its digits as givens: size, fullMask, line table, the
// whole 14 x 14 board and the masks, no move chain. isGameSize(grid.size).
void loadGridAsGivens(TGame& game, const PuzzleGrid& grid);
