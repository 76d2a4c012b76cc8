// line_search: the exhaustive search. Every row and column is one of the valid lines of its
// size; the search keeps, for each line, the valid lines that fit its known cells, places the
// cells they all agree on, and branches on the open line with the fewest fits. It works on
// its own copy of the puzzle and leaves the engine's globals as they were.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>

#include "solver/puzzle_grid.h"

// Asked now and then during long work; true ends it early, with nothing.
using StopAsked = std::function<bool()>;

// How far one search may go. Work is counted in branches tried, not in seconds, so that a
// search that gives up does so at the same point on every machine; the stop request is asked
// every stopCheckNodes branches, which keeps a stop well under a millisecond away.
struct SearchLimit {
  uint64_t nodes = UINT64_MAX;
  const StopAsked* stop = nullptr;
};
inline constexpr uint64_t stopCheckNodes = 64;

enum class SearchEnd : uint8_t {
  finished,    // every branch that could matter was tried: count is the whole answer
  overBudget,  // the limit's nodes ran out first
  stopped,     // the stop request came first
};

struct SolutionCount {
  uint8_t count = 0;                      // the solutions found, at most the limit asked for
  std::array<PuzzleGrid, 2> solutions{};  // the first count of them
  SearchEnd end = SearchEnd::finished;
  uint64_t nodes = 0;  // branches tried
};

// Counts the solutions that complete the grid's digits, stopping at limit (1 or 2).
// isGameSize(givens.size).
SolutionCount countSolutions(const PuzzleGrid& givens, uint8_t limit = 2,
                             const SearchLimit& within = {});

// A solution that completes the grid's digits, the branches tried in an order drawn from rng:
// count 1 and solutions[0], or count 0 when there is none or the search ended early (end says
// which). isGameSize(givens.size).
SolutionCount randomSolution(const PuzzleGrid& givens, std::mt19937_64& rng,
                             const SearchLimit& within = {});

// Places every cell that the fitting lines agree on, over and over, without branching.
// Nothing when the grid has no solution; otherwise the grid with the placed cells.
std::optional<PuzzleGrid> propagateLines(const PuzzleGrid& givens);
