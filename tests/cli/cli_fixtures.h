// cli_fixtures: puzzles from text, a scratch folder, kwadrix-cli run in-process, and the public
// corpus read in place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle_grid.h"

// The rows of a puzzle in the text form, e.g. {"1 0 . .", ...}; the test fails on a bad text.
PuzzleGrid gridOf(const std::vector<std::string_view>& rows);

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
CliRun runCommand(const std::vector<std::string>& args, const std::string& input = "");

// The puzzles of a file of the public corpus, or nothing when the corpus is not there.
std::optional<std::vector<PuzzleGrid>> corpusPuzzles(std::string_view fileName);
