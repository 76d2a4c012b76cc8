// cell_search: two searches that go cell by cell, kept only to measure the line-table search
// against. Neither knows the table of valid lines; both test the rules on the line masks.
#pragma once

#include <cstdint>

#include "solver/puzzle_grid.h"

struct CellSearchResult {
  uint8_t count = 0;    // solutions found, at most the limit
  bool gaveUp = false;  // the node budget ran out first
  uint64_t nodes = 0;   // cells tried
};

// Plain backtracking: the empty cells in reading order, 0 before 1, backing up as soon as a
// row or a column breaks a rule. isGameSize(givens.size); 1 <= limit <= 2.
CellSearchResult countByCells(const PuzzleGrid& givens, uint8_t limit, uint64_t nodeBudget);

// Backtracking with the rules that solvers by hand use placed ahead of each guess: a digit
// beside or between two equal digits, and the rest of a line that has all its zeros or all its
// ones. Guesses a cell of the line with the fewest empty cells.
CellSearchResult countByCellRules(const PuzzleGrid& givens, uint8_t limit, uint64_t nodeBudget);
