// booklet: puzzles laid out on printed pages, K to a page, each with its name and grade, the
// givens in bold; optionally their solutions on the pages at the end. The layout is plain
// arithmetic in points, so that a test can find any cell on a rendered page; the drawing is
// cairo's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/grader.h"
#include "solver/puzzle_grid.h"

struct Paper {
  std::string_view name;
  double width, height;  // in points, portrait
};
inline constexpr Paper a4Paper{"a4", 595.28, 841.89};
inline constexpr Paper letterPaper{"letter", 612, 792};
inline constexpr Paper papers[] = {a4Paper, letterPaper};

inline constexpr int maxPerPage = 20;

struct BookletPuzzle {
  std::string name;  // printable, already quoted
  Grade grade;
  PuzzleGrid givens, solution;
};

// Where a grid is drawn: its top-left corner and the side of a cell, in points from the page's
// top-left corner.
struct GridPlace {
  double x, y, cell;
};

// Grids of a page in rows of this many, portrait pages being taller than wide.
int columnsPerPage(int perPage);
// The grid of the puzzle in place `slot` (from 0) of a page with perPage places.
// 1 <= perPage <= maxPerPage; isGameSize(n).
GridPlace gridPlace(const Paper& paper, int perPage, int slot, uint8_t n);
int pageCount(int puzzles, int perPage, bool withSolutions);

// Why this build draws no booklets (it was made without cairo); nothing where it does.
std::optional<std::string> printMissing();

// The booklet as PDF bytes; nothing but an error's text on failure.
struct BookletPdf {
  std::string bytes;
  std::optional<std::string> error;
};
BookletPdf drawBooklet(const std::vector<BookletPuzzle>& puzzles, const Paper& paper, int perPage,
                       bool withSolutions);
