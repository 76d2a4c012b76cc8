// generator: new puzzles with exactly one solution. A random solution is thinned out by greedy
// removal: each given in turn, in an order drawn from the seed, goes if the puzzle keeps its
// property without it. So no single given that is left can go. The same seed gives the same
// puzzle.
#pragma once

#include <cstdint>
#include <functional>

#include "puzzle_grid.h"

// isGameSize(size). The puzzle has exactly one solution.
PuzzleGrid generateUnique(uint8_t size, uint64_t seed);

// isGameSize(size). solvedByHints(grid) says whether the window's hint requests solve the
// grid's givens; it is asked only about grids that the line propagation completes, in the order
// of the removal. The puzzle passes that test, so it has exactly one solution too.
PuzzleGrid generateHintsOnly(uint8_t size, uint64_t seed,
                             const std::function<bool(const PuzzleGrid&)>& solvedByHints);
