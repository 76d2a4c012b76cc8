// text_form: the plain text form of binary puzzles that other solvers and puzzle sites share:
// n lines of n cells, '0', '1' and '.' for an empty cell. Reading also takes '_', '-', 'x' for
// an empty cell, blanks between cells, blank lines around the grid and '#' comment lines, with
// "\n" or "\r\n" line ends and a UTF-8 byte order mark before the first line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/puzzle_grid.h"

// Where and why a text is refused; line and column count from 1 (column 0: the whole line).
struct TextError {
  int line;
  int column;
  std::string message;
};

// A text puzzle is at most 14 lines of 14 cells with blanks between them; this leaves generous
// room for comments and still stops /dev/zero or a stray log file after a few reads.
inline constexpr std::size_t maxPuzzleTextBytes = 64 * 1024;

// Exactly one puzzle.
std::variant<PuzzleGrid, TextError> parsePuzzleText(std::string_view text);

// Several puzzles, each block of rows ended by a blank line or the end of the text.
std::variant<std::vector<PuzzleGrid>, TextError> parsePuzzleList(std::string_view text);

// n lines of n characters, each ended by '\n'.
std::string puzzleText(const PuzzleGrid& grid);
