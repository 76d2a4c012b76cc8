// generation_tails: how long each seed takes to make its puzzle, over many seeds at each grade,
// at 14 x 14 and 12 x 12: the median, the 99th percentile and the slowest seed, and the slowest
// against the median (goal: at most 20). Times are the CPU time of the thread that made the
// puzzle; the slowest seeds are timed twice more and keep their best, so that a moment when the
// shared machine ran something else does not pass for a seed's own work. The last column is the
// longest wall time between two looks at the stop request over all seeds: what a closed window,
// an overtaken request or Ctrl-C waits for at most (goal: well under 100 ms).
//   generation_tails [share]   share: of the full seed counts below, 1 by default
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "solver/generator.h"
#include "solver/grader.h"

namespace {

struct Timed {
  double seconds;
  uint64_t seed;
  double longestWithoutStopCheck = 0;  // wall seconds
};

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double timeSeed(uint8_t size, Grade grade, uint64_t seed,
                double* longestWithoutStopCheck = nullptr) {
  using Clock = std::chrono::steady_clock;
  auto lastCheck = Clock::now();
  double longest = 0;
  const StopAsked stop = [&] {
    const auto now = Clock::now();
    longest = std::max(longest, std::chrono::duration<double>(now - lastCheck).count());
    lastCheck = now;
    return false;
  };
  const double start = threadSeconds();
  const auto puzzle = generateGraded(size, seed, grade, stop);
  const double took = threadSeconds() - start;
  longest = std::max(longest, std::chrono::duration<double>(Clock::now() - lastCheck).count());
  if (longestWithoutStopCheck != nullptr) *longestWithoutStopCheck = longest;
  if (!puzzle) {
    std::fprintf(stderr, "seed %llu gave no %s puzzle of size %d\n",
                 static_cast<unsigned long long>(seed), std::string(gradeName(grade)).c_str(),
                 size);
    std::exit(1);
  }
  return took;
}

// Seeds 1..count, shared out over the cores.
std::vector<Timed> timeSeeds(uint8_t size, Grade grade, uint64_t count) {
  std::vector<Timed> times(count);
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w)
    threads.emplace_back([&, w] {
      for (uint64_t k = w; k < count; k += workers) {
        times[k].seed = k + 1;
        times[k].seconds = timeSeed(size, grade, k + 1, &times[k].longestWithoutStopCheck);
      }
    });
  for (std::thread& thread : threads) thread.join();
  return times;
}

constexpr int retimed = 10;  // slowest seeds timed again

void report(uint8_t size, Grade grade, std::vector<Timed> times) {
  const auto slower = [](const Timed& a, const Timed& b) { return a.seconds > b.seconds; };
  std::sort(times.begin(), times.end(), slower);
  for (int k = 0; k < retimed && k < static_cast<int>(times.size()); ++k)
    for (int again = 0; again < 2; ++again)
      times[k].seconds = std::min(times[k].seconds, timeSeed(size, grade, times[k].seed));
  std::sort(times.begin(), times.end(), slower);
  const auto at = [&times](double share) {
    return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))].seconds;
  };
  const double median = at(0.5);
  double longestWithoutStopCheck = 0;
  for (const Timed& timed : times)
    longestWithoutStopCheck = std::max(longestWithoutStopCheck, timed.longestWithoutStopCheck);
  std::printf("%2dx%-2d  %-8s %6zu  %9.2f  %9.2f  %9.2f  %8llu  %6.1fx  %10.2f\n", size, size,
              std::string(gradeName(grade)).c_str(), times.size(), median * 1e3, at(0.01) * 1e3,
              times.front().seconds * 1e3, static_cast<unsigned long long>(times.front().seed),
              times.front().seconds / median, longestWithoutStopCheck * 1e3);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const double share = argc > 1 ? std::max(0.0001, std::atof(argv[1])) : 1.0;
  struct Plan {
    Grade grade;
    uint64_t seeds;
  };
  const Plan plans[] = {{Grade::easy, 20000},
                        {Grade::medium, 20000},
                        {Grade::hard, 20000},
                        {Grade::expert, 2000},
                        {Grade::extreme, 500}};
  std::printf(
      "size   grade     seeds  median ms     p99 ms  slowest ms  its seed  slowest/median  "
      "stop gap ms\n");
  for (const uint8_t size : {uint8_t{14}, uint8_t{12}})
    for (const Plan& plan : plans) {
      const auto seeds = std::max<uint64_t>(1, static_cast<uint64_t>(plan.seeds * share));
      report(size, plan.grade, timeSeeds(size, plan.grade, seeds));
    }
  return 0;
}
