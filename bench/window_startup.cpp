// window_startup: time from process start to the first painted frame, and the memory peak up to
// it, of kwadrix against a bare Qt window program, both started in turn in the same run. Prints
// medians and their ratios; the goals are at most 1.3 in time and 1.2 in memory. With --wine,
// kwadrix.exe and a bare Win32 window under Wine too, in the same turns, with their peak working
// set as Windows counts it.
//   window_startup [rounds] [--wine WINE64 KWADRIX_FIRST_FRAME_EXE BARE_FIRST_FRAME_EXE]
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
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double millis;     // wall time to the first frame
  double cpuMillis;  // user and system time of the process, less sensitive to a busy machine
  double peakMiB;
  double workingSetMiB;  // as Windows counts it; 0 for a Linux program
};

struct Program {
  const char* label;
  std::vector<std::string> command;
  std::vector<Sample> samples;
};

// Starts the program, waits for its "frame" line and its end; false when it failed.
bool runOnce(const std::vector<std::string>& command, Sample& sample) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return false;
  }
  std::string line;
  char buffer[64];
  ssize_t got = 0;
  while (line.find('\n') == std::string::npos && (got = read(out[0], buffer, sizeof buffer)) > 0)
    line.append(buffer, static_cast<size_t>(got));
  const auto framed = std::chrono::steady_clock::now();
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  sample.millis = std::chrono::duration<double, std::milli>(framed - start).count();
  sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts KiB
  const auto millis = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  sample.cpuMillis = millis(usage.ru_utime) + millis(usage.ru_stime);
  // The Windows probe adds the peak working set in bytes: "frame N".
  sample.workingSetMiB =
      std::strtod(line.c_str() + std::min<size_t>(line.size(), 5), nullptr) / (1024.0 * 1024.0);
  return line.starts_with("frame") && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> field(const Program& program, double Sample::*member) {
  std::vector<double> values;
  for (const Sample& s : program.samples) values.push_back(s.*member);
  return values;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  // A desktop's own platform when there is a display (xvfb-run gives one), else offscreen.
  const bool display =
      std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (!display) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Program kwadrix{"kwadrix", {KWADRIX_FIRST_FRAME}, {}};
  Program bare{"bare Qt window", {BARE_FIRST_FRAME}, {}};
  Program label{"bare window with a label", {BARE_LABEL_FIRST_FRAME}, {}};
  std::vector<Program*> programs = {&kwadrix, &bare, &label};
  Program windows{"kwadrix.exe under Wine", {}, {}};
  Program bareWindows{"bare Win32 window, Wine", {}, {}};
  if (argc > 5 && std::string_view(argv[2]) == "--wine") {
    windows.command = {argv[3], argv[4]};
    bareWindows.command = {argv[3], argv[5]};
    programs.push_back(&windows);
    programs.push_back(&bareWindows);
  }
  // One warm-up each, so that both start with the libraries in the page cache.
  for (Program* program : programs) {
    Sample warm{};
    if (!runOnce(program->command, warm)) {
      std::fprintf(stderr, "%s did not show a frame\n", program->command.back().c_str());
      return 1;
    }
  }
  for (int round = 0; round < rounds; ++round)
    for (Program* program : programs) {  // in turn, so that load on the machine is shared
      Sample sample{};
      if (!runOnce(program->command, sample)) return 1;
      program->samples.push_back(sample);
    }

  const char* platform = std::getenv("QT_QPA_PLATFORM");
  std::printf("medians of %d rounds, platform %s\n", rounds,
              platform != nullptr ? platform : "of the display");
  std::printf("%-26s %14s %14s %14s %14s\n", "", "first frame", "cpu to frame", "memory peak",
              "working set");
  for (const Program* program : programs)
    std::printf(
        "%-26s %11.1f ms %11.1f ms %10.1f MiB %10.1f MiB\n", program->label,
        median(field(*program, &Sample::millis)), median(field(*program, &Sample::cpuMillis)),
        median(field(*program, &Sample::peakMiB)), median(field(*program, &Sample::workingSetMiB)));
  const auto ratio = [&](const Program& a, const Program& b, double Sample::*member) {
    return median(field(a, member)) / median(field(b, member));
  };
  std::printf(
      "kwadrix / bare window     : time %.2f (goal <= 1.3), cpu %.2f, memory %.2f (goal <= 1.2)\n",
      ratio(kwadrix, bare, &Sample::millis), ratio(kwadrix, bare, &Sample::cpuMillis),
      ratio(kwadrix, bare, &Sample::peakMiB));
  std::printf("kwadrix / window with text: time %.2f, cpu %.2f, memory %.2f\n",
              ratio(kwadrix, label, &Sample::millis), ratio(kwadrix, label, &Sample::cpuMillis),
              ratio(kwadrix, label, &Sample::peakMiB));
  if (!windows.samples.empty())
    std::printf("kwadrix.exe / bare Win32  : time %.2f, working set %.2f\n",
                ratio(windows, bareWindows, &Sample::millis),
                ratio(windows, bareWindows, &Sample::workingSetMiB));
  return 0;
}
