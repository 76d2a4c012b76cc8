// line_search: the exhaustive search. Every row and column is one of the valid lines of its
// size; the search keeps, for each line, the valid lines that fit its known cells, places the
// cells they all agree on, and branches on the open line with the fewest fits. It works on
// its own copy of the puzzle and leaves the engine's globals as they were.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "puzzle_grid.h"

struct SolutionCount {
  uint8_t count = 0;                      // the solutions found, at most the limit asked for
  std::array<PuzzleGrid, 2> solutions{};  // the first count of them
};

// Counts the solutions that complete the grid's digits, stopping at limit (1 or 2).
// isGameSize(givens.size).
SolutionCount countSolutions(const PuzzleGrid& givens, uint8_t limit = 2);

// A solution that completes the grid's digits, the branches tried in an order drawn from rng;
// nothing when there is none. isGameSize(givens.size).
std::optional<PuzzleGrid> randomSolution(const PuzzleGrid& givens, std::mt19937_64& rng);

// Places every cell that the fitting lines agree on, over and over, without branching.
// Nothing when the grid has no solution; otherwise the grid with the placed cells.
std::optional<PuzzleGrid> propagateLines(const PuzzleGrid& givens);
