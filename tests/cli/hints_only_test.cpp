// generate --hints-only at every size with fixed seeds: the window's own hint requests, in a
// fresh window, solve the puzzle from its givens alone, and the same seed gives it again.
#include <gtest/gtest.h>

#include "cli/window_session.h"
#include "solver/generator.h"
#include "solver/line_search.h"
#include "solver/text_form.h"

namespace {

class GeneratorAtSize : public testing::TestWithParam<int> {};

TEST_P(GeneratorAtSize, HintsOnlyPuzzlesAreSolvedByTheWindowsHintRequests) {
  const auto n = static_cast<uint8_t>(GetParam());
  WindowSession generating;
  const auto solvedByHints = [&generating](const PuzzleGrid& grid) {
    return hintsSolve(grid, generating);
  };
  for (uint64_t seed : {1u, 2u, 977u}) {
    const PuzzleGrid puzzle = *generateHintsOnly(n, seed, solvedByHints);
    EXPECT_EQ(countSolutions(puzzle).count, 1) << puzzleText(puzzle);

    // A fresh window, the puzzle's givens, and nothing but hint requests.
    WindowSession window;
    window.playGivens(puzzle);
    const WindowSession::HintRun run = window.hintsUntilStuck();
    EXPECT_TRUE(boardSolved(window.game())) << run.lastMessage << "\n" << puzzleText(puzzle);
    EXPECT_TRUE(run.lastMessage.starts_with("Puzzel opgelost. Hints: ")) << run.lastMessage;
    EXPECT_EQ(run.cellsPlaced, n * n - puzzle.filledCount());
    EXPECT_EQ(*generateHintsOnly(n, seed, solvedByHints), puzzle) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(EverySize, GeneratorAtSize, testing::Values(4, 6, 8, 10, 12, 14),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Size" + std::to_string(info.param);
                         });

}  // namespace
