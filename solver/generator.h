// generator: new puzzles with exactly one solution. A random solution is thinned out by greedy
// removal: each given in turn, in an order drawn from the seed, goes if the puzzle keeps its
// property without it. So no single given that is left can go. The same seed gives the same
// puzzle.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "grader.h"
#include "puzzle_grid.h"

// isGameSize(size). The puzzle has exactly one solution.
PuzzleGrid generateUnique(uint8_t size, uint64_t seed);

// isGameSize(size). solvedByHints(grid) says whether the window's hint requests solve the
// grid's givens; it is asked only about grids that the line propagation completes, in the order
// of the removal. The puzzle passes that test, so it has exactly one solution too.
PuzzleGrid generateHintsOnly(uint8_t size, uint64_t seed,
                             const std::function<bool(const PuzzleGrid&)>& solvedByHints);

// Asked between removals; true ends the generator early, with nothing.
using StopAsked = std::function<bool()>;

// Tries for a grade before giving up: some grades do not exist at small sizes (a 4 x 4 puzzle
// is never expert), and extreme ones are rare at every size.
inline constexpr int gradedAttempts = 2000;

// isGameSize(size). A puzzle with exactly one solution and exactly the grade asked for: below
// extreme, the greedy removal keeps only what reasoning up to that grade still solves, and the
// result is taken when the grade below does not solve it; an extreme one is a unique puzzle that
// expert reasoning does not solve. Each attempt draws a new solution from the seed's sequence.
// Nothing when gradedAttempts attempts found none, or stop asked to stop.
std::optional<PuzzleGrid> generateGraded(uint8_t size, uint64_t seed, Grade grade,
                                         const StopAsked& stop = {});
