// line_search: rows and columns are one array of lines indexed by direction, so every step
// below is written once for both.
#include "line_search.h"

#include <bit>
#include <cstddef>
#include <span>

#include "seeded_shuffle.h"

namespace {

constexpr int rowDir = 0;
constexpr int colDir = 1;

struct LineTable {
  std::array<uint16_t, maxLineCount> patterns{};
  uint16_t count = 0;
};

// The valid lines of size n, by the engine's own test of a line. Built once per size; the
// engine's gameSize is put back as it was.
const LineTable& tableFor(uint8_t n) {
  static std::array<LineTable, maxGameSize + 1> tables{};
  LineTable& table = tables.at(n);
  if (table.count == 0) {
    const uint8_t savedSize = gameSize;
    gameSize = n;
    for (uint32_t v = 0; v < (1u << n) && table.count < maxLineCount; ++v)
      if (isValidLine(static_cast<uint16_t>(v)))
        table.patterns[table.count++] = static_cast<uint16_t>(v);
    gameSize = savedSize;
  }
  return table;
}

// A dirty set names lines by direction * 16 + index.
constexpr uint32_t lineBit(int dir, int index) { return 1u << (dir * 16 + index); }

struct Node {
  std::array<std::array<TLine, maxGameSize>, 2> lines{};    // [direction][index from 0]
  std::array<std::array<uint16_t, maxGameSize>, 2> fits{};  // valid lines that fit, at last scan
};

struct Fit {
  uint16_t all;    // AND of the fitting lines
  uint16_t any;    // OR of the fitting lines
  uint16_t count;  // how many fit
};

constexpr bool fitsLine(uint16_t pattern, const TLine& line) {
  return ((pattern ^ line.ones) & line.filled) == 0;
}

class LineSearch {
 public:
  LineSearch(uint8_t n, uint8_t limit, std::mt19937_64* rng)
      : n_(n), full_(maskForSize(n)), table_(tableFor(n)), limit_(limit), rng_(rng) {}

  // The givens into a node, propagated. False when they already contradict each other.
  bool load(const PuzzleGrid& givens, Node& node) const {
    for (int r = 0; r < n_; ++r)
      for (int c = 0; c < n_; ++c) {
        const uint16_t bit = static_cast<uint16_t>(1u << c);
        if (givens.rowLines[r].filled & bit)
          place(node, rowDir, r, c, (givens.rowLines[r].ones & bit) != 0);
      }
    uint32_t dirty = 0;
    for (int i = 0; i < n_; ++i) dirty |= lineBit(rowDir, i) | lineBit(colDir, i);
    return propagate(node, dirty);
  }

  // Depth first from a propagated node, until limit solutions are found.
  void search(const Node& node) {
    int dir = -1, index = -1;
    uint16_t fewest = UINT16_MAX;
    for (int d : {rowDir, colDir})
      for (int i = 0; i < n_; ++i)
        if (node.lines[d][i].filled != full_ && node.fits[d][i] < fewest) {
          fewest = node.fits[d][i];
          dir = d;
          index = i;
        }
    if (dir < 0) {
      record(node);
      return;
    }
    std::array<uint16_t, maxLineCount> candidates;
    const int count = fittingLines(node, dir, index, candidates);
    if (rng_ != nullptr)
      seededShuffle(std::span(candidates.data(), static_cast<std::size_t>(count)), *rng_);
    for (int k = 0; k < count && found < limit_; ++k) {
      Node child = node;
      const uint32_t dirty = fillLine(child, dir, index, candidates[k]);
      if (propagate(child, dirty)) search(child);
    }
  }

  uint8_t found = 0;
  std::array<PuzzleGrid, 2> solutions{};

 private:
  // Sets one empty cell in both of its lines; the crossing line is the one to look at again.
  static uint32_t place(Node& node, int dir, int index, int cell, bool one) {
    const uint16_t cellBit = static_cast<uint16_t>(1u << cell);
    const uint16_t crossBit = static_cast<uint16_t>(1u << index);
    TLine& line = node.lines[dir][index];
    TLine& cross = node.lines[1 - dir][cell];
    line.filled |= cellBit;
    cross.filled |= crossBit;
    if (one) {
      line.ones |= cellBit;
      cross.ones |= crossBit;
    }
    return lineBit(1 - dir, cell);
  }

  // Every empty cell of the line from the pattern. The line itself is named too, so that its
  // completion reaches the open lines it could equal.
  uint32_t fillLine(Node& node, int dir, int index, uint16_t pattern) const {
    uint32_t dirty = lineBit(dir, index);
    for (uint16_t empty = full_ ^ node.lines[dir][index].filled; empty != 0; empty &= empty - 1) {
      const int cell = std::countr_zero(empty);
      dirty |= place(node, dir, index, cell, (pattern >> cell & 1) != 0);
    }
    return dirty;
  }

  // Complete lines of the same direction that the line could still become: no two lines of a
  // direction may be equal, so these are not fits.
  int equalCandidates(const Node& node, int dir, int index,
                      std::array<uint16_t, maxGameSize>& out) const {
    const TLine& line = node.lines[dir][index];
    int count = 0;
    for (int j = 0; j < n_; ++j) {
      const TLine& other = node.lines[dir][j];
      if (j != index && other.filled == full_ && fitsLine(other.ones, line))
        out[count++] = other.ones;
    }
    return count;
  }

  // The plain table walk, written so that the compiler runs it many patterns at a time.
  Fit scanTable(const TLine& line) const {
    uint16_t all = full_, any = 0, count = 0;
    const uint16_t* patterns = table_.patterns.data();
    for (uint16_t k = 0; k < table_.count; ++k) {
      const uint16_t p = patterns[k];
      const uint16_t keep = static_cast<uint16_t>(-static_cast<uint16_t>(fitsLine(p, line)));
      all &= static_cast<uint16_t>(p | ~keep);
      any |= static_cast<uint16_t>(p & keep);
      count = static_cast<uint16_t>(count + (keep & 1));
    }
    return {all, any, count};
  }

  Fit scan(const Node& node, int dir, int index) const {
    std::array<uint16_t, maxGameSize> equal;
    const int equalCount = equalCandidates(node, dir, index, equal);
    const TLine& line = node.lines[dir][index];
    if (equalCount == 0) return scanTable(line);
    Fit fit{full_, 0, 0};
    for (uint16_t k = 0; k < table_.count; ++k) {
      const uint16_t p = table_.patterns[k];
      if (!fitsLine(p, line) || isAmong(p, equal, equalCount)) continue;
      fit.all &= p;
      fit.any |= p;
      ++fit.count;
    }
    return fit;
  }

  int fittingLines(const Node& node, int dir, int index,
                   std::array<uint16_t, maxLineCount>& out) const {
    std::array<uint16_t, maxGameSize> equal;
    const int equalCount = equalCandidates(node, dir, index, equal);
    const TLine& line = node.lines[dir][index];
    int count = 0;
    for (uint16_t k = 0; k < table_.count; ++k) {
      const uint16_t p = table_.patterns[k];
      if (fitsLine(p, line) && !isAmong(p, equal, equalCount)) out[count++] = p;
    }
    return count;
  }

  static bool isAmong(uint16_t p, const std::array<uint16_t, maxGameSize>& set, int count) {
    for (int j = 0; j < count; ++j)
      if (set[j] == p) return true;
    return false;
  }

  // Looks at each named line again until none has a cell that all its fits agree on. False on
  // a line that nothing fits.
  bool propagate(Node& node, uint32_t dirty) const {
    while (dirty != 0) {
      const int bit = std::countr_zero(dirty);
      dirty &= dirty - 1;
      const int dir = bit >> 4, index = bit & 15;
      const Fit fit = scan(node, dir, index);
      node.fits[dir][index] = fit.count;
      if (fit.count == 0) return false;
      const TLine& line = node.lines[dir][index];
      const uint16_t empty = full_ ^ line.filled;
      for (uint16_t forced = empty & (fit.all | (full_ ^ fit.any)); forced != 0;
           forced &= forced - 1) {
        const int cell = std::countr_zero(forced);
        dirty |= place(node, dir, index, cell, (fit.all >> cell & 1) != 0);
      }
      if (line.filled == full_) dirty |= openLinesFitting(node, dir, index);
    }
    return true;
  }

  uint32_t openLinesFitting(const Node& node, int dir, int index) const {
    const uint16_t pattern = node.lines[dir][index].ones;
    uint32_t dirty = 0;
    for (int j = 0; j < n_; ++j) {
      const TLine& other = node.lines[dir][j];
      if (other.filled != full_ && fitsLine(pattern, other)) dirty |= lineBit(dir, j);
    }
    return dirty;
  }

  void record(const Node& node) {
    PuzzleGrid& grid = solutions[found++];
    grid.size = n_;
    for (int r = 0; r < n_; ++r) grid.rowLines[r] = node.lines[rowDir][r];
  }

  uint8_t n_;
  uint16_t full_;
  const LineTable& table_;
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
  PuzzleGrid grid;
  grid.size = givens.size;
  for (int r = 0; r < givens.size; ++r) grid.rowLines[r] = node.lines[rowDir][r];
  return grid;
}
