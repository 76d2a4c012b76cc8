// generate with a grade and in batches: the grade asked for, the same puzzles on any number of
// threads, no repeats, the index, the progress bar only on a terminal, and Ctrl-C leaving only
// complete files.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#include "cli/commands.h"
#include "cli/progress.h"
#include "cli/puzzle_batch.h"
#include "solver/generator.h"
#include "solver/grader.h"
#include "solver/line_search.h"
#include "solver/text_form.h"
#include "tests/cli/cli_fixtures.h"

namespace {

Grade gradeOfText(const std::string& text) {
  const auto parsed = parsePuzzleText(text);
  EXPECT_TRUE(std::holds_alternative<PuzzleGrid>(parsed)) << text;
  const PuzzleGrid puzzle = std::get<PuzzleGrid>(parsed);
  const SolutionCount found = countSolutions(puzzle);
  EXPECT_EQ(found.count, 1) << text;
  return ratePuzzle(puzzle, found.solutions[0]).grade;
}

// The names of the folder's files, sorted.
std::set<std::string> filesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

struct IndexRow {
  std::string file, size, grade, seed;
};

std::vector<IndexRow> indexRows(const ScratchFolder& folder, const std::string& sub) {
  std::istringstream lines(folder.read(sub + "/index.txt"));
  std::vector<IndexRow> rows;
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "# file\tsize\tgrade\tseed\tgivens");
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    IndexRow row;
    std::getline(fields, row.file, '\t');
    std::getline(fields, row.size, '\t');
    std::getline(fields, row.grade, '\t');
    std::getline(fields, row.seed, '\t');
    rows.push_back(row);
  }
  return rows;
}

TEST(GenerateDifficulty, GivesExactlyTheGradeAskedForAgainForTheSameSeed) {
  for (const Grade grade : grades) {
    const std::string level(gradeName(grade));
    const CliRun run =
        runCommand({"generate", "--size", "8", "--difficulty", level, "--seed", "3"});
    ASSERT_EQ(run.status, exitDone) << level << ": " << run.err;
    EXPECT_EQ(gradeOfText(run.out), grade) << run.out;
    EXPECT_EQ(runCommand({"generate", "--size=8", "--difficulty=" + level, "--seed=3"}).out,
              run.out);
  }
}

// A grade the size never has is refused as such, whatever the seed, before any seed is drawn or
// file written; a seed that finds no puzzle of a grade the size has says so, as another seed may.
TEST(GenerateDifficulty, TellsAGradeNoSeedMakesFromASeedThatFoundNone) {
  ScratchFolder folder;
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"generate", "--size", "4", "--difficulty", "medium", "--seed", "11"},
       "kwadrix-cli: size 4 has no medium puzzles; no seed makes one\n"},
      {{"generate", "--size", "4", "--difficulty", "extreme"},
       "kwadrix-cli: size 4 has no extreme puzzles; no seed makes one\n"},
      {{"generate", "--size", "4", "--difficulty", "medium", "--count", "3", "--out-dir",
        folder.path("batch")},
       "kwadrix-cli: size 4 has no medium puzzles; no seed makes one\n"},
      {{"generate", "--size", "6", "--difficulty", "extreme", "--seed", "11"},
       "kwadrix-cli: no extreme puzzle of size 6 from seed 11 in 2000 attempts\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = runCommand(c.args);
    EXPECT_EQ(run.status, exitFault);
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path("batch")));
}

// Each file is the puzzle that its seed makes alone, of the grade its name says; the index
// lists them all; one thread or two make the same folder.
TEST(GenerateBatch, WritesDistinctNamedPuzzlesAndAnIndexTheSameOnAnyThreads) {
  ScratchFolder folder;
  for (const char* jobs : {"1", "2"}) {
    const std::string dir = folder.path(std::string("jobs") + jobs);
    const CliRun run = runCommand({"generate", "--size", "8", "--difficulty", "hard", "--count",
                                   "6", "--out-dir", dir, "--seed", "40", "--jobs", jobs});
    ASSERT_EQ(run.status, exitDone) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, "kwadrix-cli: wrote 6 puzzles to " + dir + ", listed in index.txt\n");
  }
  const std::vector<IndexRow> rows = indexRows(folder, "jobs1");
  ASSERT_EQ(rows.size(), 6u);
  std::set<std::string> names = {"index.txt"}, texts;
  for (const IndexRow& row : rows) {
    names.insert(row.file);
    EXPECT_EQ(row.file, "BIN_8x8_hard_" + row.seed);
    EXPECT_EQ(row.size, "8");
    EXPECT_EQ(row.grade, "hard");
    const std::string text = runCommand({"export", folder.path("jobs1/" + row.file)}).out;
    EXPECT_EQ(
        text,
        runCommand({"generate", "--size", "8", "--difficulty", "hard", "--seed", row.seed}).out);
    EXPECT_EQ(gradeOfText(text), Grade::hard);
    texts.insert(text);
    EXPECT_EQ(folder.read("jobs2/" + row.file), folder.read("jobs1/" + row.file));
  }
  EXPECT_EQ(texts.size(), rows.size());
  EXPECT_EQ(filesIn(folder.path("jobs1")), names);
  EXPECT_EQ(filesIn(folder.path("jobs2")), names);
  EXPECT_EQ(folder.read("jobs2/index.txt"), folder.read("jobs1/index.txt"));

  // A second run into the same folder replaces nothing without --force.
  const CliRun again = runCommand({"generate", "--size", "8", "--count", "1", "--out-dir",
                                   folder.path("jobs1"), "--seed", "40"});
  EXPECT_EQ(again.status, exitUsage);
  EXPECT_EQ(again.err,
            "kwadrix-cli: " + folder.path("jobs1/index.txt") + " exists; --force replaces it\n");
}

// A 4 x 4 grid has few puzzles, so seeds repeat them; the batch skips the repeats.
TEST(GenerateBatch, SkipsRepeatedPuzzles) {
  ScratchFolder folder;
  const CliRun run = runCommand({"-q", "generate", "--size", "4", "--count", "40", "--out-dir",
                                 folder.path("small"), "--seed", "1"});
  ASSERT_EQ(run.status, exitDone) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<IndexRow> rows = indexRows(folder, "small");
  ASSERT_EQ(rows.size(), 40u);
  std::set<std::string> texts;
  for (const IndexRow& row : rows)
    texts.insert(runCommand({"export", folder.path("small/" + row.file)}).out);
  EXPECT_EQ(texts.size(), rows.size());
  EXPECT_GT(std::stoull(rows.back().seed), 40u) << "no seed gave a repeat; the test shows nothing";
}

TEST(GenerateBatch, DrawsProgressOnlyOnATerminal) {
  ScratchFolder folder;
  const std::vector<std::string> args = {
      "generate",  "--size",         "6",      "--count", "5",
      "--out-dir", folder.path("p"), "--seed", "1",       "--force"};
  const CliRun terminal = runCommand(args, "", true);
  ASSERT_EQ(terminal.status, exitDone) << terminal.err;
  EXPECT_TRUE(terminal.err.starts_with("\r[------------------------------] 0/5")) << terminal.err;
  EXPECT_NE(terminal.err.find("\r[##############################] 5/5  "), std::string::npos)
      << terminal.err;
  const CliRun plain = runCommand(args);
  EXPECT_EQ(plain.err.find('\r'), std::string::npos) << plain.err;
  const CliRun quiet = runCommand({"-q", args[0], args[1], args[2], args[3], args[4], args[5],
                                   args[6], args[7], args[8], args[9]},
                                  "", true);
  EXPECT_EQ(quiet.err, "");
}

TEST(GenerateBatch, ProgressTextShowsRateAndTimeLeft) {
  EXPECT_EQ(ProgressBar::text(0, 4, 0), "[------------------------------] 0/4");
  EXPECT_EQ(ProgressBar::text(1, 4, 2.0), "[#######-----------------------] 1/4  0.5/s  0:06 left");
  EXPECT_EQ(ProgressBar::text(4, 4, 61.0), "[##############################] 4/4  0.1/s  1:01");
}

// Ctrl-C, SIGTERM or SIGHUP once the first files are there: exit status 128 + the signal, only
// complete puzzle files, each listed in the index, and nothing else in the folder.
TEST(GenerateBatch, StopsAtASignalLeavingOnlyCompleteFiles) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    ScratchFolder folder;
    const std::string dir = folder.path("big");
    CliRun run{};
    std::thread batch([&] {
      run = runCommand({"generate", "--size", "14", "--difficulty", "expert", "--count", "100000",
                        "--out-dir", dir, "--seed", "1", "--jobs", "2"});
    });
    // A file on disk may still wait for the collector, which drops it when the signal comes
    // first; with a few of them there, at least one has been taken into the index.
    const auto someFiles = [&dir] {
      std::error_code error;
      int files = 0;
      for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        files += entry.path().filename().string().starts_with("BIN_") ? 1 : 0;
      return files >= 4;
    };
    while (!someFiles()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::raise(signal);
    batch.join();
    EXPECT_EQ(run.status, 128 + signal) << run.err;
    EXPECT_NE(run.err.find("kwadrix-cli: interrupted: "), std::string::npos) << run.err;
    std::set<std::string> listed = {"index.txt"};
    for (const IndexRow& row : indexRows(folder, "big")) {
      listed.insert(row.file);
      EXPECT_EQ(runCommand({"export", dir + "/" + row.file}).status, exitDone) << row.file;
    }
    EXPECT_GT(listed.size(), 1u);
    EXPECT_LT(listed.size(), 100000u);
    EXPECT_EQ(filesIn(dir), listed) << "signal " << signal;
  }
}

// A file left in the folder by an earlier batch, with a name this batch could write: nothing
// is written (no half batch without an index) unless --force says to replace it. Files of
// another size or of seeds outside the batch's range do not stand in its way.
TEST(GenerateBatch, RefusesBeforeWritingWhenAFileOfItsOwnNamesIsThere) {
  ScratchFolder folder;
  const std::string earlier = folder.path("earlier"), dir = folder.path("again");
  const std::vector<std::string> batch = {"generate", "--size", "6",  "--count",
                                          "3",        "--seed", "40", "--out-dir"};
  const auto args = [&batch](const std::string& where, std::vector<std::string> more) {
    std::vector<std::string> all = batch;
    all.push_back(where);
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  ASSERT_EQ(runCommand(args(earlier, {})).status, exitDone);
  const std::string leftover = indexRows(folder, "earlier").back().file;
  std::filesystem::create_directory(dir);
  folder.write("again/" + leftover, "left over");
  folder.write("again/BIN_8x8_easy_41", "other size");
  folder.write("again/BIN_6x6_easy_39", "seed before the range");

  const CliRun refused = runCommand(args(dir, {}));
  EXPECT_EQ(refused.status, exitUsage);
  EXPECT_EQ(refused.err,
            "kwadrix-cli: " + folder.path("again/" + leftover) + " exists; --force replaces it\n");
  EXPECT_EQ(filesIn(dir), (std::set<std::string>{leftover, "BIN_8x8_easy_41", "BIN_6x6_easy_39"}));
  EXPECT_EQ(folder.read("again/" + leftover), "left over");

  const CliRun forced = runCommand(args(dir, {"--force"}));
  ASSERT_EQ(forced.status, exitDone) << forced.err;
  EXPECT_EQ(folder.read("again/index.txt"), folder.read("earlier/index.txt"));
  EXPECT_EQ(folder.read("again/" + leftover), folder.read("earlier/" + leftover));
  EXPECT_EQ(folder.read("again/BIN_6x6_easy_39"), "seed before the range");

  // A name of any grade counts, as the grade of a seed's puzzle is known only once it is made;
  // without one, the other two let a batch through.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
  folder.write("again/BIN_8x8_easy_41", "other size");
  folder.write("again/BIN_6x6_easy_39", "seed before the range");
  folder.write("again/BIN_6x6_extreme_1000", "any grade");
  EXPECT_EQ(runCommand(args(dir, {})).err,
            "kwadrix-cli: " + folder.path("again/BIN_6x6_extreme_1000") +
                " exists; --force replaces it\n");
  std::filesystem::remove(folder.path("again/BIN_6x6_extreme_1000"));
  EXPECT_EQ(runCommand(args(dir, {})).status, exitDone);
}

// A system that gives fewer threads than asked for, as under a process limit: the batch makes
// the same puzzles on the threads it got, or on its own thread when it got none, lists them all,
// and says so once.
TEST(GenerateBatch, WorksOnTheThreadsItGetsWhenTheSystemGivesFewer) {
  ScratchFolder folder;
  ASSERT_EQ(runCommand({"generate", "--size", "6", "--count", "5", "--seed", "1", "--out-dir",
                        folder.path("usual"), "--jobs", "1"})
                .status,
            exitDone);
  struct Case {
    unsigned given;  // threads the system gives
    const char* note;
  };
  for (const Case c : {Case{1, "kwadrix-cli: could not start 3 threads; working on 1\n"},
                       Case{0,
                            "kwadrix-cli: could not start a thread; making the puzzles "
                            "one at a time\n"}}) {
    const std::string sub = "given" + std::to_string(c.given);
    BatchPlan plan;
    plan.recipe.size = 6;
    plan.count = 5;
    plan.firstSeed = 1;
    plan.folder = folder.path(sub);
    plan.jobs = 3;
    unsigned started = 0;
    const ThreadStarter scarce = [&started, &c](std::function<void(std::stop_token)> work) {
      if (started == c.given)
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      ++started;
      return std::jthread(std::move(work));
    };
    std::istringstream in;
    std::ostringstream out, err;
    Io io{in, out, err};
    EXPECT_EQ(runBatch(plan, io, scarce), exitDone) << err.str();
    EXPECT_EQ(err.str(), c.note + std::string("kwadrix-cli: wrote 5 puzzles to ") + plan.folder +
                             ", listed in index.txt\n");
    EXPECT_EQ(folder.read(sub + "/index.txt"), folder.read("usual/index.txt"));
    EXPECT_EQ(filesIn(plan.folder), filesIn(folder.path("usual")));
  }
}

struct BatchMisuse {
  const char* name;
  std::vector<std::string> args;
  const char* words;
};
void PrintTo(const BatchMisuse& c, std::ostream* out) { *out << c.name; }

class GenerateMisuse : public testing::TestWithParam<BatchMisuse> {};

TEST_P(GenerateMisuse, ExitsWithTwoAndSaysWhy) {
  const CliRun run = runCommand(GetParam().args);
  EXPECT_EQ(run.status, exitUsage);
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find(GetParam().words), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, GenerateMisuse,
    testing::Values(
        BatchMisuse{"CountWithoutFolder",
                    {"generate", "--size", "4", "--count", "3"},
                    "--count needs --out-dir"},
        BatchMisuse{"OutputInABatch",
                    {"generate", "--size", "4", "--count", "3", "--out-dir", "d", "-o", "x"},
                    "not -o"},
        BatchMisuse{"ZeroCount",
                    {"generate", "--size", "4", "--count", "0", "--out-dir", "d"},
                    "--count is 1 to"},
        BatchMisuse{"ZeroJobs",
                    {"generate", "--size", "4", "--count", "2", "--out-dir", "d", "--jobs", "0"},
                    "--jobs is 1 to"},
        BatchMisuse{"JobsAlone", {"generate", "--size", "4", "--jobs", "2"}, "--jobs goes with"},
        BatchMisuse{"UnknownLevel",
                    {"generate", "--size", "4", "--difficulty", "tough"},
                    "easy, medium, hard, expert or extreme, not tough"},
        BatchMisuse{"LevelAndHintsOnly",
                    {"generate", "--size", "4", "--difficulty", "easy", "--hints-only"},
                    "do not go together"}),
    [](const testing::TestParamInfo<BatchMisuse>& info) { return info.param.name; });

}  // namespace
