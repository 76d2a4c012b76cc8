// cli_fixtures: the scratch folder and kwadrix-cli run in-process, with its output caught.
#include "tests/cli/cli_fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "cli/commands.h"

// Gives each test its own directory under the system's temporary folder, with byte-exact reads and
// writes in it, and runs commands on string streams so that status and both outputs come back as
// values. The directory lives as long as its ScratchFolder object.
ScratchFolder::ScratchFolder() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  // Parameterised tests have a '/' in their names; ctest runs tests side by side.
  std::string name = "kwadrix-cli-" + std::string(test->test_suite_name()) + "-" +
                     std::string(test->name()) + "-" + std::to_string(getpid());
  for (char& ch : name)
    if (ch == '/' || ch == ' ') ch = '_';
  folder_ = std::filesystem::temp_directory_path() / name;
  // A process id can come round again, so leftovers of a killed run may bear this name.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
}

ScratchFolder::~ScratchFolder() {
  // With an error code remove_all reports failure instead of throwing, which in a destructor would
  // end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// A missing file reads as "", just like an empty one.
std::string ScratchFolder::read(std::string_view name) const {
  std::ifstream file(folder_ / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void ScratchFolder::write(std::string_view name, std::string_view bytes) const {
  std::ofstream file(folder_ / name, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

CliRun runCommand(const std::vector<std::string>& args, const std::string& input,
                  bool errIsTerminal) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = runCli(args, in, out, err, errIsTerminal);
  return {status, out.str(), err.str()};
}
