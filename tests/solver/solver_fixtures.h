// solver_fixtures: puzzles from text, and the public corpus read in place.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "solver/puzzle_grid.h"

// The rows of a puzzle in the text form, e.g. {"1 0 . .", ...}; the test fails on a bad text.
PuzzleGrid gridOf(const std::vector<std::string_view>& rows);

// The puzzles of a file of the public corpus, or nothing when the corpus is not there.
std::optional<std::vector<PuzzleGrid>> corpusPuzzles(std::string_view fileName);
