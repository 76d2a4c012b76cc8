// cell_search: the rules are tested on the line masks with shifts, so that these searches are
// as quick as their way of searching allows and the comparison is fair to them.
#include "bench/cell_search.h"

#include <array>
#include <bit>

namespace {

// [0] rows, [1] columns, indexed from 0; bit k is cell k + 1.
using Lines = std::array<std::array<TLine, maxGameSize>, 2>;

// Fills cell k of line i in direction dir, and the same cell in the line that crosses it, so that
// rows and columns keep agreeing. The cell must be empty, as a one already set is not cleared. The
// result is the crossing line's bit, rows in bits 0 to 15 and columns from 16: placing in row 2,
// cell 5 returns bit 21, for column 5.
uint32_t place(Lines& lines, int dir, int i, int k, bool one) {
  TLine& line = lines[dir][i];
  TLine& cross = lines[1 - dir][k];
  line.filled |= static_cast<uint16_t>(1u << k);
  cross.filled |= static_cast<uint16_t>(1u << i);
  if (one) {
    line.ones |= static_cast<uint16_t>(1u << k);
    cross.ones |= static_cast<uint16_t>(1u << i);
  }
  return 1u << ((1 - dir) * 16 + k);
}

// A bit survives when it and the two above it are set: 01110 gives 00010, while 01101 gives 0.
bool hasRunOfThree(uint16_t bits) { return (bits & bits >> 1 & bits >> 2) != 0; }

// No run of three, no digit more than n / 2 times, and, when complete, no equal line.
bool lineSound(const Lines& lines, int dir, int i, uint8_t n) {
  const TLine& line = lines[dir][i];
  // An empty cell is neither a zero nor a one, so the zeros have to be taken from the filled
  // cells.
  const auto zeros = static_cast<uint16_t>(line.filled & ~line.ones);
  if (hasRunOfThree(line.ones) || hasRunOfThree(zeros)) return false;
  if (std::popcount(line.ones) > n / 2 || std::popcount(zeros) > n / 2) return false;
  const uint16_t full = maskForSize(n);
  // Unfinished lines that agree so far may still come to differ, so equality waits until both are
  // complete.
  if (line.filled != full) return true;
  for (int j = 0; j < n; ++j)
    if (j != i && lines[dir][j].filled == full && lines[dir][j].ones == line.ones) return false;
  return true;
}

// Reading the rows is enough, since place fills the columns along with them. The rules are not
// tested here; each search does so before its first guess.
Lines linesOfGrid(const PuzzleGrid& givens) {
  Lines lines{};
  for (int r = 0; r < givens.size; ++r)
    for (int c = 0; c < givens.size; ++c)
      if (givens.rowLines[r].filled >> c & 1)
        place(lines, 0, r, c, (givens.rowLines[r].ones >> c & 1) != 0);
  return lines;
}

// Needed once for the givens: the plain search afterwards tests only the row and column of the
// cell it has just placed.
bool allSound(const Lines& lines, uint8_t n) {
  for (int dir = 0; dir < 2; ++dir)
    for (int i = 0; i < n; ++i)
      if (!lineSound(lines, dir, i, n)) return false;
  return true;
}

// ---- Plain backtracking ----

class PlainSearch {
 public:
  PlainSearch(const PuzzleGrid& givens, uint8_t limit, uint64_t budget)
      : n_(givens.size), limit_(limit), budget_(budget), lines_(linesOfGrid(givens)) {}

  // Givens that already break a rule give 0 solutions and 0 nodes.
  CellSearchResult run() {
    if (allSound(lines_, n_)) search(0);
    return result_;
  }

 private:
  void search(int from) {
    // All cells before from are filled, so the scan can go on from there. The bound is tested
    // first, as at / n_ would otherwise run past the last row.
    int at = from;
    while (at < n_ * n_ && (lines_[0][at / n_].filled >> (at % n_) & 1)) ++at;
    // No test is needed here: each line was tested when its last cell was placed, or with the
    // givens.
    if (at == n_ * n_) {
      ++result_.count;
      return;
    }
    const int r = at / n_, c = at % n_;
    for (bool one : {false, true}) {
      // The node that goes over the budget is counted but not tried: a budget of 100 ends with
      // nodes at 101.
      if (++result_.nodes > budget_) {
        result_.gaveUp = true;
        return;
      }
      // The whole grid is copied because place changes two lines and cannot be undone by another
      // place.
      const Lines saved = lines_;
      place(lines_, 0, r, c, one);
      if (lineSound(lines_, 0, r, n_) && lineSound(lines_, 1, c, n_)) search(at + 1);
      lines_ = saved;
      if (result_.count >= limit_ || result_.gaveUp) return;
    }
  }

  uint8_t n_, limit_;
  uint64_t budget_;
  Lines lines_;
  CellSearchResult result_;
};

// ---- Backtracking with the hand solver's rules ----

class RuleSearch {
 public:
  RuleSearch(const PuzzleGrid& givens, uint8_t limit, uint64_t budget)
      : n_(givens.size), full_(maskForSize(givens.size)), limit_(limit), budget_(budget) {}

  CellSearchResult run(const PuzzleGrid& givens) {
    Lines lines = linesOfGrid(givens);
    uint32_t dirty = 0;
    // All lines start dirty, so the givens are both tested and followed up: for size 4, bits 0 to
    // 3 and 16 to 19.
    for (int i = 0; i < n_; ++i) dirty |= 1u << i | 1u << (16 + i);
    if (propagate(lines, dirty)) search(lines);
    return result_;
  }

 private:
  // Cells that the two rules force in one line: bit k of force0 / force1.
  void forced(const TLine& line, uint16_t& force0, uint16_t& force1) const {
    const uint16_t empty = full_ ^ line.filled;
    const auto zeros = static_cast<uint16_t>(line.filled & ~line.ones);
    // The three terms find two equal digits just below a cell, just above it, and one on either
    // side. For d = 00011 the first gives 00100, the cell next to the pair. Masking with empty
    // drops bits shifted past the line's end.
    auto besideOrBetween = [empty](uint16_t d) {
      const uint32_t b = d;
      return static_cast<uint16_t>(empty &
                                   ((b << 1 & b << 2) | (b >> 1 & b >> 2) | (b << 1 & b >> 1)));
    };
    // Crosswise on purpose: a pair of zeros forces a one, and a pair of ones a zero.
    force1 = besideOrBetween(zeros);
    force0 = besideOrBetween(line.ones);
    if (std::popcount(line.ones) == n_ / 2) force0 |= empty;
    if (std::popcount(zeros) == n_ / 2) force1 |= empty;
  }

  // Works through the dirty lines until none is left or one is contradictory. It ends because only
  // empty cells are filled. On false the lines are left half changed, so callers must drop them.
  bool propagate(Lines& lines, uint32_t dirty) const {
    while (dirty != 0) {
      const int bit = std::countr_zero(dirty);
      dirty &= dirty - 1;
      const int dir = bit >> 4, i = bit & 15;
      if (!lineSound(lines, dir, i, n_)) return false;
      uint16_t force0 = 0, force1 = 0;
      forced(lines[dir][i], force0, force1);
      // A cell that must be both digits, as the middle one of 0 0 _ 1 1, leaves no solution.
      if ((force0 & force1) != 0) return false;
      const uint16_t all = force0 | force1;
      for (uint16_t f = all; f != 0; f &= f - 1) {
        const int k = std::countr_zero(f);
        dirty |= place(lines, dir, i, k, (force1 >> k & 1) != 0);
      }
      if (all != 0) dirty |= 1u << bit;  // its own rules may now reach further
    }
    return true;
  }

  // Expects lines that propagate has accepted, so a grid without empty cells counts as a solution
  // untested. Among equally short lines the first found wins, rows before columns.
  void search(const Lines& lines) {
    int dir = -1, index = 0, fewest = maxGameSize + 1;
    for (int d = 0; d < 2; ++d)
      for (int i = 0; i < n_; ++i) {
        const int empty = n_ - std::popcount(lines[d][i].filled);
        if (empty > 0 && empty < fewest) {
          fewest = empty;
          dir = d;
          index = i;
        }
      }
    if (dir < 0) {
      ++result_.count;
      return;
    }
    const int k = std::countr_zero(static_cast<uint16_t>(full_ ^ lines[dir][index].filled));
    for (bool one : {false, true}) {
      if (++result_.nodes > budget_) {
        result_.gaveUp = true;
        return;
      }
      Lines child = lines;
      // place reports just the crossing line, so the guessed line's own bit is added here.
      const uint32_t dirty = place(child, dir, index, k, one) | 1u << (dir * 16 + index);
      if (propagate(child, dirty)) search(child);
      if (result_.count >= limit_ || result_.gaveUp) return;
    }
  }

  uint8_t n_;
  uint16_t full_;
  uint8_t limit_;
  uint64_t budget_;
  CellSearchResult result_;
};

}  // namespace

CellSearchResult countByCells(const PuzzleGrid& givens, uint8_t limit, uint64_t nodeBudget) {
  return PlainSearch(givens, limit, nodeBudget).run();
}

// The constructor takes only the size from givens and run reads the cells, so both must get the
// same grid.
CellSearchResult countByCellRules(const PuzzleGrid& givens, uint8_t limit, uint64_t nodeBudget) {
  return RuleSearch(givens, limit, nodeBudget).run(givens);
}
