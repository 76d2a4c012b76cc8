// The generator at every size with fixed seeds: one solution, no given that could go, the same
// puzzle again for the same seed; and the hints-only removal around the test it is given (the
// window's own hint requests are tried with the command line's tests).
#include "solver/generator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "solver/grader.h"
#include "solver/line_search.h"
#include "solver/text_form.h"

namespace {

class GeneratorAtSize : public testing::TestWithParam<int> {};

// Every given is needed: without it a second solution appears.
void expectLocallyMinimal(const PuzzleGrid& puzzle) {
  for (uint8_t r = 1; r <= puzzle.size; ++r)
    for (uint8_t c = 1; c <= puzzle.size; ++c) {
      if (!puzzle.digit(c, r)) continue;
      PuzzleGrid thinner = puzzle;
      thinner.set(c, r, std::nullopt);
      EXPECT_EQ(countSolutions(thinner).count, 2)
          << "the given at column " << int(c) << ", row " << int(r) << " could go\n"
          << puzzleText(puzzle);
    }
}

TEST_P(GeneratorAtSize, GivesOneSolutionAndNoGivenCouldGo) {
  const auto n = static_cast<uint8_t>(GetParam());
  for (uint64_t seed : {1u, 2u, 977u}) {
    const PuzzleGrid puzzle = *generateUnique(n, seed);
    ASSERT_EQ(puzzle.size, n);
    EXPECT_EQ(countSolutions(puzzle).count, 1) << puzzleText(puzzle);
    expectLocallyMinimal(puzzle);
    EXPECT_EQ(*generateUnique(n, seed), puzzle) << "seed " << seed;
  }
  EXPECT_FALSE(*generateUnique(n, 1) == *generateUnique(n, 2));
}

bool propagationCompletes(const PuzzleGrid& grid) {
  const std::optional<PuzzleGrid> placed = propagateLines(grid);
  return placed && placed->filledCount() == grid.size * grid.size;
}

// The hints test is asked only about grids that the line propagation completes, so with a test
// that accepts those, no given is left that propagation could do without; with one that refuses
// everything, each cell is asked about once and the solution stays whole.
TEST_P(GeneratorAtSize, HintsOnlyAsksItsTestOnlyWherePropagationCompletes) {
  const auto n = static_cast<uint8_t>(GetParam());
  int asked = 0;
  const PuzzleGrid puzzle = *generateHintsOnly(n, 977, [&asked](const PuzzleGrid& grid) {
    ++asked;
    EXPECT_TRUE(propagationCompletes(grid)) << puzzleText(grid);
    return true;
  });
  EXPECT_GT(asked, 0);
  EXPECT_LT(puzzle.filledCount(), n * n);
  EXPECT_EQ(countSolutions(puzzle).count, 1) << puzzleText(puzzle);
  for (uint8_t r = 1; r <= n; ++r)
    for (uint8_t c = 1; c <= n; ++c) {
      if (!puzzle.digit(c, r)) continue;
      PuzzleGrid thinner = puzzle;
      thinner.set(c, r, std::nullopt);
      EXPECT_FALSE(propagationCompletes(thinner))
          << "the given at column " << int(c) << ", row " << int(r) << " could go\n"
          << puzzleText(puzzle);
    }

  asked = 0;
  const PuzzleGrid whole = *generateHintsOnly(n, 977, [&asked](const PuzzleGrid&) {
    ++asked;
    return false;
  });
  EXPECT_EQ(asked, n * n);
  EXPECT_EQ(whole.filledCount(), n * n);
  EXPECT_EQ(countSolutions(whole).count, 1);
}

INSTANTIATE_TEST_SUITE_P(EverySize, GeneratorAtSize, testing::Values(4, 6, 8, 10, 12, 14),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Size" + std::to_string(info.param);
                         });

// Seeds whose first filling of the grid runs into a search without end: 809 held up a batch
// of hard puzzles, 1570 and 1576 every grade. Each now gives its puzzle, and the same one twice.
TEST(GeneratorTails, SeedsWhoseFirstFillingNeverEndsGiveTheirPuzzleEveryTime) {
  for (const uint64_t seed : {809u, 1570u, 1576u}) {
    const std::optional<PuzzleGrid> hard = generateGraded(14, seed, Grade::hard);
    ASSERT_TRUE(hard.has_value()) << "seed " << seed;
    EXPECT_EQ(countSolutions(*hard).count, 1);
    EXPECT_TRUE(solvesWithin(*hard, Grade::hard));
    EXPECT_FALSE(solvesWithin(*hard, Grade::medium));
    EXPECT_EQ(generateGraded(14, seed, Grade::hard), hard) << "seed " << seed;

    const std::optional<PuzzleGrid> any = generateUnique(14, seed);
    ASSERT_TRUE(any.has_value()) << "seed " << seed;
    EXPECT_EQ(countSolutions(*any).count, 1);
    EXPECT_EQ(generateUnique(14, seed), any) << "seed " << seed;
  }
}

// The stop request ends every kind of generation with nothing, however far it has got.
TEST(GeneratorTails, AStopRequestEndsGenerationWithNothing) {
  for (const int askedBeforeStop : {0, 1, 5, 40}) {
    int asked = 0;
    const StopAsked stop = [&asked, askedBeforeStop] { return asked++ >= askedBeforeStop; };
    EXPECT_FALSE(generateUnique(14, 1570, stop).has_value()) << askedBeforeStop;
    asked = 0;
    EXPECT_FALSE(generateGraded(14, 1, Grade::extreme, stop).has_value()) << askedBeforeStop;
    asked = 0;
    EXPECT_FALSE(generateHintsOnly(
                     14, 1, [](const PuzzleGrid&) { return true; }, stop)
                     .has_value())
        << askedBeforeStop;
  }
}

// The committed benchmark set is what it claims to be.
TEST(GeneratorBenchData, MinimalPuzzlesHaveOneSolutionAndNoGivenCouldGo) {
  std::ifstream file(KWADRIX_BENCH_DATA "/minimal_14.txt");
  ASSERT_TRUE(file) << "bench/data/minimal_14.txt is missing";
  std::ostringstream text;
  text << file.rdbuf();
  const auto parsed = parsePuzzleList(text.str());
  ASSERT_TRUE(std::holds_alternative<std::vector<PuzzleGrid>>(parsed));
  const auto& puzzles = std::get<std::vector<PuzzleGrid>>(parsed);
  ASSERT_EQ(puzzles.size(), 50u);
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    EXPECT_EQ(puzzles[i], *generateUnique(14, i + 1)) << "seed " << i + 1;
    EXPECT_EQ(countSolutions(puzzles[i]).count, 1);
  }
  expectLocallyMinimal(puzzles.front());
}

}  // namespace

// A made puzzle's name is read back only in the one spelling it is written in, so that a batch
// takes no other file for one of its own.
TEST(MadePuzzleNames, ReadBackOnlyAsWritten) {
  const MadeName made{14, Grade::extreme, 18446744073709551615u};
  EXPECT_EQ(madePuzzleName(made), "14x14_extreme_18446744073709551615");
  EXPECT_EQ(readMadePuzzleName(madePuzzleName(made)), made);
  for (const char* other :
       {"6x6_hard_042", "6x6_hard_+42", "6x6_hard_", "6x6_tough_42", "6x8_hard_42", "06x06_hard_42",
        "6x6hard_42", "6x6_hard_42_1", "6x6_hard_18446744073709551616", "x_hard_42", ""})
    EXPECT_EQ(readMadePuzzleName(other), std::nullopt) << other;
}
