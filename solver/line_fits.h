// line_fits: what the valid lines of a size say about the lines of a grid. A line "fits" a valid
// line that has its digit in each of its known cells; the cells that all its fits agree on are
// forced. Rows and columns are one array indexed by direction, so every step is written once
// for both. The search and the grader deduce with it; it knows nothing of either.
#pragma once

#include <array>
#include <cstdint>

#include "engine/binp_unit.h"
#include "solver/puzzle_grid.h"

inline constexpr int rowDir = 0;
inline constexpr int colDir = 1;
inline constexpr int directions[] = {rowDir, colDir};

// [direction][index from 0]: row r is lines[rowDir][r - 1], with bit c - 1 for column c.
using GridLines = std::array<std::array<TLine, maxGameSize>, 2>;
// Valid lines that fit each line, at the last look.
using FitCounts = std::array<std::array<uint16_t, maxGameSize>, 2>;

// A dirty set names lines by direction * 16 + index.
constexpr uint32_t lineBit(int dir, int index) { return 1u << (dir * 16 + index); }
constexpr int dirOfBit(int bit) { return bit >> 4; }
constexpr int indexOfBit(int bit) { return bit & 15; }

constexpr bool fitsLine(uint16_t pattern, const TLine& line) {
  return ((pattern ^ line.ones) & line.filled) == 0;
}

class LineFits {
 public:
  // isGameSize(n).
  explicit LineFits(uint8_t n);

  uint8_t size() const { return n_; }
  uint16_t full() const { return full_; }
  // Every row and every column.
  uint32_t everyLine() const;

  // The grid's digits as lines; no deduction.
  GridLines linesOf(const PuzzleGrid& grid) const;
  PuzzleGrid gridOf(const GridLines& lines) const;

  // Sets one empty cell in both of its lines; the crossing line is the one to look at again.
  static uint32_t place(GridLines& lines, int dir, int index, int cell, bool one);

  // The fits of the line on its own, as if no other line existed.
  TLineFit alone(const TLine& line) const;
  // The fits of lines[dir][index] less the complete lines of its direction: no two lines of a
  // direction may be equal.
  TLineFit amongEqualDirection(const GridLines& lines, int dir, int index) const;
  // Those fits themselves; their count.
  int fittingLines(const GridLines& lines, int dir, int index,
                   std::array<uint16_t, maxLineCount>& out) const;

  // The empty cells that every fit agrees on.
  uint16_t forcedCells(const TLine& line, const TLineFit& fit) const {
    return (full_ ^ line.filled) & (fit.all | (full_ ^ fit.any));
  }

  // Looks at each named line again, with amongEqualDirection, placing its forced cells, until
  // no line has any. False on a line that nothing fits, whose lineBit goes into brokenLine
  // when given. Counts the fits into counts when given.
  bool propagate(GridLines& lines, uint32_t dirty, FitCounts* counts = nullptr,
                 uint32_t* brokenLine = nullptr) const;

 private:
  // Complete lines of the same direction that the line could still become.
  int equalCandidates(const GridLines& lines, int dir, int index,
                      std::array<uint16_t, maxGameSize>& out) const;
  uint32_t openLinesFitting(const GridLines& lines, int dir, int index) const;

  uint8_t n_;
  uint16_t full_;
  const LineTable& table_;
};
