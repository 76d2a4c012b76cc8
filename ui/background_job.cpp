// background_job: each kind of work through the solver.
#include "ui/background_job.h"

// Runs one job on the calling thread and fills only the result field of its kind; failed stays
// false.
TJobResult runJob(const TBackgroundJob& job, const StopAsked& stopped) {
  TJobResult result;
  if (job.kind == TJobKind::MakePuzzle) {
    result.made = generateGraded(job.request.size, job.request.seed, job.request.grade, stopped);
  } else {
    // The limit keeps a pointer, so this copy must live until the search returns. A count of two
    // already shows that a solution is not unique.
    const StopAsked stop = stopped;
    SearchLimit within;
    if (stop) within.stop = &stop;
    result.count = countSolutions(job.givens, 2, within);
  }
  return result;
}
