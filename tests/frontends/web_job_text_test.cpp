// The browser edition's background work as text, which its worker reads and answers: every job
// and result comes back as it went, and a text that is none is refused.
#include <gtest/gtest.h>

#include <variant>

#include "frontends/web/job_text.h"
#include "solver/text_form.h"

namespace {

// Sends jobs through jobText and readJobText, and results through resultText and readResultText,
// then compares what comes back. The result reader is also given the job's kind, which must be the
// one the text was written for. The shared grids are parsed during static initialisation, so a
// text that parsePuzzleText refuses makes std::get throw outside any test.
PuzzleGrid grid(std::string_view text) { return std::get<PuzzleGrid>(parsePuzzleText(text)); }

const PuzzleGrid givens = grid("1..0\n....\n.1..\n...0\n");
const PuzzleGrid solutionA = grid("1100\n0011\n0110\n1001\n");
const PuzzleGrid solutionB = grid("1010\n0101\n0110\n1001\n");

}  // namespace

TEST(JobText, KeepsEveryJob) {
  // The large seeds, 2^63 and UINT64_MAX, do not fit a signed 64-bit number, and a double would
  // round the latter to 2^64.
  const TBackgroundJob jobs[] = {
      {TJobKind::MakePuzzle, {4, Grade::easy, 1}, {}},
      {TJobKind::MakePuzzle, {14, Grade::expert, UINT64_MAX}, {}},
      {TJobKind::MakePuzzle, {10, Grade::extreme, uint64_t{1} << 63}, {}},
      {TJobKind::CountSolutions, {}, givens},
  };
  for (const TBackgroundJob& job : jobs) {
    SCOPED_TRACE(jobText(job));
    const std::optional<TBackgroundJob> read = readJobText(jobText(job));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, job.kind);
    // Only the fields that the kind uses are compared; the others need not survive the text.
    if (job.kind == TJobKind::MakePuzzle) {
      EXPECT_EQ(read->request.size, job.request.size);
      EXPECT_EQ(read->request.grade, job.request.grade);
      EXPECT_EQ(read->request.seed, job.request.seed);
    } else {
      EXPECT_EQ(read->givens, job.givens);
    }
  }
}

TEST(JobText, RefusesWhatIsNoJob) {
  // The make lines with numbers spoil one field each: 5 or 16 as size, 0 or 9 as grade, x as seed.
  for (const char* text : {"", "make", "make 5 1 1", "make 16 1 1", "make 6 0 1", "make 6 9 1",
                           "make 6 1 x", "count", "count\n1.\n", "grow 6 1 1"})
    EXPECT_FALSE(readJobText(text)) << text;
}

TEST(JobText, KeepsEveryResult) {
  TJobResult made;
  made.made = solutionA;
  EXPECT_EQ(readResultText(TJobKind::MakePuzzle, resultText(TJobKind::MakePuzzle, made)).made,
            solutionA);
  EXPECT_FALSE(readResultText(TJobKind::MakePuzzle, resultText(TJobKind::MakePuzzle, {})).made);

  for (uint8_t count = 0; count <= 2; ++count) {
    TJobResult counted;
    counted.count.count = count;
    // Both grids are set whatever the count; with count 1 only the first is compared.
    counted.count.solutions = {solutionA, solutionB};
    const TJobResult read =
        readResultText(TJobKind::CountSolutions, resultText(TJobKind::CountSolutions, counted));
    ASSERT_EQ(read.count.count, count);
    for (uint8_t i = 0; i < count; ++i)
      EXPECT_EQ(read.count.solutions[i], counted.count.solutions[i]);
  }
  // The worker's silence is a failure, not an answer: never "no solution" or "no puzzle".
  for (const TJobKind kind : {TJobKind::MakePuzzle, TJobKind::CountSolutions})
    EXPECT_TRUE(readResultText(kind, "").failed);
  EXPECT_FALSE(readResultText(TJobKind::CountSolutions, "count 0\n").failed);
  EXPECT_FALSE(readResultText(TJobKind::MakePuzzle, "none").failed);
}
