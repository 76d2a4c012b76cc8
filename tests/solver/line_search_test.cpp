// The exhaustive search against a list of every valid grid of the small sizes, and against the
// public corpus with its known solutions.
#include "solver/line_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "solver/text_form.h"
#include "tests/solver/solver_fixtures.h"

namespace {

// ---- Every valid grid of a small size, found without the search under test ----

bool lineKeepsRules(uint16_t ones, uint16_t filled, int n) {
  // No digit equals -1, so the first cell, and the first one after a gap, starts a run of 1.
  int zeros = 0, onesCount = 0, run = 0, last = -1;
  for (int k = 0; k < n; ++k) {
    if ((filled >> k & 1) == 0) {
      // An empty cell breaks the run, so 1 1 . 1 passes here. The line may be partly filled, and
      // what the gap will hold is not known yet.
      run = 0;
      last = -1;
      continue;
    }
    const int digit = ones >> k & 1;
    run = digit == last ? run + 1 : 1;
    last = digit;
    (digit ? onesCount : zeros)++;
    if (run > 2) return false;
  }
  // Neither digit may take more than half the cells. With n 6 a fourth one fails, and in a full
  // line two counts of at most 3 that add up to 6 must both be 3, so the same test serves partial
  // and complete lines.
  return zeros <= n / 2 && onesCount <= n / 2;
}

// Depth-first listing: rowsSoFar holds the rows placed above, and each call tries every pattern
// for the next one, checks it and calls itself for the row below. Bit c of a row is the digit in
// column c. The call leaves rowsSoFar as it found it, and grids only grows.
void addRows(int n, std::vector<uint16_t>& rowsSoFar, std::vector<PuzzleGrid>& grids) {
  const auto full = static_cast<uint16_t>((1u << n) - 1);
  const int r = static_cast<int>(rowsSoFar.size());
  if (r == n) {
    // Equal columns are looked for only in a complete grid, because two columns may share their
    // first cells and still differ lower down. The set keeps one copy of each, so fewer than n
    // entries means a repeat. Equal rows were already refused as each row was added.
    std::set<uint16_t> columns;
    for (int c = 0; c < n; ++c) {
      uint16_t column = 0;
      // Turns the grid on its side: bit c of row k becomes bit k of column c.
      for (int k = 0; k < n; ++k) column |= static_cast<uint16_t>((rowsSoFar[k] >> c & 1) << k);
      columns.insert(column);
    }
    if (columns.size() != static_cast<std::size_t>(n)) return;  // two equal columns
    PuzzleGrid grid;
    grid.size = static_cast<uint8_t>(n);
    for (int k = 0; k < n; ++k) grid.rowLines[k] = TLine{rowsSoFar[k], full};
    grids.push_back(grid);
    return;
  }
  for (uint32_t p = 0; p <= full; ++p) {
    const auto row = static_cast<uint16_t>(p);
    if (!lineKeepsRules(row, full, n)) continue;
    if (std::find(rowsSoFar.begin(), rowsSoFar.end(), row) != rowsSoFar.end()) continue;
    rowsSoFar.push_back(row);
    bool columnsKeep = true;
    // r is the index of the row just added, so the columns now have r + 1 filled cells: with r 2
    // the mask is binary 111. The cells below count as empty in the check.
    const auto filled = static_cast<uint16_t>((1u << (r + 1)) - 1);
    for (int c = 0; c < n && columnsKeep; ++c) {
      uint16_t column = 0;
      for (int k = 0; k <= r; ++k) column |= static_cast<uint16_t>((rowsSoFar[k] >> c & 1) << k);
      columnsKeep = lineKeepsRules(column, filled, n);
    }
    // Going deeper only while every column still keeps the rules cuts off a bad start early,
    // instead of trying all the rows beneath it.
    if (columnsKeep) addRows(n, rowsSoFar, grids);
    // The next pattern must be tried on the same rows above, so the row goes whether or not it led
    // to a grid.
    rowsSoFar.pop_back();
  }
}

std::vector<PuzzleGrid> everyValidGrid(int n) {
  std::vector<PuzzleGrid> grids;
  std::vector<uint16_t> rows;
  addRows(n, rows, grids);
  return grids;
}

// The exclusive or marks the cells whose digits differ, and the filled mask drops those that
// givens leaves empty. Solution ones 0110 against givens ones 0010, filled 0011, differ only in
// bit 2, which is not given, so the row agrees. The filled mask of solution is not looked at.
bool completes(const PuzzleGrid& solution, const PuzzleGrid& givens) {
  for (uint8_t r = 0; r < givens.size; ++r) {
    const TLine& g = givens.rowLines[r];
    if (((solution.rowLines[r].ones ^ g.ones) & g.filled) != 0) return false;
  }
  return true;
}

// Checks the listing itself, since the comparison with the search below is worth no more than the
// list it is compared with.
TEST(LineSearch, SmallSizesHaveTheKnownNumberOfGrids) {
  EXPECT_EQ(everyValidGrid(4).size(), 72u);
  EXPECT_EQ(everyValidGrid(6).size(), 4140u);
}

// Random givens, some from a grid and some not, counted both ways: the search must agree on
// none, one or several, return real and different solutions, and place only cells that every
// solution shares.
TEST(LineSearch, AgreesWithEveryGridListedAtSizesFourAndSix) {
  // A fixed seed, with plain remainders of its numbers, repeats the same givens in every run, so a
  // failure can be reproduced.
  std::mt19937_64 rng(20261217);
  for (int n : {4, 6}) {
    const std::vector<PuzzleGrid> grids = everyValidGrid(n);
    for (int trial = 0; trial < 400; ++trial) {
      PuzzleGrid givens;
      givens.size = static_cast<uint8_t>(n);
      const PuzzleGrid& source = grids[rng() % grids.size()];
      // Two trials in three copy digits from a valid grid and so have at least one solution. The
      // third takes random digits, which often contradict each other.
      const bool fromGrid = trial % 3 != 0;
      // Between 2 and 5, so from about half of the cells down to a fifth are given, which brings
      // up both single and multiple solutions.
      const int keepOneIn = 2 + static_cast<int>(rng() % 4);
      for (uint8_t r = 1; r <= n; ++r)
        for (uint8_t c = 1; c <= n; ++c)
          if (rng() % keepOneIn == 0)
            givens.set(c, r, fromGrid ? *source.digit(c, r) : static_cast<uint8_t>(rng() % 2));

      std::vector<const PuzzleGrid*> matching;
      for (const PuzzleGrid& grid : grids)
        if (completes(grid, givens)) matching.push_back(&grid);
      const SolutionCount found = countSolutions(givens);
      const std::string text = puzzleText(givens);
      // The search reports at most two solutions, so a list of 0, 1 or 40 matching grids has to
      // come back as 0, 1 or 2.
      ASSERT_EQ(found.count, std::min<std::size_t>(matching.size(), 2)) << text;
      for (uint8_t k = 0; k < found.count; ++k)
        EXPECT_NE(std::find_if(matching.begin(), matching.end(),
                               [&](const PuzzleGrid* g) { return *g == found.solutions[k]; }),
                  matching.end())
            << text;
      // The loop above would also pass if the same grid were returned twice.
      if (found.count == 2) {
        EXPECT_FALSE(found.solutions[0] == found.solutions[1]);
      }

      const std::optional<PuzzleGrid> placed = propagateLines(givens);
      // A cell placed by line deductions must hold in every matching grid, or a solution would be
      // lost. When nothing matches, either outcome is accepted, since a contradiction need not
      // show up in single lines.
      if (!matching.empty()) {
        ASSERT_TRUE(placed.has_value()) << text;
        for (const PuzzleGrid* grid : matching) EXPECT_TRUE(completes(*grid, *placed)) << text;
      }
    }
  }
}

TEST(LineSearch, RandomSolutionCompletesTheGivensAndFollowsItsSeed) {
  const PuzzleGrid givens = gridOf({"1.....", "......", "..0...", "......", "....1.", "......"});
  std::mt19937_64 first(5), second(5);
  const SolutionCount a = randomSolution(givens, first);
  const SolutionCount b = randomSolution(givens, second);
  ASSERT_EQ(a.count, 1);
  ASSERT_EQ(b.count, 1);
  EXPECT_EQ(a.solutions[0], b.solutions[0]);
  EXPECT_TRUE(completes(a.solutions[0], givens));
  // The count for a complete grid is 1 only if it keeps the rules, so this checks the random
  // solution as a whole and not just against its givens.
  EXPECT_EQ(countSolutions(a.solutions[0]).count, 1);

  // Both rows can only be 1 0 0 1, and two rows may not be equal.
  const PuzzleGrid impossible = gridOf({"1..1", "1..1", "....", "...."});
  std::mt19937_64 rng(1);
  EXPECT_EQ(countSolutions(gridOf({"111.", "....", "....", "...."})).count, 0);
  EXPECT_EQ(countSolutions(impossible).count, 0);
  const SolutionCount none = randomSolution(impossible, rng);
  EXPECT_EQ(none.count, 0);
  // A count of 0 could also come from a search that was cut short; finished says that there was
  // nothing left to try.
  EXPECT_EQ(none.end, SearchEnd::finished);
}

// Filling an empty 14 x 14 grid from seed 1570 runs into a part of the search without
// solutions that takes minutes to leave: the fixture for a search that must be cut short.
constexpr uint64_t longFillSeed = 1570;

TEST(LineSearch, ABudgetEndsTheSearchAtTheSameBranchEveryTime) {
  PuzzleGrid empty;
  empty.size = maxGameSize;
  for (const uint64_t budget : {1u, 200u, 5000u}) {
    // A new generator for each budget, so that all three runs set out on the same path.
    std::mt19937_64 rng(longFillSeed);
    const SolutionCount cut = randomSolution(empty, rng, {budget, nullptr});
    EXPECT_EQ(cut.count, 0) << budget;
    EXPECT_EQ(cut.end, SearchEnd::overBudget) << budget;
    // Exactly the budget, so the search neither stops early nor takes one branch more.
    EXPECT_EQ(cut.nodes, budget);
  }
  // A search that ends within its budget ends as it would without one.
  std::mt19937_64 free(1), limited(1);
  const SolutionCount unlimited = randomSolution(empty, free);
  // Gets just as many branches as the free run used, which is the edge case: spending the whole
  // budget on the last branch still counts as finished.
  const SolutionCount within = randomSolution(empty, limited, {unlimited.nodes, nullptr});
  ASSERT_EQ(unlimited.count, 1);
  EXPECT_EQ(within.end, SearchEnd::finished);
  EXPECT_EQ(within.solutions[0], unlimited.solutions[0]);
}

TEST(LineSearch, AStopRequestIsAskedEveryFewBranchesAndEndsTheSearch) {
  PuzzleGrid empty;
  empty.size = maxGameSize;
  int asked = 0;
  // Says yes on its third call only. The count of 3 checked below thus also shows that the search
  // does not ask again after a yes.
  const StopAsked stopAtThird = [&asked] { return ++asked == 3; };
  std::mt19937_64 rng(longFillSeed);
  // The largest possible budget, so that only the stop request can end this search.
  const SolutionCount stopped = randomSolution(empty, rng, {UINT64_MAX, &stopAtThird});
  EXPECT_EQ(stopped.end, SearchEnd::stopped);
  EXPECT_EQ(stopped.count, 0);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(stopped.nodes, 3 * stopCheckNodes);

  // The exhaustive count takes the same limits.
  const PuzzleGrid sparse = gridOf({"1.....", "......", "......", "......", "......", "......"});
  const SolutionCount counted = countSolutions(sparse, 2, {0, nullptr});
  EXPECT_EQ(counted.end, SearchEnd::overBudget);
}

TEST(LineSearch, FindsTheOneSolutionOfEveryPublicPuzzle) {
  for (const char* size : {"06", "08", "10", "12", "14"}) {
    const auto puzzles = corpusPuzzles(std::string("puzzles_") + size + ".txt");
    const auto solutions = corpusPuzzles(std::string("solutions_") + size + ".txt");
    // A file that does not parse also comes back as nothing, but its failure is recorded by then,
    // so the test still fails rather than being skipped.
    if (!puzzles || !solutions) GTEST_SKIP() << "the public corpus is not beside the repository";
    // Puzzle i belongs to solution i, so the lists must be equally long before one index is used
    // for both.
    ASSERT_EQ(puzzles->size(), solutions->size());
    for (std::size_t i = 0; i < puzzles->size(); ++i) {
      const SolutionCount found = countSolutions((*puzzles)[i]);
      ASSERT_EQ(found.count, 1) << "size " << size << " puzzle " << i;
      EXPECT_EQ(found.solutions[0], (*solutions)[i]) << "size " << size << " puzzle " << i;
    }
  }
}

TEST(LineSearch, FindsTwoDifferentSolutionsOfThePublicMultiSolutionPuzzles) {
  const auto puzzles = corpusPuzzles("multi_solution.txt");
  if (!puzzles) GTEST_SKIP() << "the public corpus is not beside the repository";
  ASSERT_EQ(puzzles->size(), 2u);
  for (const PuzzleGrid& puzzle : *puzzles) {
    const SolutionCount found = countSolutions(puzzle);
    ASSERT_EQ(found.count, 2);
    EXPECT_FALSE(found.solutions[0] == found.solutions[1]);
    for (const PuzzleGrid& solution : found.solutions) {
      EXPECT_TRUE(completes(solution, puzzle));
      EXPECT_EQ(countSolutions(solution).count, 1);  // a complete grid that keeps the rules
    }
  }
}

}  // namespace
