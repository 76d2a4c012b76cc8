// The grader: the first step of each kind of reasoning on a grid made to show it, the grades of
// many puzzles against a slow reasoner written here from the rules alone, a trace that agrees
// with the solution, and the public corpus, whose grades must rise with its source's own.
#include "solver/grader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "solver/generator.h"
#include "solver/line_search.h"
#include "solver/text_form.h"
#include "tests/solver/solver_fixtures.h"

namespace {

PuzzleGrid solutionOf(const PuzzleGrid& puzzle) {
  const SolutionCount found = countSolutions(puzzle);
  EXPECT_EQ(found.count, 1) << puzzleText(puzzle);
  return found.solutions[0];
}

// ---- The first step of each kind ----

struct FirstStep {
  const char* name;
  std::vector<std::string_view> rows;
  GradeStep step;  // the first digit placed
};
void PrintTo(const FirstStep& c, std::ostream* out) { *out << c.name; }

class GraderFirstStep : public testing::TestWithParam<FirstStep> {};

// Each grid leaves the easier kinds nothing to do, so its first step is of the kind named.
TEST_P(GraderFirstStep, IsTheEasiestKindThatPlacesADigit) {
  const PuzzleGrid puzzle = gridOf(GetParam().rows);
  const SolutionCount found = countSolutions(puzzle, 1);
  ASSERT_EQ(found.count, 1);  // any one solution will do: the first step needs no search
  const Rating rating = ratePuzzle(puzzle, found.solutions[0], true);
  ASSERT_FALSE(rating.steps.empty());
  const GradeStep& step = rating.steps.front();
  const GradeStep& expected = GetParam().step;
  EXPECT_EQ(reasonName(step.reason), reasonName(expected.reason));
  EXPECT_EQ(step.column, expected.column);
  EXPECT_EQ(step.row, expected.row);
  EXPECT_EQ(step.digit, expected.digit);
  EXPECT_EQ(step.lineKind, expected.lineKind);
  EXPECT_EQ(step.line, expected.line);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GraderFirstStep,
    testing::Values(
        // Beside a pair in row 2.
        FirstStep{"Pair",
                  {"......", "00....", "......", "......", "......", "......"},
                  {3, 2, 1, Reason::pair, lkRow, 2}},
        // Between a gap in column 3.
        FirstStep{"Gap",
                  {"......", "..1...", "......", "..1...", "......", "......"},
                  {3, 3, 0, Reason::gap, lkColumn, 3}},
        // Row 3 holds both of its zeros.
        FirstStep{"Count", {"....", "....", "01.0", "...."}, {3, 3, 1, Reason::count, lkRow, 3}},
        // 0...0. : every valid completion ends in 1, though no pair or gap says so.
        FirstStep{"Line",
                  {"0...0.", "......", "......", "......", "......", "......"},
                  {6, 1, 1, Reason::line, lkRow, 1}},
        // Row 4 fits 001011 and 010011 alone; the first is row 1 already.
        FirstStep{"EqualLines",
                  {"001011", "......", "......", "0..011", "......", "......"},
                  {2, 4, 1, Reason::equalLines, lkRow, 4}}),
    [](const testing::TestParamInfo<FirstStep>& info) { return info.param.name; });

// ---- A reasoner from the rules alone, slow and plain ----

// -1 empty, 0, 1; cells[row][column] from 0.
using Cells = std::vector<std::vector<int>>;

Cells cellsOf(const PuzzleGrid& grid) {
  Cells cells(grid.size, std::vector<int>(grid.size, -1));
  for (uint8_t r = 1; r <= grid.size; ++r)
    for (uint8_t c = 1; c <= grid.size; ++c)
      if (const auto d = grid.digit(c, r)) cells[r - 1][c - 1] = *d;
  return cells;
}

std::vector<int> lineOf(const Cells& cells, bool column, int index) {
  std::vector<int> line;
  for (std::size_t k = 0; k < cells.size(); ++k)
    line.push_back(column ? cells[k][index] : cells[index][k]);
  return line;
}

int& cellOf(Cells& cells, bool column, int index, int k) {
  return column ? cells[k][index] : cells[index][k];
}

bool full(const std::vector<int>& line) {
  for (int d : line)
    if (d < 0) return false;
  return true;
}

// No three equal side by side, no more than half of a digit.
bool keepsRules(const std::vector<int>& line) {
  const int n = static_cast<int>(line.size());
  int count[2] = {0, 0};
  for (int k = 0; k < n; ++k) {
    if (line[k] < 0) continue;
    ++count[line[k]];
    if (k >= 2 && line[k - 1] == line[k] && line[k - 2] == line[k]) return false;
  }
  return count[0] <= n / 2 && count[1] <= n / 2;
}

enum class Level { easy, line, equalLines };

// The digits every completion of the line agrees on (-1 where they differ); empty when none
// fits. Easy: only what one more digit in one cell would break at once.
std::optional<std::vector<int>> deduce(const Cells& cells, bool column, int index, Level level) {
  const std::vector<int> line = lineOf(cells, column, index);
  const int n = static_cast<int>(line.size());
  std::vector<int> agreed(line);
  if (level == Level::easy) {
    for (int k = 0; k < n; ++k) {
      if (line[k] >= 0) continue;
      for (int d : {0, 1}) {
        std::vector<int> tried = line;
        tried[k] = d;
        if (!keepsRules(tried)) agreed[k] = 1 - d;
      }
    }
    return agreed;
  }
  bool any = false;
  for (int pattern = 0; pattern < (1 << n); ++pattern) {
    std::vector<int> candidate(n);
    bool fits = true;
    for (int k = 0; k < n; ++k) {
      candidate[k] = pattern >> k & 1;
      fits = fits && (line[k] < 0 || line[k] == candidate[k]);
    }
    if (!fits || !keepsRules(candidate)) continue;
    bool equalsAComplete = false;
    for (int j = 0; j < n && level == Level::equalLines; ++j) {
      const std::vector<int> other = lineOf(cells, column, j);
      equalsAComplete = equalsAComplete || (j != index && full(other) && other == candidate);
    }
    if (equalsAComplete) continue;
    for (int k = 0; k < n; ++k)
      if (line[k] < 0) agreed[k] = !any ? candidate[k] : agreed[k] == candidate[k] ? agreed[k] : -1;
    any = true;
  }
  if (!any) return std::nullopt;
  return agreed;
}

// Deduces until nothing changes; false on a contradiction.
bool closeUnder(Cells& cells, Level level) {
  const int n = static_cast<int>(cells.size());
  for (bool changed = true; changed;) {
    changed = false;
    for (bool column : {false, true})
      for (int index = 0; index < n; ++index) {
        const auto agreed = deduce(cells, column, index, level);
        if (!agreed) return false;
        for (int k = 0; k < n; ++k) {
          int& cell = cellOf(cells, column, index, k);
          if ((*agreed)[k] < 0 || cell == (*agreed)[k]) continue;
          if (cell >= 0 || !keepsRules(lineOf(cells, !column, k))) return false;
          cell = (*agreed)[k];
          changed = true;
        }
      }
  }
  for (bool column : {false, true})
    for (int index = 0; index < n; ++index)
      if (!keepsRules(lineOf(cells, column, index))) return false;
  return true;
}

bool solved(const Cells& cells) {
  for (const auto& row : cells)
    if (!full(row)) return false;
  return true;
}

// Line reasoning, and when it is stuck one assumption whose closure breaks a rule.
bool solvesWithAssumptions(Cells cells) {
  while (closeUnder(cells, Level::equalLines) && !solved(cells)) {
    bool placed = false;
    for (std::size_t r = 0; r < cells.size() && !placed; ++r)
      for (std::size_t c = 0; c < cells.size() && !placed; ++c)
        for (int d : {0, 1}) {
          if (cells[r][c] >= 0 || placed) continue;
          Cells assumed = cells;
          assumed[r][c] = d;
          if (!closeUnder(assumed, Level::equalLines)) {
            cells[r][c] = 1 - d;
            placed = true;
          }
        }
    if (!placed) return false;
  }
  return solved(cells);
}

Grade slowGrade(const PuzzleGrid& puzzle) {
  const Cells start = cellsOf(puzzle);
  for (const auto& [level, grade] :
       {std::pair{Level::easy, Grade::easy}, std::pair{Level::line, Grade::medium},
        std::pair{Level::equalLines, Grade::hard}}) {
    Cells cells = start;
    if (closeUnder(cells, level) && solved(cells)) return grade;
  }
  return solvesWithAssumptions(start) ? Grade::expert : Grade::extreme;
}

// Generated puzzles of sizes 6 and 8 reach every grade; the slow reasoner must agree on each,
// and solvesWithin must say yes from that grade on and no below it.
TEST(Grader, AgreesWithASlowReasonerFromTheRules) {
  std::map<Grade, int> seen;
  for (uint8_t n : {6, 8})
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      std::vector<PuzzleGrid> puzzles = {*generateUnique(n, seed)};
      for (const Grade grade : {Grade::easy, Grade::medium, Grade::hard, Grade::expert})
        if (auto graded = generateGraded(n, seed, grade)) puzzles.push_back(*graded);
      // Extreme ones take many attempts; two seeds at size 8 find some.
      if (n == 8 && seed <= 2)
        if (auto graded = generateGraded(n, seed, Grade::extreme)) puzzles.push_back(*graded);
      for (const PuzzleGrid& puzzle : puzzles) {
        const Grade grade = ratePuzzle(puzzle, solutionOf(puzzle)).grade;
        ++seen[grade];
        EXPECT_EQ(gradeName(grade), gradeName(slowGrade(puzzle))) << puzzleText(puzzle);
        for (const Grade within : {Grade::easy, Grade::medium, Grade::hard, Grade::expert})
          EXPECT_EQ(solvesWithin(puzzle, within), within >= grade) << gradeName(within) << "\n"
                                                                   << puzzleText(puzzle);
      }
    }
  for (const Grade grade : grades) EXPECT_GT(seen[grade], 0) << gradeName(grade);
}

// Every 4 x 4 puzzle with one solution, graded: the grades found are exactly those gradeExists
// gives the size. Every solution and every set of its cells as givens: 72 x 65,536 puzzles.
TEST(Grader, FourByFourHasExactlyTheGradesThatExistAtItsSize) {
  constexpr uint8_t n = 4;
  std::vector<PuzzleGrid> solutions;
  for (unsigned digits = 0; digits < (1u << (n * n)); ++digits) {
    PuzzleGrid full;
    full.size = n;
    for (uint8_t r = 0; r < n; ++r)
      full.rowLines[r] = TLine{static_cast<uint16_t>(digits >> (n * r) & 0xF), 0xF};
    if (countSolutions(full, 1).count == 1) solutions.push_back(full);
  }
  ASSERT_EQ(solutions.size(), 72u);
  std::map<Grade, long> found;
  for (const PuzzleGrid& solution : solutions)
    for (unsigned givens = 0; givens < (1u << (n * n)); ++givens) {
      PuzzleGrid puzzle;
      puzzle.size = n;
      for (uint8_t r = 0; r < n; ++r) {
        const auto filled = static_cast<uint16_t>(givens >> (n * r) & 0xF);
        puzzle.rowLines[r] =
            TLine{static_cast<uint16_t>(solution.rowLines[r].ones & filled), filled};
      }
      if (countSolutions(puzzle, 2).count == 1) ++found[ratePuzzle(puzzle, solution).grade];
    }
  for (const Grade grade : grades)
    EXPECT_EQ(found.contains(grade), gradeExists(n, grade)) << gradeName(grade);
}

// From 6 x 6 up every grade exists: the generator makes one of each at every size.
TEST(Grader, EveryGradeExistsFromSixBySixUp) {
  for (uint8_t n = 6; n <= maxGameSize; n += 2)
    for (const Grade grade : grades) {
      EXPECT_TRUE(gradeExists(n, grade));
      // Extreme 6 x 6 puzzles are rare: the first seed that finds one.
      const uint64_t seed = n == 6 && grade == Grade::extreme ? 34 : 1;
      const std::optional<PuzzleGrid> made = generateGraded(n, seed, grade);
      ASSERT_TRUE(made.has_value()) << int(n) << " " << gradeName(grade);
      EXPECT_EQ(ratePuzzle(*made, solutionOf(*made)).grade, grade) << int(n);
    }
}

TEST(Grader, TraceFollowsTheSolutionAndAddsUp) {
  const PuzzleGrid puzzle = *generateUnique(10, 7);
  const PuzzleGrid solution = solutionOf(puzzle);
  const Rating rating = ratePuzzle(puzzle, solution, true);
  int placed = 0;
  std::array<int, reasonCount> byReason{};
  Grade hardest = Grade::easy;
  PuzzleGrid replayed = puzzle;
  for (const GradeStep& step : rating.steps) {
    EXPECT_FALSE(replayed.digit(step.column, step.row).has_value()) << "placed twice";
    EXPECT_EQ(solution.digit(step.column, step.row), step.digit);
    EXPECT_EQ(step.line == 0, step.reason == Reason::search);
    replayed.set(step.column, step.row, step.digit);
    ++byReason[static_cast<int>(step.reason)];
    hardest = std::max(hardest, gradeOf(step.reason));
    ++placed;
  }
  EXPECT_EQ(replayed, solution);
  EXPECT_EQ(placed, 100 - puzzle.filledCount());
  EXPECT_EQ(byReason, rating.placed);
  EXPECT_EQ(hardest, rating.grade);
  EXPECT_EQ(ratePuzzle(puzzle, solution).placed, rating.placed);  // the trace changes nothing
}

TEST(Grader, NamesEveryGradeAndReadsThemBack) {
  for (const Grade grade : grades) EXPECT_EQ(gradeNamed(gradeName(grade)), grade);
  EXPECT_FALSE(gradeNamed("impossible").has_value());
  EXPECT_EQ(gradeOf(Reason::count), Grade::easy);
  EXPECT_EQ(gradeOf(Reason::search), Grade::extreme);
}

// ---- The public corpus against its source's difficulty 1 to 5 ----

// manifest.tsv: size, index, ..., info ("difficulty=D") in the seventh column.
std::map<std::pair<int, int>, int> corpusDifficulties() {
  std::map<std::pair<int, int>, int> difficulty;
  std::ifstream file(std::string(KWADRIX_CORPUS_DIR) + "/manifest.tsv");
  std::string line;
  std::getline(file, line);  // the header
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::vector<std::string> columns;
    for (std::string field; std::getline(fields, field, '\t');) columns.push_back(field);
    constexpr std::string_view key = "difficulty=";
    if (columns.size() > 6 && columns[6].starts_with(key))
      difficulty[{std::stoi(columns[0]), std::stoi(columns[1])}] =
          std::stoi(columns[6].substr(key.size()));
  }
  return difficulty;
}

// Ours may disagree with theirs puzzle by puzzle, but a harder level of theirs must be harder
// on average by ours too.
TEST(GraderOnTheCorpus, RisesWithItsSourcesDifficulty) {
  const auto difficulty = corpusDifficulties();
  if (difficulty.empty()) GTEST_SKIP() << "the public corpus is not beside the repository";
  std::map<int, std::pair<int, int>> sumAndCount;  // by their difficulty
  for (int size : {6, 8, 10, 12, 14}) {
    const std::string name = (size < 10 ? "puzzles_0" : "puzzles_") + std::to_string(size);
    const auto puzzles = corpusPuzzles(name + ".txt");
    ASSERT_TRUE(puzzles.has_value());
    for (std::size_t i = 0; i < puzzles->size(); ++i) {
      const auto found = difficulty.find({size, static_cast<int>(i)});
      if (found == difficulty.end()) continue;
      const PuzzleGrid& puzzle = (*puzzles)[i];
      auto& [sum, count] = sumAndCount[found->second];
      sum += static_cast<int>(ratePuzzle(puzzle, solutionOf(puzzle)).grade);
      ++count;
    }
  }
  ASSERT_EQ(sumAndCount.size(), 5u);
  double previous = 0;
  for (const auto& [level, sumCount] : sumAndCount) {
    const double mean = double(sumCount.first) / sumCount.second;
    EXPECT_GT(mean, previous) << "their difficulty " << level;
    previous = mean;
  }
}

}  // namespace
