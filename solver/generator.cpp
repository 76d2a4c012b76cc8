// generator: both kinds of puzzle share the removal loop and differ in the test it asks.
#include "generator.h"

#include <optional>
#include <random>
#include <span>
#include <vector>

#include "line_search.h"
#include "seeded_shuffle.h"

namespace {

struct CellPlace {
  uint8_t column, row;
};

std::vector<CellPlace> shuffledCells(uint8_t n, std::mt19937_64& rng) {
  std::vector<CellPlace> cells;
  for (uint8_t r = 1; r <= n; ++r)
    for (uint8_t c = 1; c <= n; ++c) cells.push_back({c, r});
  seededShuffle(std::span(cells), rng);
  return cells;
}

PuzzleGrid randomFullGrid(uint8_t size, std::mt19937_64& rng) {
  PuzzleGrid empty;
  empty.size = size;
  return *randomSolution(empty, rng);  // an empty grid of a valid size has many
}

// Takes away, in an order drawn from rng, every cell whose removal leaves keeps(grid, cell)
// true.
PuzzleGrid removeGreedily(PuzzleGrid puzzle, std::mt19937_64& rng,
                          const std::function<bool(const PuzzleGrid&, CellPlace)>& keeps) {
  for (const CellPlace cell : shuffledCells(puzzle.size, rng)) {
    PuzzleGrid thinner = puzzle;
    thinner.set(cell.column, cell.row, std::nullopt);
    if (keeps(thinner, cell)) puzzle = thinner;
  }
  return puzzle;
}

bool propagationCompletes(const PuzzleGrid& givens) {
  const std::optional<PuzzleGrid> placed = propagateLines(givens);
  return placed && placed->filledCount() == givens.size * givens.size;
}

}  // namespace

PuzzleGrid generateUnique(uint8_t size, uint64_t seed) {
  std::mt19937_64 rng(seed);
  const PuzzleGrid solution = randomFullGrid(size, rng);
  auto staysUnique = [&solution](const PuzzleGrid& thinner, CellPlace cell) {
    // The puzzle before had one solution, so any other solution of the thinner one differs
    // from it in the removed cell: it is enough to look for one with that cell flipped.
    PuzzleGrid flipped = thinner;
    flipped.set(cell.column, cell.row,
                static_cast<uint8_t>(!*solution.digit(cell.column, cell.row)));
    return countSolutions(flipped, 1).count == 0;
  };
  return removeGreedily(solution, rng, staysUnique);
}

PuzzleGrid generateHintsOnly(uint8_t size, uint64_t seed,
                             const std::function<bool(const PuzzleGrid&)>& solvedByHints) {
  auto hintsStillSolve = [&solvedByHints](const PuzzleGrid& thinner, CellPlace) {
    // The hint deductions are a part of what the line search's propagation places, so a grid
    // that it cannot complete is no use to ask the window about.
    return propagationCompletes(thinner) && solvedByHints(thinner);
  };
  std::mt19937_64 rng(seed);
  return removeGreedily(randomFullGrid(size, rng), rng, hintsStillSolve);
}
