// Engine benchmarks at size 14: the rule check, one full hint search, the line table.
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/binp_unit.h"

namespace {

// Part of a valid 14 x 14 solution: no rule is broken, many lines are open.
constexpr std::string_view benchBoard[maxGameSize] = {
    "10.01....0.1..", "10..1..0...0..", "...1.0.1.01..1", "..0.00....110.", ".....1.101001.",
    "1.....010..10.", "..0.....1....0", ".1.11..1......", ".0.0.1..11..0.", "01.1.1001....1",
    "..1..0...1....", "1.00.0.1.0.1..", "001....0....1.", "...10011...1.."};

TGame loadBenchBoard() {
  TGame game;
  game.setGameSize(maxGameSize);
  for (uint8_t r = 1; r <= maxGameSize; ++r)
    for (uint8_t c = 1; c <= maxGameSize; ++c) {
      const char ch = benchBoard[r - 1][c - 1];
      if (ch != '.') game.board[c][r] = TCell{ckGiven, uint8_t(ch == '1'), 0, 0};
    }
  game.rebuildLines();
  return game;
}

void BM_checkBoard(benchmark::State& state) {
  const TGame game = loadBenchBoard();
  for (auto _ : state) {
    TCheckResult result{};
    benchmark::DoNotOptimize(game.checkBoard(result));
    benchmark::DoNotOptimize(game.boardComplete());
  }
}
BENCHMARK(BM_checkBoard);

// Every line through patternHint, rows then columns, then the twins both ways: the most a single
// hint request can ask of the engine.
void BM_fullHintSearch(benchmark::State& state) {
  const TGame game = loadBenchBoard();
  for (auto _ : state) {
    THint hint{};
    for (char dir : {dirRows, dirCols})
      for (uint8_t line = 1; line <= game.gameSize; ++line) {
        game.patternHint(dir, line, hint);
        benchmark::DoNotOptimize(hint);
      }
    for (char dir : {dirRows, dirCols}) {
      game.twinHint(dir, hint);
      benchmark::DoNotOptimize(hint);
    }
  }
}
BENCHMARK(BM_fullHintSearch);

void BM_buildLineTable(benchmark::State& state) {
  TGame game;
  game.gameSize = maxGameSize;
  for (auto _ : state) {
    game.buildLineTable();
    benchmark::DoNotOptimize(game.lineCount);
  }
}
BENCHMARK(BM_buildLineTable);

}  // namespace

BENCHMARK_MAIN();
