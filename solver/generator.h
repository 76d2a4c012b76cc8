// generator: new puzzles with exactly one solution. A random solution is thinned out by greedy
// removal: each given in turn, in an order drawn from the seed, goes if the puzzle keeps its
// property without it. So no single given that is left can go. The same seed gives the same
// puzzle on every run and every machine.
//
// No seed may take long: a search that runs past a small budget of branches (the filling of the
// empty grid, or the test that a given may go) is dropped, and the work starts again from a new
// solution drawn from the seed's own sequence. The budgets count branches, not seconds, so that
// a seed starts again at the same point everywhere.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "solver/grader.h"
#include "solver/line_search.h"
#include "solver/puzzle_grid.h"

// Branches the filling of an empty grid may take before it starts again. Filling a 14 x 14
// grid takes 19 in the median and 56 at the 99th percentile, yet a few seeds in a thousand
// run into a part of the search without solutions that takes minutes to leave.
inline constexpr uint64_t fillBranches = 200;
// Branches the test that a given may go may take; past it the solution is given up. Almost
// every test ends within a few; see the generator tests for the figures.
inline constexpr uint64_t removalBranches = 2000;

// isGameSize(size). The puzzle has exactly one solution. Nothing when stop asked to stop.
std::optional<PuzzleGrid> generateUnique(uint8_t size, uint64_t seed, const StopAsked& stop = {});

// isGameSize(size). solvedByHints(grid) says whether the window's hint requests solve the
// grid's givens; it is asked only about grids that the line propagation completes, in the order
// of the removal. The puzzle passes that test, so it has exactly one solution too. Nothing when
// stop asked to stop.
std::optional<PuzzleGrid> generateHintsOnly(
    uint8_t size, uint64_t seed, const std::function<bool(const PuzzleGrid&)>& solvedByHints,
    const StopAsked& stop = {});

// Tries for a grade before giving up: extreme puzzles are rare at every size.
inline constexpr int gradedAttempts = 2000;

// isGameSize(size). A puzzle with exactly one solution and exactly the grade asked for: below
// extreme, the greedy removal keeps only what reasoning up to that grade still solves, and the
// result is taken when the grade below does not solve it; an extreme one is a unique puzzle that
// expert reasoning does not solve. Each attempt draws a new solution from the seed's sequence.
// Nothing when gradedAttempts attempts found none, or stop asked to stop; nothing at once for a
// grade that the size does not have (gradeExists).
std::optional<PuzzleGrid> generateGraded(uint8_t size, uint64_t seed, Grade grade,
                                         const StopAsked& stop = {});

// ---- Names ----

// What names a made puzzle: its size, grade and seed, the same puzzle on every machine.
struct MadeName {
  uint8_t size;
  Grade grade;
  uint64_t seed;
  bool operator==(const MadeName&) const = default;
};
// "6x6_hard_42": the name the window and kwadrix-cli give a made puzzle.
std::string madePuzzleName(const MadeName& made);
// The parts of such a name, as madePuzzleName writes it (no sign, no leading zero); nothing for
// any other name.
std::optional<MadeName> readMadePuzzleName(std::string_view name);
