// line_fits: the table walk is the hot loop of the search and the grader alike.
#include "solver/line_fits.h"

#include <bit>

namespace {

// Reads just the first count entries; the callers leave the rest of the array unset.
bool isAmong(uint16_t p, const std::array<uint16_t, maxGameSize>& set, int count) {
  for (int j = 0; j < count; ++j)
    if (set[j] == p) return true;
  return false;
}

}  // namespace

LineFits::LineFits(uint8_t n) : n_(n), full_(maskForSize(n)), table_(validLinesOf(n)) {}

// Rows take the bits from 0 and columns those from 16, so size 6 gives 0x003F003F.
uint32_t LineFits::everyLine() const {
  uint32_t lines = 0;
  for (int i = 0; i < n_; ++i) lines |= lineBit(rowDir, i) | lineBit(colDir, i);
  return lines;
}

GridLines LineFits::linesOf(const PuzzleGrid& grid) const {
  GridLines lines{};
  for (int r = 0; r < n_; ++r)
    for (uint16_t known = grid.rowLines[r].filled & full_; known != 0; known &= known - 1) {
      const int c = std::countr_zero(known);
      // Placing by row fills the column lines too, so both directions agree from the start.
      place(lines, rowDir, r, c, (grid.rowLines[r].ones >> c & 1) != 0);
    }
  return lines;
}

PuzzleGrid LineFits::gridOf(const GridLines& lines) const {
  PuzzleGrid grid;
  grid.size = n_;
  for (int r = 0; r < n_; ++r) grid.rowLines[r] = lines[rowDir][r];
  return grid;
}

// A zero sets filled but does not clear ones, so the cell must be empty beforehand. Counting from
// 0, row 2, cell 3 sets bit 3 of the row and bit 2 of column 3, and returns bit 19.
uint32_t LineFits::place(GridLines& lines, int dir, int index, int cell, bool one) {
  const uint16_t cellBit = static_cast<uint16_t>(1u << cell);
  const uint16_t crossBit = static_cast<uint16_t>(1u << index);
  TLine& line = lines[dir][index];
  TLine& cross = lines[1 - dir][cell];
  line.filled |= cellBit;
  cross.filled |= crossBit;
  if (one) {
    line.ones |= cellBit;
    cross.ones |= crossBit;
  }
  return lineBit(1 - dir, cell);
}

TLineFit LineFits::alone(const TLine& line) const {
  return fitLine(table_.patterns.data(), table_.count, line, full_);
}

int LineFits::equalCandidates(const GridLines& lines, int dir, int index,
                              std::array<uint16_t, maxGameSize>& out) const {
  const TLine& line = lines[dir][index];
  int count = 0;
  for (int j = 0; j < n_; ++j) {
    const TLine& other = lines[dir][j];
    // Without the test on index, a complete line would rule itself out and be left with no fits.
    if (j != index && other.filled == full_ && fitsLine(other.ones, line))
      out[count++] = other.ones;
  }
  return count;
}

TLineFit LineFits::amongEqualDirection(const GridLines& lines, int dir, int index) const {
  std::array<uint16_t, maxGameSize> equal;
  const int equalCount = equalCandidates(lines, dir, index, equal);
  const TLine& line = lines[dir][index];
  if (equalCount == 0) return alone(line);
  // Neutral starts for the "and" and the "or". If nothing fits they stay, and forcedCells would
  // then name all the empty cells, so look at count first.
  TLineFit fit{full_, 0, 0};
  for (uint16_t k = 0; k < table_.count; ++k) {
    const uint16_t p = table_.patterns[k];
    if (!fitsLine(p, line) || isAmong(p, equal, equalCount)) continue;
    fit.all &= p;
    fit.any |= p;
    ++fit.count;
  }
  return fit;
}

int LineFits::fittingLines(const GridLines& lines, int dir, int index,
                           std::array<uint16_t, maxLineCount>& out) const {
  std::array<uint16_t, maxGameSize> equal;
  const int equalCount = equalCandidates(lines, dir, index, equal);
  const TLine& line = lines[dir][index];
  int count = 0;
  for (uint16_t k = 0; k < table_.count; ++k) {
    const uint16_t p = table_.patterns[k];
    if (fitsLine(p, line) && !isAmong(p, equal, equalCount)) out[count++] = p;
  }
  return count;
}

// The line must be complete, as its ones serve as the whole pattern. Open lines that clash with it
// lose no fit and need no new look.
uint32_t LineFits::openLinesFitting(const GridLines& lines, int dir, int index) const {
  const uint16_t pattern = lines[dir][index].ones;
  uint32_t dirty = 0;
  for (int j = 0; j < n_; ++j) {
    const TLine& other = lines[dir][j];
    if (other.filled != full_ && fitsLine(pattern, other)) dirty |= lineBit(dir, j);
  }
  return dirty;
}

// On false, lines keeps the digits placed so far. counts is written just for the lines looked at.
bool LineFits::propagate(GridLines& lines, uint32_t dirty, FitCounts* counts,
                         uint32_t* brokenLine) const {
  while (dirty != 0) {
    const int bit = std::countr_zero(dirty);
    dirty &= dirty - 1;
    const int dir = dirOfBit(bit), index = indexOfBit(bit);
    const TLineFit fit = amongEqualDirection(lines, dir, index);
    if (counts != nullptr) (*counts)[dir][index] = fit.count;
    if (fit.count == 0) {
      if (brokenLine != nullptr) *brokenLine = lineBit(dir, index);
      return false;
    }
    // A reference, so the test after the loop sees the digits placed in it. That test also catches
    // a line completed by its crossing lines, which arrives here with no forced cells.
    const TLine& line = lines[dir][index];
    for (uint16_t forced = forcedCells(line, fit); forced != 0; forced &= forced - 1) {
      const int cell = std::countr_zero(forced);
      // Only the crossing line goes back into dirty: this line's fits already agree on the digit,
      // so they stay the same.
      dirty |= place(lines, dir, index, cell, (fit.all >> cell & 1) != 0);
    }
    // A completed line rules itself out of the open lines of its direction.
    if (line.filled == full_) dirty |= openLinesFitting(lines, dir, index);
  }
  return true;
}
