// cli_fixtures: a scratch folder and kwadrix-cli run in-process. Puzzles from text and the
// public corpus are the solver's fixtures (solver_fixtures.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder for one test, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string path(std::string_view name) const { return (folder_ / name).string(); }
  std::string read(std::string_view name) const;
  void write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path folder_;
};

struct CliRun {
  int status;
  std::string out, err;
};
// errIsTerminal: as if standard error were a terminal, where progress is drawn.
CliRun runCommand(const std::vector<std::string>& args, const std::string& input = "",
                  bool errIsTerminal = false);
