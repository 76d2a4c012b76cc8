// line_search: the branching on lines; what the lines say is line_fits' work.
#include "solver/line_search.h"

#include <bit>
#include <cstddef>
#include <span>

#include "solver/line_fits.h"
#include "solver/seeded_shuffle.h"

namespace {

struct Node {
  GridLines lines{};
  FitCounts fits{};  // valid lines that fit, at last scan
};

class LineSearch {
 public:
  LineSearch(uint8_t n, uint8_t limit, std::mt19937_64* rng, const SearchLimit& within = {})
      : fits_(n), limit_(limit), rng_(rng), within_(within) {}

  // The givens into a node, propagated. False when they already contradict each other.
  bool load(const PuzzleGrid& givens, Node& node) const {
    node.lines = fits_.linesOf(givens);
    return fits_.propagate(node.lines, fits_.everyLine(), &node.fits);
  }

  // Depth first from a propagated node, until limit solutions are found or the limit ends it.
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
    for (int k = 0; k < count && found_ < limit_ && end_ == SearchEnd::finished; ++k) {
      if (!mayBranch()) return;
      Node child = node;
      const uint32_t dirty = fillLine(child, dir, index, candidates[k]);
      if (fits_.propagate(child.lines, dirty, &child.fits)) search(child);
    }
  }

  const LineFits& fits() const { return fits_; }

  // The result so far, with how it ended.
  SolutionCount result() const { return {found_, solutions_, end_, nodes_}; }

 private:
  // Counts one more branch; false, with the end set, once the limit says to stop.
  bool mayBranch() {
    if (nodes_ >= within_.nodes) {
      end_ = SearchEnd::overBudget;
      return false;
    }
    if (++nodes_ % stopCheckNodes == 0 && within_.stop != nullptr && *within_.stop &&
        (*within_.stop)()) {
      end_ = SearchEnd::stopped;
      return false;
    }
    return true;
  }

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

  void record(const Node& node) { solutions_[found_++] = fits_.gridOf(node.lines); }

  LineFits fits_;
  uint8_t limit_;
  std::mt19937_64* rng_;
  SearchLimit within_;
  uint8_t found_ = 0;
  std::array<PuzzleGrid, 2> solutions_{};
  SearchEnd end_ = SearchEnd::finished;
  uint64_t nodes_ = 0;
};

}  // namespace

SolutionCount countSolutions(const PuzzleGrid& givens, uint8_t limit, const SearchLimit& within) {
  LineSearch search(givens.size, limit < 1 ? 1 : limit > 2 ? 2 : limit, nullptr, within);
  Node node;
  if (search.load(givens, node)) search.search(node);
  return search.result();
}

SolutionCount randomSolution(const PuzzleGrid& givens, std::mt19937_64& rng,
                             const SearchLimit& within) {
  LineSearch search(givens.size, 1, &rng, within);
  Node node;
  if (search.load(givens, node)) search.search(node);
  return search.result();
}

std::optional<PuzzleGrid> propagateLines(const PuzzleGrid& givens) {
  LineSearch search(givens.size, 1, nullptr);
  Node node;
  if (!search.load(givens, node)) return std::nullopt;
  return search.fits().gridOf(node.lines);
}
