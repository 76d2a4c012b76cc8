// batch_interrupt: a 14 x 14 batch of kwadrix-cli generate, stopped by a signal at a random
// moment, many times (Ctrl-C's SIGINT, SIGTERM and SIGHUP in turn). Each time it measures the
// time from the signal to the program's end (goal: within 100 ms), and checks what the batch
// left: the exit status 128 + the signal, an index, and in the folder only complete puzzle
// files, each listed there, and nothing else.
//   batch_interrupt [times] [seed] [program]   program: another kwadrix-cli, an older build say
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int signals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t puzzleFileBytes = (14 * 14 + 3) * 4;  // a 14 x 14 puzzle file

pid_t startBatch(const char* program, const fs::path& folder, uint64_t seed) {
  const std::string seedText = std::to_string(seed);
  const std::string folderText = folder.string();
  const char* argv[] = {program,  "generate",       "--size", "14",        "--difficulty",
                        "hard",   "--count",        "100000", "--out-dir", folderText.c_str(),
                        "--seed", seedText.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program, &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

// What is wrong with what the batch left in the folder; empty when nothing is.
std::string checkFolder(const fs::path& folder) {
  std::ifstream index(folder / "index.txt");
  if (!index) return "no index.txt";
  std::set<std::string> listed = {"index.txt"};
  for (std::string line; std::getline(index, line);) {
    if (line.empty() || line[0] == '#') continue;
    listed.insert(line.substr(0, line.find('\t')));
  }
  std::set<std::string> present;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    present.insert(name);
    if (name == "index.txt") continue;
    if (!listed.contains(name)) return "not in the index: " + name;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    if (bytes.size() != puzzleFileBytes || !bytes.starts_with("BIN_"))
      return "incomplete: " + name + " (" + std::to_string(bytes.size()) + " bytes)";
  }
  for (const std::string& name : listed)
    if (!present.contains(name)) return "listed but missing: " + name;
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const int times = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  std::mt19937_64 rng(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
  const char* program = argc > 3 ? argv[3] : KWADRIX_CLI;
  std::uniform_int_distribution<int> waitMillis(20, 1500);
  const fs::path scratch =
      fs::temp_directory_path() / ("kwadrix-interrupt-" + std::to_string(getpid()));
  std::vector<double> stops;
  int faults = 0;
  for (int run = 0; run < times; ++run) {
    const int signal = signals[run % std::size(signals)];
    const fs::path folder = scratch / std::to_string(run);
    const pid_t pid = startBatch(program, folder, rng() % 1000000 + 1);
    if (pid < 0) {
      std::fprintf(stderr, "cannot start %s\n", program);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMillis(rng)));
    const auto sent = Clock::now();
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    const double millis = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
    stops.push_back(millis);
    std::string fault = checkFolder(folder);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 128 + signal)
      fault = "exit status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    if (!fault.empty()) {
      ++faults;
      std::printf("run %d (%s): %s\n", run, strsignal(signal), fault.c_str());
    }
    fs::remove_all(folder);
  }
  fs::remove_all(scratch);
  std::sort(stops.begin(), stops.end());
  const int late = static_cast<int>(
      std::count_if(stops.begin(), stops.end(), [](double ms) { return ms > 100; }));
  std::printf("%d stops: median %.1f ms, slowest %.1f ms, %d over 100 ms, %d with a fault\n", times,
              stops[stops.size() / 2], stops.back(), late, faults);
  return late == 0 && faults == 0 ? 0 : 1;
}
