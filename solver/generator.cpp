// generator: every kind of puzzle shares the removal loop and differs in the test it asks.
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

using Keeps = std::function<bool(const PuzzleGrid&, CellPlace)>;

// Takes away, in an order drawn from rng, every cell whose removal leaves keeps(grid, cell)
// true. Nothing when stop asks to stop first.
std::optional<PuzzleGrid> removeGreedily(PuzzleGrid puzzle, std::mt19937_64& rng,
                                         const Keeps& keeps, const StopAsked& stop) {
  for (const CellPlace cell : shuffledCells(puzzle.size, rng)) {
    if (stop && stop()) return std::nullopt;
    PuzzleGrid thinner = puzzle;
    thinner.set(cell.column, cell.row, std::nullopt);
    if (keeps(thinner, cell)) puzzle = thinner;
  }
  return puzzle;
}

// The one solution's test, for a puzzle that had exactly one before the cell went.
Keeps staysUniqueFor(const PuzzleGrid& solution) {
  return [&solution](const PuzzleGrid& thinner, CellPlace cell) {
    // Any other solution of the thinner puzzle differs from the one in the removed cell: it is
    // enough to look for one with that cell flipped.
    PuzzleGrid flipped = thinner;
    flipped.set(cell.column, cell.row,
                static_cast<uint8_t>(!*solution.digit(cell.column, cell.row)));
    return countSolutions(flipped, 1).count == 0;
  };
}

// One attempt at a puzzle of exactly the grade.
std::optional<PuzzleGrid> gradedAttempt(uint8_t size, Grade grade, std::mt19937_64& rng,
                                        const StopAsked& stop) {
  const PuzzleGrid solution = randomFullGrid(size, rng);
  if (grade == Grade::extreme) {
    const auto puzzle = removeGreedily(solution, rng, staysUniqueFor(solution), stop);
    if (!puzzle || solvesWithin(*puzzle, Grade::expert)) return std::nullopt;
    return puzzle;
  }
  const auto solvedWithin = [grade](const PuzzleGrid& thinner, CellPlace) {
    return solvesWithin(thinner, grade);
  };
  const auto puzzle = removeGreedily(solution, rng, solvedWithin, stop);
  if (!puzzle) return std::nullopt;
  if (grade != Grade::easy && solvesWithin(*puzzle, static_cast<Grade>(int(grade) - 1)))
    return std::nullopt;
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
  return *removeGreedily(solution, rng, staysUniqueFor(solution), {});
}

PuzzleGrid generateHintsOnly(uint8_t size, uint64_t seed,
                             const std::function<bool(const PuzzleGrid&)>& solvedByHints) {
  auto hintsStillSolve = [&solvedByHints](const PuzzleGrid& thinner, CellPlace) {
    // The hint deductions are a part of what the line search's propagation places, so a grid
    // that it cannot complete is no use to ask the window about.
    return propagationCompletes(thinner) && solvedByHints(thinner);
  };
  std::mt19937_64 rng(seed);
  return *removeGreedily(randomFullGrid(size, rng), rng, hintsStillSolve, {});
}

std::optional<PuzzleGrid> generateGraded(uint8_t size, uint64_t seed, Grade grade,
                                         const StopAsked& stop) {
  std::mt19937_64 rng(seed);
  for (int attempt = 0; attempt < gradedAttempts; ++attempt) {
    if (stop && stop()) return std::nullopt;
    if (auto puzzle = gradedAttempt(size, grade, rng, stop)) return puzzle;
  }
  return std::nullopt;
}
