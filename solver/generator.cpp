// generator: every kind of puzzle shares the removal loop and differs in the test it asks.
#include "solver/generator.h"

#include <charconv>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "solver/seeded_shuffle.h"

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

bool stopAsked(const StopAsked& stop) { return stop && stop(); }

// A complete grid drawn from rng, the search started again whenever it runs past its budget.
// An empty grid of a valid size has many solutions, so only the budget or a stop ends a try
// without one. Nothing when stop asked to stop.
std::optional<PuzzleGrid> randomFullGrid(uint8_t size, std::mt19937_64& rng,
                                         const StopAsked& stop) {
  PuzzleGrid empty;
  empty.size = size;
  const SearchLimit limit{fillBranches, &stop};
  for (;;) {
    const SolutionCount drawn = randomSolution(empty, rng, limit);
    if (drawn.count == 1) return drawn.solutions[0];
    if (drawn.end == SearchEnd::stopped) return std::nullopt;
  }
}

// Whether a given may go: its test answers for the grid without it.
enum class Verdict : uint8_t { goes, stays, giveUp };
using Keeps = std::function<Verdict(const PuzzleGrid&, CellPlace)>;

// How a removal ended: the puzzle, or nothing when a test gave up or stop asked to stop.
struct Removal {
  std::optional<PuzzleGrid> puzzle;
  bool stopped = false;
};

// Takes away, in an order drawn from rng, every cell whose removal the test lets go.
Removal removeGreedily(PuzzleGrid puzzle, std::mt19937_64& rng, const Keeps& keeps,
                       const StopAsked& stop) {
  for (const CellPlace cell : shuffledCells(puzzle.size, rng)) {
    if (stopAsked(stop)) return {std::nullopt, true};
    PuzzleGrid thinner = puzzle;
    thinner.set(cell.column, cell.row, std::nullopt);
    switch (keeps(thinner, cell)) {
      case Verdict::goes: puzzle = thinner; break;
      case Verdict::stays: break;
      case Verdict::giveUp: return {std::nullopt, stopAsked(stop)};
    }
  }
  return {puzzle, false};
}

Verdict verdictOf(bool goes) { return goes ? Verdict::goes : Verdict::stays; }

// The one solution's test, for a puzzle that had exactly one before the cell went. The tests
// of one removal share its budget of branches.
Keeps staysUniqueFor(const PuzzleGrid& solution, const StopAsked& stop) {
  return [&solution, &stop, branchesLeft = removalBranches](const PuzzleGrid& thinner,
                                                            CellPlace cell) mutable {
    // Any other solution of the thinner puzzle differs from the one in the removed cell: it is
    // enough to look for one with that cell flipped.
    PuzzleGrid flipped = thinner;
    flipped.set(cell.column, cell.row,
                static_cast<uint8_t>(!*solution.digit(cell.column, cell.row)));
    const SolutionCount other = countSolutions(flipped, 1, {branchesLeft, &stop});
    branchesLeft -= other.nodes;
    if (other.end != SearchEnd::finished) return Verdict::giveUp;
    return verdictOf(other.count == 0);
  };
}

// Fills a grid and thins it out with the test that keeps makes for it, over and over until a
// removal runs to its end. Nothing when stop asked to stop.
using KeepsFor = std::function<Keeps(const PuzzleGrid& solution)>;
std::optional<PuzzleGrid> fillAndRemove(uint8_t size, std::mt19937_64& rng,
                                        const KeepsFor& keepsFor, const StopAsked& stop) {
  for (;;) {
    const std::optional<PuzzleGrid> solution = randomFullGrid(size, rng, stop);
    if (!solution) return std::nullopt;
    const Removal removal = removeGreedily(*solution, rng, keepsFor(*solution), stop);
    if (removal.puzzle || removal.stopped) return removal.puzzle;
  }
}

// What one attempt at a grade came to.
struct GradedAttempt {
  std::optional<PuzzleGrid> puzzle;  // of exactly the grade
  bool stopped = false;
};

// One attempt at a puzzle of exactly the grade.
GradedAttempt gradedAttempt(uint8_t size, Grade grade, std::mt19937_64& rng,
                            const StopAsked& stop) {
  const KeepsFor keepsFor = [grade, &stop](const PuzzleGrid& solution) -> Keeps {
    if (grade == Grade::extreme) return staysUniqueFor(solution, stop);
    return [grade](const PuzzleGrid& thinner, CellPlace) {
      return verdictOf(solvesWithin(thinner, grade));
    };
  };
  const std::optional<PuzzleGrid> puzzle = fillAndRemove(size, rng, keepsFor, stop);
  if (!puzzle) return {std::nullopt, true};
  const Grade easier = grade == Grade::extreme ? Grade::expert : static_cast<Grade>(int(grade) - 1);
  if (grade != Grade::easy && solvesWithin(*puzzle, easier)) return {};
  return {puzzle, false};
}

bool propagationCompletes(const PuzzleGrid& givens) {
  const std::optional<PuzzleGrid> placed = propagateLines(givens);
  return placed && placed->filledCount() == givens.size * givens.size;
}

}  // namespace

std::optional<PuzzleGrid> generateUnique(uint8_t size, uint64_t seed, const StopAsked& stop) {
  std::mt19937_64 rng(seed);
  const KeepsFor keepsFor = [&stop](const PuzzleGrid& solution) {
    return staysUniqueFor(solution, stop);
  };
  return fillAndRemove(size, rng, keepsFor, stop);
}

std::optional<PuzzleGrid> generateHintsOnly(
    uint8_t size, uint64_t seed, const std::function<bool(const PuzzleGrid&)>& solvedByHints,
    const StopAsked& stop) {
  const Keeps hintsStillSolve = [&solvedByHints](const PuzzleGrid& thinner, CellPlace) {
    // The hint deductions are a part of what the line search's propagation places, so a grid
    // that it cannot complete is no use to ask the window about.
    return verdictOf(propagationCompletes(thinner) && solvedByHints(thinner));
  };
  std::mt19937_64 rng(seed);
  return fillAndRemove(
      size, rng, [&hintsStillSolve](const PuzzleGrid&) { return hintsStillSolve; }, stop);
}

std::optional<PuzzleGrid> generateGraded(uint8_t size, uint64_t seed, Grade grade,
                                         const StopAsked& stop) {
  if (!gradeExists(size, grade)) return std::nullopt;
  std::mt19937_64 rng(seed);
  for (int attempt = 0; attempt < gradedAttempts; ++attempt) {
    const GradedAttempt made = gradedAttempt(size, grade, rng, stop);
    if (made.puzzle || made.stopped) return made.puzzle;
  }
  return std::nullopt;
}

std::string madePuzzleName(const MadeName& made) {
  const std::string n = std::to_string(made.size);
  return n + "x" + n + "_" + std::string(gradeName(made.grade)) + "_" + std::to_string(made.seed);
}

std::optional<MadeName> readMadePuzzleName(std::string_view name) {
  const std::size_t x = name.find('x');
  const std::size_t underscore = name.find('_');
  if (x == std::string_view::npos || underscore == std::string_view::npos || underscore < x)
    return std::nullopt;
  const std::size_t second = name.find('_', underscore + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::optional<Grade> grade =
      gradeNamed(name.substr(underscore + 1, second - underscore - 1));
  unsigned size = 0;
  uint64_t seed = 0;
  const auto number = [](std::string_view digits, auto& value) {
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc{} && stop == end;
  };
  if (!grade || !number(name.substr(0, x), size) || size > 255 ||
      !number(name.substr(second + 1), seed))
    return std::nullopt;
  const MadeName made{static_cast<uint8_t>(size), *grade, seed};
  // Only the one spelling that madePuzzleName writes.
  if (madePuzzleName(made) != name) return std::nullopt;
  return made;
}
