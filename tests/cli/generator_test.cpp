// The generator at every size with fixed seeds: one solution, no given that could go, the same
// puzzle again for the same seed; and puzzles that the window's hint requests solve alone.
#include "generator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli_fixtures.h"
#include "line_search.h"
#include "text_form.h"
#include "window_session.h"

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
    const PuzzleGrid puzzle = generateUnique(n, seed);
    ASSERT_EQ(puzzle.size, n);
    EXPECT_EQ(countSolutions(puzzle).count, 1) << puzzleText(puzzle);
    expectLocallyMinimal(puzzle);
    EXPECT_EQ(generateUnique(n, seed), puzzle) << "seed " << seed;
  }
  EXPECT_FALSE(generateUnique(n, 1) == generateUnique(n, 2));
}

TEST_P(GeneratorAtSize, HintsOnlyPuzzlesAreSolvedByTheWindowsHintRequests) {
  const auto n = static_cast<uint8_t>(GetParam());
  WindowSession generating;
  for (uint64_t seed : {1u, 2u, 977u}) {
    const PuzzleGrid puzzle = generateHintsOnly(n, seed, generating);
    EXPECT_EQ(countSolutions(puzzle).count, 1) << puzzleText(puzzle);

    // A fresh window, the puzzle's givens, and nothing but hint requests.
    WindowSession window;
    window.playGivens(puzzle);
    const WindowSession::HintRun run = window.hintsUntilStuck();
    EXPECT_TRUE(boardSolved()) << run.lastMessage << "\n" << puzzleText(puzzle);
    EXPECT_TRUE(run.lastMessage.starts_with("Puzzel opgelost. Hints: ")) << run.lastMessage;
    EXPECT_EQ(run.cellsPlaced, n * n - puzzle.filledCount());
    EXPECT_EQ(generateHintsOnly(n, seed, generating), puzzle) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(EverySize, GeneratorAtSize, testing::Values(4, 6, 8, 10, 12, 14),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Size" + std::to_string(info.param);
                         });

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
    EXPECT_EQ(puzzles[i], generateUnique(14, i + 1)) << "seed " << i + 1;
    EXPECT_EQ(countSolutions(puzzles[i]).count, 1);
  }
  expectLocallyMinimal(puzzles.front());
}

}  // namespace
