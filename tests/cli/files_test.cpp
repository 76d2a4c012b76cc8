// What kwadrix-cli reads and writes: only regular files, links as the kernel follows them, a
// batch's index by the same routine as every other file, and -o files that a kill at any moment
// leaves whole. The last runs kwadrix-cli itself, as a user's shell would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "cli/booklet.h"
#include "cli/commands.h"
#include "tests/cli/cli_fixtures.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// kwadrix-cli as a process, its standard input from inputPath, its standard error into errorPath,
// its output thrown away; nothing waits for it.
pid_t startCli(const std::vector<std::string>& args, const std::string& inputPath = "/dev/null",
               const std::string& errorPath = "/dev/null") {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv = {const_cast<char*>(KWADRIX_CLI)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, KWADRIX_CLI, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int exitStatusOf(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A FIFO opened for reading waits for a writer: each reading command refuses one at once. The
// check runs in a thread, so that a reader that waits fails the test instead of hanging it.
TEST(InputFiles, AFifoOrADeviceIsRefusedWithoutWaiting) {
  ScratchFolder folder;
  const std::string fifo = folder.path("BIN_pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  for (const char* command : {"check", "show", "export", "rate"}) {
    CliRun run{};
    std::thread reader([&] { run = runCommand({command, fifo}); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A reader that waits is let go by a writer that opens and closes at once.
    bool waited = false;
    while (run.err.empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (run.err.empty()) {
      waited = true;
      const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer >= 0) close(writer);
    }
    reader.join();
    EXPECT_FALSE(waited) << command << " waited for a writer";
    EXPECT_EQ(run.status, exitUsage) << command;
    EXPECT_EQ(run.err, "kwadrix-cli: " + fifo + ": not a regular file\n") << command;
  }
}

// Standard input that is a folder, and a file whose reads fail, are errors with the system's
// reason, not an empty text.
TEST(InputFiles, AReadThatFailsNamesTheSystemsReason) {
  ScratchFolder folder;
  fs::create_directory(folder.path("input"));
  const pid_t fromFolder = startCli({"check", "-"}, folder.path("input"), folder.path("err"));
  ASSERT_GT(fromFolder, 0);
  EXPECT_EQ(exitStatusOf(fromFolder), exitUsage);
  EXPECT_EQ(folder.read("err"), "kwadrix-cli: <stdin>: Is a directory\n");
  const CliRun failing = runCommand({"check", "/proc/self/mem"});
  EXPECT_EQ(failing.status, exitUsage);
  EXPECT_EQ(failing.err, "kwadrix-cli: /proc/self/mem: Input/output error\n");
}

// print replaces what import replaces and nothing else: a FIFO or a device stays what it is, a
// link is followed to the file it names and stays a link.
TEST(OutputFiles, PrintWritesOnlyARegularFileAndThroughALink) {
  ScratchFolder folder;
  folder.write("puzzle.txt", runCommand({"generate", "--size", "4", "--seed", "3"}).out);
  const std::string puzzle = folder.path("puzzle.txt");
  ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0644), 0);
  std::vector<std::string> refused = {"pipe"};
  if (geteuid() == 0) {
    ASSERT_EQ(mknod(folder.path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    refused.push_back("null");
  }
  // A build without cairo has no print to try.
  std::vector<std::string> commands = {"import"};
  if (!printMissing()) commands.push_back("print");
  for (const std::string& name : refused) {
    for (const std::string& command : commands) {
      const std::vector<std::string> args = {command, puzzle, "-o", folder.path(name), "--force"};
      const CliRun run = runCommand(args);
      EXPECT_EQ(run.status, exitUsage) << command << " " << name;
      EXPECT_TRUE(run.err.ends_with("kwadrix-cli: cannot write " + folder.path(name) +
                                    ": not a regular file; nothing was replaced\n"))
          << command << " " << name << ": " << run.err;
      struct stat info {};
      ASSERT_EQ(lstat(folder.path(name).c_str(), &info), 0);
      EXPECT_FALSE(S_ISREG(info.st_mode)) << name << " was replaced by " << command;
    }
  }
  if (const auto missing = printMissing()) GTEST_SKIP() << *missing;
  folder.write("booklet.pdf", "old");
  fs::create_symlink(folder.path("booklet.pdf"), folder.path("link.pdf"));
  const CliRun printed = runCommand({"print", puzzle, "-o", folder.path("link.pdf"), "--force"});
  EXPECT_EQ(printed.status, exitDone) << printed.err;
  EXPECT_TRUE(fs::is_symlink(folder.path("link.pdf")));
  EXPECT_TRUE(folder.read("booklet.pdf").starts_with("%PDF"));
}

// The index goes through the same routine as every file: a link laid in the folder under the
// name an older build wrote the index through catches nothing.
TEST(OutputFiles, ABatchIndexIsNotWrittenThroughALinkInItsFolder) {
  ScratchFolder folder;
  const std::string dir = folder.path("batch");
  fs::create_directory(dir);
  folder.write("notes.txt", "mine");
  fs::create_symlink(folder.path("notes.txt"), dir + "/.index.txt.tmp");
  const CliRun run = runCommand(
      {"generate", "--size", "4", "--count", "2", "--out-dir", dir, "--seed", "1", "--jobs", "1"});
  EXPECT_EQ(run.status, exitDone) << run.err;
  EXPECT_EQ(folder.read("notes.txt"), "mine");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir + "/index.txt")));
}

// kwadrix-cli import -o FILE --force killed at random moments, 500 times on each path a write
// takes (replacing the file; writing it in place, for a file with a second name): the file is
// always one of the two puzzles whole.
class KilledImport : public testing::TestWithParam<bool> {};

TEST_P(KilledImport, LeavesOnePuzzleWhole) {
  using namespace std::chrono;
  const bool inPlace = GetParam();
  ScratchFolder folder;
  folder.write("small.txt", "1.0.\n....\n....\n....\n");
  folder.write(
      "large.txt", std::string(14, '.') + "\n" + "1" + std::string(13, '.') + "\n" + [] {
        std::string rows;
        for (int r = 0; r < 12; ++r) rows += std::string(14, '.') + "\n";
        return rows;
      }());
  const std::string target = folder.path("BIN_target");
  ASSERT_EQ(runCommand({"import", folder.path("small.txt"), "-o", target}).status, exitDone);
  const std::string small = folder.read("BIN_target");
  ASSERT_EQ(runCommand({"import", folder.path("large.txt"), "-o", target, "--force"}).status,
            exitDone);
  const std::string large = folder.read("BIN_target");
  if (inPlace) fs::create_hard_link(target, folder.path("BIN_second"));

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pause(0, 4000);  // microseconds; a run takes about that
  const auto deadline = steady_clock::now() + seconds(90);
  int kills = 0;
  for (int run = 0; kills < 500 && steady_clock::now() < deadline; ++run) {
    const char* source = run % 2 == 0 ? "small.txt" : "large.txt";
    const pid_t child = startCli({"import", "-q", folder.path(source), "-o", target, "--force"});
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(microseconds(pause(random)));
    kills += kill(child, SIGKILL) == 0;
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::string now = folder.read("BIN_target");
    // Written in place, the small puzzle may be followed by the end of the large one.
    const bool whole = now == large || now == small ||
                       (inPlace && now.starts_with(small) && now.size() == large.size() &&
                        now.substr(small.size()) == large.substr(small.size()));
    ASSERT_TRUE(whole) << "run " << run << ": " << now.size() << " bytes";
    if (inPlace) {
      ASSERT_EQ(folder.read("BIN_second"), now);
    }
  }
  EXPECT_EQ(kills, 500) << "the time ran out first";
  RecordProperty("kills", kills);
  const CliRun last = runCommand({"check", target});
  EXPECT_EQ(last.status, exitDone) << last.err;
}

INSTANTIATE_TEST_SUITE_P(OutputFiles, KilledImport, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InPlace" : "Replacing"; });

}  // namespace
