// script_agreement_test: seeded random scripts, each played by the headless driver and through
// the real window, through the browser edition and through the Windows window; all must print
// the same, line for line. What
// a front end adds to the logic (event delivery, focus, the list's and the pictures' mouse
// handling, the caption) shows here.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/scenario/random_script.h"
#ifdef KWADRIX_SCRIPT_WEB
#include "tests/scenario/web_player.h"
#endif

namespace fs = std::filesystem;

namespace {

constexpr int scriptCount = 300;
constexpr int eventsPerScript = 40;

struct DriverRun {
  int status;
  std::string out;
};

// A driver on the script, in a folder of its own for the files it saves: program is the
// driver's command, option chooses its window.
DriverRun drive(const std::string& program, const char* option, const fs::path& script,
                const fs::path& folder) {
  fs::create_directories(folder);
  const std::string command =
      program + " " + option + " --dir '" + folder.string() + "' '" + script.string() + "' 2>&1";
  DriverRun run{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The headless driver, or the Qt window's.
DriverRun drive(const fs::path& script, const fs::path& folder, bool inWindow) {
  return drive(KWADRIX_SCRIPT, inWindow ? "--window" : "", script, folder);
}

void writeScript(const fs::path& script, uint32_t seed) {
  fs::create_directories(script.parent_path());
  std::ofstream out(script);
  for (const std::string& line : randomScript(seed, eventsPerScript, true)) out << line << "\n";
}

// The first line where the two outputs part, with the script line before it.
std::string firstDifference(const std::string& a, const std::string& b,
                            const std::string& other = "window") {
  std::istringstream left(a), right(b);
  std::string l, r, event;
  for (int line = 1;; ++line) {
    const bool moreLeft = static_cast<bool>(std::getline(left, l));
    const bool moreRight = static_cast<bool>(std::getline(right, r));
    if (!moreLeft && !moreRight) return "";
    if (l.starts_with("> ")) event = l;
    if (l != r || moreLeft != moreRight)
      return "after " + event + ", line " + std::to_string(line) + ":\n  headless: " + l + "\n  " +
             other + ": " + r;
  }
}

#ifdef KWADRIX_SCRIPT_WINDOW
TEST(DriversAgree, OnRandomScripts) {
  const fs::path work = fs::temp_directory_path() / ("kwadrix-agree-" + std::to_string(getpid()));
  for (uint32_t seed = 1; seed <= scriptCount; ++seed) {
    const fs::path script = work / ("script-" + std::to_string(seed));
    writeScript(script, seed);
    const DriverRun headless = drive(script, work / "headless", false);
    const DriverRun window = drive(script, work / "window", true);
    fs::remove_all(work);
    ASSERT_EQ(headless.status, 0) << "seed " << seed << "\n" << headless.out;
    ASSERT_EQ(window.status, 0) << "seed " << seed << "\n" << window.out;
    ASSERT_EQ(headless.out, window.out)
        << "seed " << seed << ", " << firstDifference(headless.out, window.out);
  }
}
#endif

#ifdef KWADRIX_SCRIPT_WIN32
// The same scripts through the Windows window under Wine (the test runs on a display of Xvfb's).
// A script takes some seconds there: KWADRIX_WINDOWS_SCRIPTS plays fewer.
TEST(WindowsAgrees, OnRandomScripts) {
  const char* wanted = std::getenv("KWADRIX_WINDOWS_SCRIPTS");
  const uint32_t count = wanted != nullptr ? static_cast<uint32_t>(std::atoi(wanted)) : scriptCount;
  const fs::path work = fs::temp_directory_path() / ("kwadrix-windows-" + std::to_string(getpid()));
  for (uint32_t seed = 1; seed <= count; ++seed) {
    const fs::path script = work / ("script-" + std::to_string(seed));
    writeScript(script, seed);
    const DriverRun headless = drive(script, work / "headless", false);
    const DriverRun window = drive(KWADRIX_SCRIPT_WIN32, "--window", script, work / "windows");
    fs::remove_all(work);
    ASSERT_EQ(headless.status, 0) << "seed " << seed << "\n" << headless.out;
    ASSERT_EQ(window.status, 0) << "seed " << seed << "\n" << window.out;
    ASSERT_EQ(headless.out, window.out)
        << "seed " << seed << ", " << firstDifference(headless.out, window.out, "windows");
  }
}
#endif

#ifdef KWADRIX_SCRIPT_WEB
// The same scripts through the browser, in shards that run side by side, each on one page opened
// anew for every script. KWADRIX_WEB_SCRIPTS plays fewer.
constexpr uint32_t browserShards = 10;

class BrowserAgrees : public testing::TestWithParam<uint32_t> {};

TEST_P(BrowserAgrees, OnRandomScripts) {
  const char* wanted = std::getenv("KWADRIX_WEB_SCRIPTS");
  const uint32_t count = wanted != nullptr ? static_cast<uint32_t>(std::atoi(wanted)) : scriptCount;
  const fs::path work = fs::temp_directory_path() / ("kwadrix-browser-" + std::to_string(getpid()) +
                                                     "-" + std::to_string(GetParam()));
  const fs::path browserFiles = work / "web";
  fs::create_directories(browserFiles);
  const char* site = std::getenv("KWADRIX_WEB_SITE");
  WebScriptWindow page(KWADRIX_PAGE_DRIVER, site != nullptr ? site : KWADRIX_WEB_SITE,
                       browserFiles.string());
  bool first = true;
  for (uint32_t seed = 1 + GetParam(); seed <= count; seed += browserShards) {
    const fs::path script = work / ("script-" + std::to_string(seed));
    writeScript(script, seed);
    const DriverRun headless = drive(script, work / "headless", false);
    ASSERT_EQ(headless.status, 0) << "seed " << seed << "\n" << headless.out;
    fs::remove_all(browserFiles);
    fs::create_directories(browserFiles);
    if (!first) page.restart(browserFiles.string());
    first = false;
    std::ifstream in(script);
    std::ostringstream out, err;
    const int status = runScript(page, in, out, err, {browserFiles.string(), work.string()});
    ASSERT_EQ(status, 0) << "seed " << seed << "\n" << err.str();
    fs::remove_all(work / "headless");
    ASSERT_EQ(headless.out, out.str())
        << "seed " << seed << ", " << firstDifference(headless.out, out.str(), "browser");
  }
  fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Shards, BrowserAgrees, testing::Range(0u, browserShards));
#endif

}  // namespace
