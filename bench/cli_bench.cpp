// cli_bench: kwadrix-cli's exhaustive search against a cell-by-cell backtracker on the public
// corpus and on our locally minimal 14 x 14 puzzles, the grader, the generator at each grade,
// a batch on one thread against all of them, and one hint request through the window's logic.
// Per-puzzle figures are the best of the runs, so that the noise of a shared machine falls away;
// the table at the end compares the approaches of this one run.
//
// The public corpus is read in place from ../shared/corpus beside the repository (or from
// $KWADRIX_CORPUS); without it those benchmarks are skipped with a message.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/cell_search.h"
#include "cli/commands.h"
#include "cli/puzzle_batch.h"
#include "cli/window_session.h"
#include "solver/generator.h"
#include "solver/grader.h"
#include "solver/line_search.h"
#include "solver/text_form.h"

namespace {

// Past this many cells tried, a cell search gives up on a puzzle; that puzzle then counts as
// taking at least the time spent. The plain backtracker needs minutes for some puzzles.
constexpr uint64_t cellNodeBudget = 2'000'000;
constexpr int generatorSeeds = 20;

std::string corpusDir() {
  if (const char* dir = std::getenv("KWADRIX_CORPUS")) return dir;
  return KWADRIX_CORPUS_DIR;
}

struct PuzzleSet {
  std::vector<PuzzleGrid> puzzles;
  std::string problem;  // why it is empty
};

PuzzleSet loadSet(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {{}, "not found: " + path};
  std::ostringstream text;
  text << file.rdbuf();
  auto parsed = parsePuzzleList(text.str());
  if (const auto* error = std::get_if<TextError>(&parsed))
    return {{}, path + ":" + std::to_string(error->line) + ": " + error->message};
  return {std::get<std::vector<PuzzleGrid>>(parsed), ""};
}

const PuzzleSet& publicSet() {
  static const PuzzleSet set = loadSet(corpusDir() + "/puzzles_14.txt");
  return set;
}

const PuzzleSet& minimalSet() {
  static const PuzzleSet set = loadSet(std::string(KWADRIX_BENCH_DATA) + "/minimal_14.txt");
  return set;
}

// ---- Figures kept for the closing table ----

struct Figures {
  double median = 0, max = 0;  // seconds
  int gaveUp = 0;
  double mean = 0;  // seconds; a command over the whole set has only this
};
std::map<std::string, std::map<std::string, Figures>> figuresBySet;  // set, approach

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

using Clock = std::chrono::steady_clock;

// One timed run of count; it answers false when it gave up.
using Counting = std::function<bool(const PuzzleGrid&, uint8_t& count)>;

void countSet(benchmark::State& state, const PuzzleSet& set, const std::string& setName,
              const std::string& approach, const Counting& count) {
  if (set.puzzles.empty()) {
    state.SkipWithError(("no puzzles, " + set.problem).c_str());
    return;
  }
  std::vector<double> best(set.puzzles.size(), std::numeric_limits<double>::infinity());
  std::vector<bool> gaveUp(set.puzzles.size(), false);
  for (auto _ : state) {
    for (std::size_t i = 0; i < set.puzzles.size(); ++i) {
      uint8_t found = 0;
      const auto start = Clock::now();
      const bool finished = count(set.puzzles[i], found);
      const std::chrono::duration<double> took = Clock::now() - start;
      best[i] = std::min(best[i], took.count());
      if (!finished) {
        gaveUp[i] = true;
      } else if (found != 1) {
        state.SkipWithError("a puzzle of the set does not have exactly one solution");
        return;
      }
    }
  }
  Figures figures{
      median(best), *std::max_element(best.begin(), best.end()),
      static_cast<int>(std::count(gaveUp.begin(), gaveUp.end(), true)),
      std::accumulate(best.begin(), best.end(), 0.0) / static_cast<double>(best.size())};
  figuresBySet[setName][approach] = figures;
  state.counters["median_us"] = figures.median * 1e6;
  state.counters["max_us"] = figures.max * 1e6;
  state.counters["gave_up"] = figures.gaveUp;
  state.counters["puzzles"] = static_cast<double>(set.puzzles.size());
}

bool byLines(const PuzzleGrid& puzzle, uint8_t& count) {
  count = countSolutions(puzzle, 2).count;
  return true;
}

bool byCells(const PuzzleGrid& puzzle, uint8_t& count) {
  const CellSearchResult result = countByCells(puzzle, 2, cellNodeBudget);
  count = result.count;
  return !result.gaveUp;
}

bool byCellRules(const PuzzleGrid& puzzle, uint8_t& count) {
  const CellSearchResult result = countByCellRules(puzzle, 2, cellNodeBudget);
  count = result.count;
  return !result.gaveUp;
}

void BM_countPublic_lines(benchmark::State& state) {
  countSet(state, publicSet(), "public 14x14", "line table", byLines);
}
void BM_countPublic_cellRules(benchmark::State& state) {
  countSet(state, publicSet(), "public 14x14", "cell + rules", byCellRules);
}
void BM_countPublic_cells(benchmark::State& state) {
  countSet(state, publicSet(), "public 14x14", "cell plain", byCells);
}
void BM_countMinimal_lines(benchmark::State& state) {
  countSet(state, minimalSet(), "minimal 14x14", "line table", byLines);
}
void BM_countMinimal_cellRules(benchmark::State& state) {
  countSet(state, minimalSet(), "minimal 14x14", "cell + rules", byCellRules);
}
void BM_countMinimal_cells(benchmark::State& state) {
  countSet(state, minimalSet(), "minimal 14x14", "cell plain", byCells);
}
BENCHMARK(BM_countPublic_lines)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_countPublic_cellRules)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_countPublic_cells)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_countMinimal_lines)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_countMinimal_cellRules)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_countMinimal_cells)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- Grades ----

// What "rate" does for a puzzle once it is read: count its solutions, then grade it.
bool rateOnce(const PuzzleGrid& puzzle, uint8_t& count) {
  const SolutionCount found = countSolutions(puzzle, 2);
  count = found.count;
  if (found.count == 1) benchmark::DoNotOptimize(ratePuzzle(puzzle, found.solutions[0]).grade);
  return true;
}

void BM_ratePublic(benchmark::State& state) {
  countSet(state, publicSet(), "public 14x14", "rate", rateOnce);
}
void BM_rateMinimal(benchmark::State& state) {
  countSet(state, minimalSet(), "minimal 14x14", "rate", rateOnce);
}
BENCHMARK(BM_ratePublic)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rateMinimal)->Iterations(20)->Unit(benchmark::kMillisecond);

// ---- Commands over many files in one call ----

// The puzzles of a set as files in a folder of their own, gone afterwards: text files, or
// puzzle files as the window saves them (made by kwadrix-cli import).
class SetFiles {
 public:
  SetFiles(const PuzzleSet& set, bool gameFiles)
      : folder_(std::filesystem::temp_directory_path() /
                ("kwadrix-cli-bench-set-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
    for (std::size_t i = 0; i < set.puzzles.size(); ++i) {
      const std::string name = "puzzle_" + std::to_string(i);
      const std::string text = (folder_ / (name + ".txt")).string();
      std::ofstream(text, std::ios::binary) << puzzleText(set.puzzles[i]);
      if (!gameFiles) {
        paths.push_back(text);
        continue;
      }
      const std::string game = (folder_ / ("BIN_" + name)).string();
      std::istringstream in;
      std::ostringstream out, err;
      if (runCli({"import", "-q", text, "-o", game}, in, out, err) != exitDone) return;
      paths.push_back(game);
    }
  }
  ~SetFiles() { std::filesystem::remove_all(folder_); }
  SetFiles(const SetFiles&) = delete;
  SetFiles& operator=(const SetFiles&) = delete;

  std::vector<std::string> paths;

 private:
  std::filesystem::path folder_;
};

// kwadrix-cli COMMAND with every puzzle of the set as an operand, in this process; the time per
// puzzle of the best call.
void commandOverSet(benchmark::State& state, const PuzzleSet& set, const std::string& setName,
                    const std::string& command, bool gameFiles) {
  if (set.puzzles.empty()) {
    state.SkipWithError(("no puzzles, " + set.problem).c_str());
    return;
  }
  const SetFiles files(set, gameFiles);
  if (files.paths.size() != set.puzzles.size()) {
    state.SkipWithError("kwadrix-cli import failed");
    return;
  }
  std::vector<std::string> args = {command, "-q"};
  args.insert(args.end(), files.paths.begin(), files.paths.end());
  double best = std::numeric_limits<double>::infinity();
  for (auto _ : state) {
    std::istringstream in;
    std::ostringstream out, err;
    const auto start = Clock::now();
    const int status = runCli(args, in, out, err);
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    if (status != exitDone) {
      state.SkipWithError((command + " failed: " + err.str()).c_str());
      return;
    }
  }
  const double perPuzzle = best / static_cast<double>(set.puzzles.size());
  const std::string form = gameFiles ? " BIN_" : " text";
  figuresBySet[setName][command + form + " command"] = {perPuzzle, perPuzzle, 0, perPuzzle};
  state.counters["per_puzzle_us"] = perPuzzle * 1e6;
}

// Each command on text files (0) and on puzzle files (1).
void BM_solveCommandPublic(benchmark::State& state) {
  commandOverSet(state, publicSet(), "public 14x14", "solve", state.range(0) != 0);
}
void BM_rateCommandPublic(benchmark::State& state) {
  commandOverSet(state, publicSet(), "public 14x14", "rate", state.range(0) != 0);
}
void BM_rateCommandMinimal(benchmark::State& state) {
  commandOverSet(state, minimalSet(), "minimal 14x14", "rate", state.range(0) != 0);
}
BENCHMARK(BM_solveCommandPublic)->DenseRange(0, 1)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rateCommandPublic)->DenseRange(0, 1)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rateCommandMinimal)->DenseRange(0, 1)->Iterations(20)->Unit(benchmark::kMillisecond);

// ---- Generator ----

void generateSeeds(benchmark::State& state, const std::function<PuzzleGrid(uint64_t)>& make) {
  std::vector<double> best(generatorSeeds, std::numeric_limits<double>::infinity());
  std::vector<int> givens(generatorSeeds);
  for (auto _ : state) {
    for (int seed = 1; seed <= generatorSeeds; ++seed) {
      const auto start = Clock::now();
      const PuzzleGrid puzzle = make(static_cast<uint64_t>(seed));
      const std::chrono::duration<double> took = Clock::now() - start;
      best[seed - 1] = std::min(best[seed - 1], took.count());
      givens[seed - 1] = puzzle.filledCount();
    }
  }
  state.counters["median_ms"] = median(best) * 1e3;
  state.counters["max_ms"] = *std::max_element(best.begin(), best.end()) * 1e3;
  std::vector<double> givenCounts(givens.begin(), givens.end());
  state.counters["median_givens"] = median(givenCounts);
}

void BM_generate14(benchmark::State& state) {
  generateSeeds(state, [](uint64_t seed) { return *generateUnique(maxGameSize, seed); });
}
void BM_generate14_hintsOnly(benchmark::State& state) {
  WindowSession session;
  auto solvedByHints = [&session](const PuzzleGrid& grid) { return hintsSolve(grid, session); };
  generateSeeds(state, [&solvedByHints](uint64_t seed) {
    return *generateHintsOnly(maxGameSize, seed, solvedByHints);
  });
}
BENCHMARK(BM_generate14)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_generate14_hintsOnly)->Iterations(2)->Unit(benchmark::kMillisecond);

// generate --size 14 --difficulty LEVEL, per puzzle over the seeds.
void BM_generate14_graded(benchmark::State& state) {
  const Grade grade = grades[state.range(0)];
  state.SetLabel(std::string(gradeName(grade)));
  generateSeeds(state, [grade](uint64_t seed) {
    const auto puzzle = generateGraded(maxGameSize, seed, grade);
    return puzzle ? *puzzle : PuzzleGrid{};
  });
}
BENCHMARK(BM_generate14_graded)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- A batch on one thread and on every core ----

constexpr int batchCount = 2000;
constexpr uint8_t batchSize = 10;
std::map<unsigned, double> batchRates;  // puzzles a second, by threads

// generate --count 2000 --size 10 --out-dir, into a folder of its own that goes afterwards.
void BM_batch10(benchmark::State& state) {
  const auto jobs = static_cast<unsigned>(state.range(0));
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kwadrix-cli-bench-" + std::to_string(getpid()));
  std::ostringstream out, err;
  std::istringstream in;
  Io io{in, out, err};
  io.quiet = true;
  BatchPlan plan;
  plan.recipe.size = batchSize;
  plan.count = batchCount;
  plan.firstSeed = 1;
  plan.folder = folder.string();
  plan.jobs = jobs;
  plan.force = true;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (runBatch(plan, io) != exitDone) state.SkipWithError("the batch failed");
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::filesystem::remove_all(folder);
  }
  batchRates[jobs] = batchCount / seconds;
  state.counters["puzzles_per_s"] = batchRates[jobs];
}
BENCHMARK(BM_batch10)
    ->Arg(1)
    ->Arg(std::max(2u, std::thread::hardware_concurrency()))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ---- One hint request as the window makes it ----

// An empty 14 x 14 board in Play mode: the check passes, and every row and column and both
// twin searches are tried before "Geen hints gevonden.", the longest a request can take.
void BM_hintRequest14_fullSearch(benchmark::State& state) {
  WindowSession session;
  PuzzleGrid empty;
  empty.size = maxGameSize;
  session.playGivens(empty);
  for (auto _ : state) benchmark::DoNotOptimize(session.hintRequest());
  if (session.message() != "Geen hints gevonden.") state.SkipWithError("a hint was found");
}
BENCHMARK(BM_hintRequest14_fullSearch);

void printBatchComparison() {
  if (batchRates.size() < 2) return;
  const double one = batchRates.begin()->second;
  std::printf("\ngenerate --count %d --size %d, puzzles a second:\n", batchCount, batchSize);
  for (const auto& [jobs, rate] : batchRates)
    std::printf("  --jobs %u: %8.1f  (%.2fx --jobs 1)\n", jobs, rate, rate / one);
}

void printComparison() {
  printBatchComparison();
  if (figuresBySet.empty()) return;
  std::printf(
      "\nPer puzzle, best of the runs: counting up to two solutions; rate: counting, then "
      "grading;\na command: kwadrix-cli with every puzzle of the set in one call, in this "
      "process:\n");
  std::printf("%-15s %-20s %10s %10s %10s %8s %14s\n", "set", "approach", "mean us", "median us",
              "max us", "gave up", "mean vs lines");
  for (const auto& [setName, approaches] : figuresBySet) {
    const auto lines = approaches.find("line table");
    for (const auto& [approach, f] : approaches) {
      const bool wholeCall = approach.ends_with(" command");
      std::printf("%-15s %-20s %10.1f", setName.c_str(), approach.c_str(), f.mean * 1e6);
      if (wholeCall)
        std::printf(" %10s %10s %8s", "-", "-", "-");
      else
        std::printf(" %10.1f %10.1f %8d", f.median * 1e6, f.max * 1e6, f.gaveUp);
      if (lines != approaches.end() && lines->second.mean > 0)
        std::printf(" %13.1fx", f.mean / lines->second.mean);
      std::printf("\n");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (publicSet().puzzles.empty())
    std::fprintf(stderr, "Public corpus skipped: %s\n", publicSet().problem.c_str());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printComparison();
  return 0;
}
