// background_job: the work the window hands away from the thread that draws it, as data, so that
// a front end may run it on a thread of its own or in another program (a browser's worker): a new
// puzzle of a size, grade and seed, or the count of a puzzle's solutions (up to two).
#pragma once

#include <functional>
#include <optional>

#include "solver/generator.h"
#include "solver/line_search.h"
#include "solver/puzzle_grid.h"

enum class TJobKind : uint8_t { MakePuzzle, CountSolutions };

struct TBackgroundJob {
  TJobKind kind = TJobKind::MakePuzzle;
  MadeName request{};   // MakePuzzle: what to make
  PuzzleGrid givens{};  // CountSolutions: whose solutions to count
};

struct TJobResult {
  std::optional<PuzzleGrid> made;  // MakePuzzle: nothing when stopped or none of that grade exists
  SolutionCount count;             // CountSolutions
  bool failed = false;  // the work could not run where the front end sent it: no answer at all
};

// Does the work; stopped is asked now and then, and ends it early.
TJobResult runJob(const TBackgroundJob& job, const StopAsked& stopped = {});
