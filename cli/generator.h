// generator: new puzzles with exactly one solution. A random solution is thinned out by greedy
// removal: each given in turn, in an order drawn from the seed, goes if the puzzle keeps its
// property without it. So no single given that is left can go. The same seed gives the same
// puzzle.
#pragma once

#include <cstdint>

#include "puzzle_grid.h"

class WindowSession;

// isGameSize(size). The puzzle has exactly one solution.
PuzzleGrid generateUnique(uint8_t size, uint64_t seed);

// isGameSize(size). The window's hint requests, run in the session from the givens, fill the
// whole board without a rule broken; so it has exactly one solution too.
PuzzleGrid generateHintsOnly(uint8_t size, uint64_t seed, WindowSession& session);

// True when the window's hint requests alone solve the grid's givens. Plays them in the
// session. isGameSize(givens.size).
bool hintsSolve(const PuzzleGrid& givens, WindowSession& session);
