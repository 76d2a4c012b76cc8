// line_search: the branching on lines; what the lines say is line_fits' work.
#include "line_search.h"

#include <bit>
#include <cstddef>
#include <span>

#include "line_fits.h"
#include "seeded_shuffle.h"

namespace {

struct Node {
  GridLines lines{};
  FitCounts fits{};  // valid lines that fit, at last scan
};

class LineSearch {
 public:
  LineSearch(uint8_t n, uint8_t limit, std::mt19937_64* rng) : fits_(n), limit_(limit), rng_(rng) {}

  // The givens into a node, propagated. False when they already contradict each other.
  bool load(const PuzzleGrid& givens, Node& node) const {
    node.lines = fits_.linesOf(givens);
    return fits_.propagate(node.lines, fits_.everyLine(), &node.fits);
  }

  // Depth first from a propagated node, until limit solutions are found.
  void search(const Node& node) {
    int dir = -1, index = -1;
    uint16_t fewest = UINT16_MAX;
    for (int d : directions)
      for (int i = 0; i < fits_.size(); ++i)
        if (node.lines[d][i].filled != fits_.full() && node.fits[d][i] < fewest) {
          fewest = node.fits[d][i];
          dir = d;
          index = i;
        }
    if (dir < 0) {
      record(node);
      return;
    }
    std::array<uint16_t, maxLineCount> candidates;
    const int count = fits_.fittingLines(node.lines, dir, index, candidates);
    if (rng_ != nullptr)
      seededShuffle(std::span(candidates.data(), static_cast<std::size_t>(count)), *rng_);
    for (int k = 0; k < count && found < limit_; ++k) {
      Node child = node;
      const uint32_t dirty = fillLine(child, dir, index, candidates[k]);
      if (fits_.propagate(child.lines, dirty, &child.fits)) search(child);
    }
  }

  const LineFits& fits() const { return fits_; }

  uint8_t found = 0;
  std::array<PuzzleGrid, 2> solutions{};

 private:
  // Every empty cell of the line from the pattern. The line itself is named too, so that its
  // completion reaches the open lines it could equal.
  uint32_t fillLine(Node& node, int dir, int index, uint16_t pattern) const {
    uint32_t dirty = lineBit(dir, index);
    for (uint16_t empty = fits_.full() ^ node.lines[dir][index].filled; empty != 0;
         empty &= empty - 1) {
      const int cell = std::countr_zero(empty);
      dirty |= LineFits::place(node.lines, dir, index, cell, (pattern >> cell & 1) != 0);
    }
    return dirty;
  }

  void record(const Node& node) { solutions[found++] = fits_.gridOf(node.lines); }

  LineFits fits_;
  uint8_t limit_;
  std::mt19937_64* rng_;
};

}  // namespace

SolutionCount countSolutions(const PuzzleGrid& givens, uint8_t limit) {
  LineSearch search(givens.size, limit < 1 ? 1 : limit > 2 ? 2 : limit, nullptr);
  Node node;
  SolutionCount result;
  if (search.load(givens, node)) search.search(node);
  result.count = search.found;
  result.solutions = search.solutions;
  return result;
}

std::optional<PuzzleGrid> randomSolution(const PuzzleGrid& givens, std::mt19937_64& rng) {
  LineSearch search(givens.size, 1, &rng);
  Node node;
  if (search.load(givens, node)) search.search(node);
  if (search.found == 0) return std::nullopt;
  return search.solutions[0];
}

std::optional<PuzzleGrid> propagateLines(const PuzzleGrid& givens) {
  LineSearch search(givens.size, 1, nullptr);
  Node node;
  if (!search.load(givens, node)) return std::nullopt;
  return search.fits().gridOf(node.lines);
}
