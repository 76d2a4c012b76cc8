// puzzle_batch: new puzzles one at a time or many at once. A batch runs on several threads,
// writes its puzzles as BIN_ files named after size, grade and seed with an index beside
// them, shows its progress on a terminal, and stops at Ctrl-C, SIGTERM or SIGHUP leaving only
// complete files.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "cli/command.h"
#include "solver/generator.h"
#include "solver/grader.h"
#include "solver/puzzle_grid.h"

// What to make.
struct PuzzleRecipe {
  uint8_t size = 0;            // isGameSize
  std::optional<Grade> grade;  // exactly this grade; any grade when nothing
  bool hintsOnly = false;      // the window's hints solve it (no grade then)
};

struct MadePuzzle {
  PuzzleGrid puzzle;
  Grade grade;
};

// One puzzle from the seed; the same seed gives the same puzzle. Nothing when no puzzle of the
// grade turned up within the generator's attempts, or stop asked to stop. Safe to call from
// several threads at once.
std::optional<MadePuzzle> makePuzzle(const PuzzleRecipe& recipe, uint64_t seed,
                                     const StopAsked& stop = {});

// "BIN_14x14_hard_1234": what a batch calls the puzzle of that seed.
std::string batchFileName(const MadePuzzle& made, uint64_t seed);
inline constexpr std::string_view batchIndexName = "index.txt";

struct BatchPlan {
  PuzzleRecipe recipe;
  int count = 0;           // distinct puzzles to write
  uint64_t firstSeed = 0;  // puzzle k of the batch comes from seed firstSeed + k
  std::string folder;
  unsigned jobs = 1;  // threads that make puzzles
  bool force = false;
};

// Starts a thread running work, or throws std::system_error as std::jthread does when the system
// gives no more threads (a process limit). Tests pass one that fails on purpose.
using ThreadStarter = std::function<std::jthread(std::function<void(std::stop_token)> work)>;
std::jthread startThread(std::function<void(std::stop_token)> work);

// Makes the batch; the exit status (128 + the signal after Ctrl-C, SIGTERM or SIGHUP). With
// fewer threads than plan.jobs it works on those it got, or on this one alone, and says so.
int runBatch(const BatchPlan& plan, Io& io, const ThreadStarter& start = startThread);
