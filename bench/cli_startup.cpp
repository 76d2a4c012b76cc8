// cli_startup: kwadrix-cli --version against a plain C++ program that prints a line, both
// started in turn in the same run: the medians of the wall time to their end, their CPU time
// and memory peak, and the ratios (goal: at most 1.3 in time). With --against PATH, another
// kwadrix-cli (an older build, say) is timed in the same rounds.
//   cli_startup [rounds] [--against PATH]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double millis;     // wall time from the start to the end
  double cpuMillis;  // user and system time, less sensitive to a busy machine
  double peakMiB;
};

struct Program {
  std::string label;
  std::vector<std::string> argv;
  std::vector<Sample> samples;
};

// Runs the program to its end, its output thrown away; false when it failed.
bool runOnce(const std::vector<std::string>& args, Sample& sample) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  const auto ended = std::chrono::steady_clock::now();
  sample.millis = std::chrono::duration<double, std::milli>(ended - start).count();
  sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts KiB
  const auto millis = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  sample.cpuMillis = millis(usage.ru_utime) + millis(usage.ru_stime);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double medianOf(const Program& program, double Sample::*member) {
  std::vector<double> values;
  for (const Sample& s : program.samples) values.push_back(s.*member);
  return median(values);
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 201;
  std::vector<Program> programs = {{"plain C++", {BARE_CLI}, {}},
                                   {"kwadrix-cli --version", {KWADRIX_CLI, "--version"}, {}}};
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg == "--against" && k + 1 < argc) {
      programs.push_back({std::string(argv[k + 1]) + " --version", {argv[k + 1], "--version"}, {}});
      ++k;
    } else {
      rounds = std::max(1, std::atoi(argv[k]));
    }
  }
  // In turn, so that a change in the machine's load falls on every program alike.
  for (int round = 0; round < rounds; ++round)
    for (Program& program : programs) {
      Sample sample{};
      if (!runOnce(program.argv, sample)) {
        std::fprintf(stderr, "%s failed\n", program.label.c_str());
        return 1;
      }
      program.samples.push_back(sample);
    }
  const Program& bare = programs[0];
  const double bareWall = medianOf(bare, &Sample::millis);
  const double bareCpu = medianOf(bare, &Sample::cpuMillis);
  std::printf("medians of %d rounds    wall ms   cpu ms  peak MiB   wall x   cpu x\n", rounds);
  for (const Program& program : programs) {
    const double wall = medianOf(program, &Sample::millis);
    const double cpu = medianOf(program, &Sample::cpuMillis);
    std::printf("%-24.24s %8.3f %8.3f %9.2f %8.2f %7.2f\n", program.label.c_str(), wall, cpu,
                medianOf(program, &Sample::peakMiB), wall / bareWall,
                bareCpu > 0 ? cpu / bareCpu : 0.0);
  }
  return 0;
}
