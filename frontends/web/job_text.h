// job_text: background work and its result as text, as they cross from the page to its worker
// and back (postMessage carries strings): the worker runs the same program and the same runJob.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/background_job.h"

// "make SIZE GRADE SEED", or "count" and the givens in the text form on the lines after it.
std::string jobText(const TBackgroundJob& job);
std::optional<TBackgroundJob> readJobText(std::string_view text);

// "made" and the puzzle on the lines after it, or "none"; "count N" and its N solutions after it,
// a blank line after each. An empty text is the worker's silence: the work failed.
std::string resultText(TJobKind kind, const TJobResult& result);
TJobResult readResultText(TJobKind kind, std::string_view text);
