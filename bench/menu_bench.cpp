// The window's menu on the window logic (headless port): a new 14 x 14 puzzle of each grade from
// the request to the givens on the board, and a solution count of the board's givens.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "frontends/headless/headless_port.h"
#include "ui/Unit1.h"
#include "ui/door.h"
#include "ui/layout.h"
#include "ui/puzzle_menu.h"

namespace {

struct Window {
  HeadlessPort port;
  TForm1 form{port};
  Window() {
    createWindow(form);
    chooseSizeRow(form, sizeRow(maxGameSize));
  }
};

// Each iteration deals a puzzle of another seed; the median and the slowest over them count.
void BM_newPuzzleOnTheBoard(benchmark::State& state) {
  const auto item = static_cast<TMenuItem>(state.range(0));
  Window window;
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    chooseMenuItem(window.form, item);
    millis.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    window.port.board.calls.clear();  // the recorded drawing is no part of the work
  }
  std::sort(millis.begin(), millis.end());
  state.counters["median_ms"] = millis[millis.size() / 2];
  state.counters["max_ms"] = millis.back();
}
BENCHMARK(BM_newPuzzleOnTheBoard)
    ->ArgName("grade")
    ->Arg(static_cast<int>(TMenuItem::NewEasy))
    ->Arg(static_cast<int>(TMenuItem::NewMedium))
    ->Arg(static_cast<int>(TMenuItem::NewHard))
    ->Arg(static_cast<int>(TMenuItem::NewExpert))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(31);

void BM_countSolutionsOfANewPuzzle(benchmark::State& state) {
  Window window;
  chooseMenuItem(window.form, TMenuItem::NewExpert);
  for (auto _ : state) {
    chooseMenuItem(window.form, TMenuItem::CountSolutions);
    benchmark::DoNotOptimize(window.form.msglabel.Caption());
  }
}
BENCHMARK(BM_countSolutionsOfANewPuzzle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
