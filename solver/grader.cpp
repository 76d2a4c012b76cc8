// grader: each kind of line reasoning is one routine on one line, run over rows and columns
// alike; the loop always returns to the easiest kind after a line has given digits.
#include "solver/grader.h"

#include <bit>

#include "solver/line_fits.h"

namespace {

constexpr int lineReasonCount = 5;  // pair, gap, count, line, equalLines: reasoning on one line

constexpr std::array<std::string_view, reasonCount> reasonNames = {
    "pairs", "gaps", "count", "line", "equal lines", "assumption", "search"};
constexpr std::array<std::string_view, 5> gradeNames = {"easy", "medium", "hard", "expert",
                                                        "extreme"};

// Cells a line's reasoning forces, by digit.
struct Forced {
  uint16_t ones = 0, zeros = 0;
  bool any() const { return (ones | zeros) != 0; }
};

struct LineDigits {
  uint16_t ones, zeros, empty;
};

LineDigits digitsOf(const TLine& line, uint16_t full) {
  return {static_cast<uint16_t>(line.ones & line.filled),
          static_cast<uint16_t>(line.filled & ~line.ones & full),
          static_cast<uint16_t>(full & ~line.filled)};
}

// Beside two equal digits side by side goes the other digit.
uint16_t besidePairs(uint16_t digits, uint16_t full) {
  const auto pairs = static_cast<uint16_t>(digits & (digits >> 1));
  return static_cast<uint16_t>(((pairs >> 1) | (pairs << 2)) & full);
}

// Between two equal digits one cell apart goes the other digit.
uint16_t betweenGaps(uint16_t digits) {
  return static_cast<uint16_t>((digits & (digits >> 2)) << 1);
}

Forced byPairs(const LineDigits& d, uint16_t full) {
  return {static_cast<uint16_t>(besidePairs(d.zeros, full) & d.empty),
          static_cast<uint16_t>(besidePairs(d.ones, full) & d.empty)};
}

Forced byGaps(const LineDigits& d) {
  return {static_cast<uint16_t>(betweenGaps(d.zeros) & d.empty),
          static_cast<uint16_t>(betweenGaps(d.ones) & d.empty)};
}

// A line with all its zeros (or ones) has the other digit in every empty cell.
Forced byCount(const LineDigits& d, int half) {
  Forced forced;
  if (std::popcount(d.zeros) == half) forced.ones = d.empty;
  if (std::popcount(d.ones) == half) forced.zeros = d.empty;
  return forced;
}

Forced byFit(const TLine& line, const TLineFit& fit, const LineFits& fits) {
  const uint16_t cells = fits.forcedCells(line, fit);
  return {static_cast<uint16_t>(cells & fit.all), static_cast<uint16_t>(cells & ~fit.all)};
}

TLineKind lineKindOf(int dir) { return dir == rowDir ? lkRow : lkColumn; }

// Cell k of line index of a direction, by row and column (all from 0).
struct CellAt {
  int row, column;
};
CellAt cellOf(int dir, int index, int k) {
  return dir == rowDir ? CellAt{index, k} : CellAt{k, index};
}

class Grader {
 public:
  Grader(const PuzzleGrid& puzzle, Grade limit, const PuzzleGrid* solution, Rating* rating,
         bool keepSteps)
      : fits_(puzzle.size),
        lines_(fits_.linesOf(puzzle)),
        limit_(limit),
        solution_(solution),
        rating_(rating),
        keepSteps_(keepSteps) {
    unseen_.fill(fits_.everyLine());
  }

  // Steps until the grid is full (true) or nothing within the limit places a digit (false).
  bool run() {
    while (!complete()) {
      if (broken_) return false;
      if (lineStep()) continue;
      if (limit_ >= Grade::expert && assumptionStep()) continue;
      if (limit_ < Grade::extreme || !searchStep()) return false;
    }
    return !broken_;
  }

 private:
  bool complete() const {
    for (int i = 0; i < fits_.size(); ++i)
      if (lines_[rowDir][i].filled != fits_.full()) return false;
    return true;
  }

  // The easiest line reasoning that gives a digit somewhere, on the first line where it does.
  // Each kind looks again only at the lines that changed since it last looked.
  bool lineStep() {
    for (int k = 0; k < lineReasonCount; ++k) {
      const auto reason = static_cast<Reason>(k);
      if (gradeOf(reason) > limit_) return false;
      while (unseen_[k] != 0) {
        const int bit = std::countr_zero(unseen_[k]);
        unseen_[k] &= unseen_[k] - 1;
        const int dir = dirOfBit(bit), index = indexOfBit(bit);
        const Forced forced = lineReasoning(reason, dir, index);
        if (!forced.any()) continue;
        placeForced(forced, reason, dir, index);
        return true;
      }
    }
    return false;
  }

  Forced lineReasoning(Reason reason, int dir, int index) const {
    const TLine& line = lines_[dir][index];
    const LineDigits digits = digitsOf(line, fits_.full());
    switch (reason) {
      case Reason::pair: return byPairs(digits, fits_.full());
      case Reason::gap: return byGaps(digits);
      case Reason::count: return byCount(digits, fits_.size() / 2);
      case Reason::line: return byFit(line, fits_.alone(line), fits_);
      default: return byFit(line, fits_.amongEqualDirection(lines_, dir, index), fits_);
    }
  }

  void placeForced(const Forced& forced, Reason reason, int dir, int index) {
    if ((forced.ones & forced.zeros) != 0) broken_ = true;  // only a puzzle without a solution
    for (uint16_t cells = forced.ones | forced.zeros; cells != 0; cells &= cells - 1) {
      const int cell = std::countr_zero(cells);
      const bool one = (forced.ones >> cell & 1) != 0;
      const CellAt at = cellOf(dir, index, cell);
      place(at.row, at.column, one, reason, dir, index);
    }
  }

  void place(int row, int column, bool one, Reason reason, int dir, int index) {
    LineFits::place(lines_, rowDir, row, column, one);
    const uint32_t changed = lineBit(rowDir, row) | lineBit(colDir, column);
    for (uint32_t& unseen : unseen_) unseen |= changed;
    // A complete line is one that the open lines of its direction may no longer become.
    for (int d : directions) {
      const int i = d == rowDir ? row : column;
      if (lines_[d][i].filled == fits_.full())
        unseen_[static_cast<int>(Reason::equalLines)] |= directionLines(d);
    }
    if (rating_ == nullptr) return;
    rating_->placed[static_cast<int>(reason)]++;
    if (gradeOf(reason) > rating_->grade) rating_->grade = gradeOf(reason);
    if (keepSteps_)
      rating_->steps.push_back(GradeStep{static_cast<uint8_t>(column + 1),
                                         static_cast<uint8_t>(row + 1), static_cast<uint8_t>(one),
                                         reason, lineKindOf(dir),
                                         static_cast<uint8_t>(index < 0 ? 0 : index + 1)});
  }

  uint32_t directionLines(int dir) const {
    uint32_t lines = 0;
    for (int i = 0; i < fits_.size(); ++i) lines |= lineBit(dir, i);
    return lines;
  }

  // The first cell and digit, in reading order, whose assumption breaks a rule under the line
  // reasoning; the other digit goes there. An assumption that breaks nothing clears every
  // digit it led to: those lead to less, so they cannot break a rule either.
  bool assumptionStep() {
    std::array<Forced, maxGameSize> harmless{};  // by row, as column bits
    for (int row = 0; row < fits_.size(); ++row) {
      const uint16_t empty = fits_.full() & ~lines_[rowDir][row].filled;
      for (uint16_t cells = empty; cells != 0; cells &= cells - 1) {
        const int column = std::countr_zero(cells);
        const auto bit = static_cast<uint16_t>(1u << column);
        for (const bool one : {false, true}) {
          if (((one ? harmless[row].ones : harmless[row].zeros) & bit) != 0) continue;
          GridLines after = lines_;
          const uint32_t dirty =
              LineFits::place(after, rowDir, row, column, one) | lineBit(rowDir, row);
          uint32_t broken = 0;
          if (!fits_.propagate(after, dirty, nullptr, &broken)) {
            place(row, column, !one, Reason::assumption, dirOfBit(std::countr_zero(broken)),
                  indexOfBit(std::countr_zero(broken)));
            return true;
          }
          markHarmless(after, harmless);
        }
      }
    }
    return false;
  }

  void markHarmless(const GridLines& after, std::array<Forced, maxGameSize>& harmless) const {
    for (int row = 0; row < fits_.size(); ++row) {
      const TLine& line = after[rowDir][row];
      const uint16_t added = line.filled & ~lines_[rowDir][row].filled;
      harmless[row].ones |= added & line.ones;
      harmless[row].zeros |= added & ~line.ones;
    }
  }

  // The solution's digit in the first open cell of the open line with the fewest fits, where
  // a search would branch.
  bool searchStep() {
    if (solution_ == nullptr) return false;
    int bestDir = -1, bestIndex = -1;
    uint16_t fewest = UINT16_MAX;
    for (int d : directions)
      for (int i = 0; i < fits_.size(); ++i) {
        if (lines_[d][i].filled == fits_.full()) continue;
        const uint16_t count = fits_.amongEqualDirection(lines_, d, i).count;
        if (count < fewest) {
          fewest = count;
          bestDir = d;
          bestIndex = i;
        }
      }
    if (bestDir < 0) return false;
    const int cell = std::countr_zero(static_cast<uint16_t>(~lines_[bestDir][bestIndex].filled));
    const CellAt at = cellOf(bestDir, bestIndex, cell);
    const auto digit =
        solution_->digit(static_cast<uint8_t>(at.column + 1), static_cast<uint8_t>(at.row + 1));
    place(at.row, at.column, digit.value_or(0) != 0, Reason::search, rowDir, -1);
    return true;
  }

  LineFits fits_;
  GridLines lines_;
  Grade limit_;
  const PuzzleGrid* solution_;
  Rating* rating_;
  bool keepSteps_;
  std::array<uint32_t, lineReasonCount> unseen_{};  // lines each line reasoning has not seen
  bool broken_ = false;
};

}  // namespace

Grade gradeOf(Reason reason) {
  switch (reason) {
    case Reason::pair:
    case Reason::gap:
    case Reason::count: return Grade::easy;
    case Reason::line: return Grade::medium;
    case Reason::equalLines: return Grade::hard;
    case Reason::assumption: return Grade::expert;
    default: return Grade::extreme;
  }
}

std::string_view gradeName(Grade grade) {
  return gradeNames.at(static_cast<std::size_t>(grade) - 1);
}

bool gradeExists(uint8_t size, Grade grade) {
  constexpr std::pair<uint8_t, Grade> none[] = {{4, Grade::medium}, {4, Grade::extreme}};
  for (const auto& [noSize, noGrade] : none)
    if (size == noSize && grade == noGrade) return false;
  return true;
}

std::optional<Grade> gradeNamed(std::string_view name) {
  for (const Grade grade : grades)
    if (gradeName(grade) == name) return grade;
  return std::nullopt;
}

std::string_view reasonName(Reason reason) {
  return reasonNames.at(static_cast<std::size_t>(reason));
}

Rating ratePuzzle(const PuzzleGrid& puzzle, const PuzzleGrid& solution, bool keepSteps) {
  Rating rating;
  Grader(puzzle, Grade::extreme, &solution, &rating, keepSteps).run();
  return rating;
}

bool solvesWithin(const PuzzleGrid& puzzle, Grade grade) {
  return Grader(puzzle, grade, nullptr, nullptr, false).run();
}
