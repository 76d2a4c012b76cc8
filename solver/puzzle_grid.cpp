// puzzle_grid: conversions between the digit grid and the engine's board.
#include "solver/puzzle_grid.h"

#include <bit>

namespace {

// Reads and writes cells as bits of two masks per row, filled and ones, and copies such a grid
// from and to a TGame board cell by cell. Columns and rows count from 1 but bits and rowLines from
// 0, so column 3 is bit 2, mask 4.
uint16_t columnBit(uint8_t column) { return static_cast<uint16_t>(1u << (column - 1)); }

}  // namespace

std::optional<uint8_t> PuzzleGrid::digit(uint8_t column, uint8_t row) const {
  const TLine& line = rowLines.at(row - 1);
  const uint16_t bit = columnBit(column);
  if ((line.filled & bit) == 0) return std::nullopt;
  return static_cast<uint8_t>((line.ones & bit) != 0);
}

void PuzzleGrid::set(uint8_t column, uint8_t row, std::optional<uint8_t> value) {
  TLine& line = rowLines.at(row - 1);
  const uint16_t bit = columnBit(column);
  // Emptying a cell clears its ones bit too, so ones stays within filled and operator== can
  // compare the raw masks.
  line.filled = static_cast<uint16_t>(value ? line.filled | bit : line.filled & ~bit);
  line.ones = static_cast<uint16_t>(value && *value ? line.ones | bit : line.ones & ~bit);
}

int PuzzleGrid::filledCount() const {
  int count = 0;
  for (uint8_t r = 0; r < size; ++r) count += std::popcount(rowLines[r].filled);
  return count;
}

bool PuzzleGrid::operator==(const PuzzleGrid& other) const {
  if (size != other.size) return false;
  // Rows past size take no part in the comparison.
  for (uint8_t r = 0; r < size; ++r)
    if (rowLines[r].filled != other.rowLines[r].filled ||
        rowLines[r].ones != other.rowLines[r].ones)
      return false;
  return true;
}

PuzzleGrid gridFromBoard(const TGame& game, uint16_t kindMask) {
  PuzzleGrid grid;
  grid.size = game.gameSize;
  for (uint8_t r = 1; r <= game.gameSize; ++r)
    for (uint8_t c = 1; c <= game.gameSize; ++c) {
      // The board is indexed column first, the grid's masks row first.
      const TCell& cell = game.board[c][r];
      if (cell.kind != ckEmpty && (kindMask & kindBit(cell.kind)) != 0) grid.set(c, r, cell.digit);
    }
  return grid;
}

void loadGridAsGivens(TGame& game, const PuzzleGrid& grid) {
  game.setGameSize(grid.size);
  game.board = TBoard{};
  game.lastMove = noCell;
  for (uint8_t r = 1; r <= grid.size; ++r)
    for (uint8_t c = 1; c <= grid.size; ++c)
      if (const auto d = grid.digit(c, r)) game.board[c][r] = TCell{ckGiven, *d, noCell, 0};
  // The cells were written straight into the board, so this has to follow the last of them.
  game.rebuildLines();
}
