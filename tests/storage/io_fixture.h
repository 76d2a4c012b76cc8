// io_fixture: what the puzzle file tests share: scripted dialogs, a sample game, file bytes and a
// fresh folder for each test.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/binp_unit.h"
#include "storage/io_unit.h"

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// The game and the files' state that the storage tests save and open, as the window's form
// holds them; each test starts them afresh.
extern TGame game;
extern TPuzzleFiles puzzleFiles;

// Answers the window's dialogs from a script and remembers what was asked.
class ScriptedDialogs : public FileDialogs {
 public:
  std::deque<std::optional<std::string>> paths;  // next answers of either file dialog
  bool okToOverwrite = true;
  std::vector<std::string> asked;           // "open", "save" and "overwrite?", in order
  std::vector<std::string> suggestedNames;  // what each save dialog offered

  void chooseFileToOpen(std::function<void(std::optional<TChosenFile>)> answer) override {
    const std::optional<std::string> path = next("open");
    answer(path ? std::optional(readChosenFile(*path)) : std::nullopt);
  }
  void chooseFileToSave(std::string_view suggestedName,
                        std::function<void(std::optional<std::string>)> answer) override {
    suggestedNames.emplace_back(suggestedName);
    answer(next("save"));
  }
  void confirmOverwrite(std::function<void(bool)> answer) override {
    asked.emplace_back("overwrite?");
    answer(okToOverwrite);
  }

 private:
  std::optional<std::string> next(std::string_view dialog);
};

// The save and the open with dialogs that answer at once: their outcomes.
TFileOutcome saveNow(const TGame& game, FileDialogs& dialogs);
TFileOutcome loadNow(TGame& game, FileDialogs& dialogs);

Bytes readBytes(const fs::path& path);
void writeBytes(const fs::path& path, const Bytes& bytes);

// A game with every kind of cell, hint marks and a move chain: givens on one diagonal, then
// played and hint cells chained through prevMove, the newest at lastMove.
void fillSampleGame(uint8_t n);
// The bytes a save of the sample game of size n writes.
Bytes sampleBytes(uint8_t n);

// Everything a file holds of the game: size, head of the move chain, the square's cells.
struct GameImage {
  uint8_t size;
  TPos head;
  std::vector<TCell> cells;
  bool operator==(const GameImage&) const = default;
  friend void PrintTo(const GameImage& g, std::ostream* os) {
    *os << "size " << int(g.size) << " head " << int(g.head);
  }
};
GameImage currentGame();

// lstat of a path, which must exist.
struct stat statOf(const fs::path& path);
inline mode_t modeOf(const fs::path& path) { return statOf(path).st_mode & 07777; }

// The names in a folder, sorted.
std::vector<std::string> entriesOf(const fs::path& folder);

// A fresh folder in the temp folder for each test, removed afterwards, and a clean file unit.
class IoUnit : public testing::Test {
 protected:
  fs::path folder;
  ScriptedDialogs dialogs;

  void SetUp() override;
  void TearDown() override;

  uint8_t saveAs(const std::string& name) {
    dialogs.paths.push_back((folder / name).string());
    return saveNow(game, dialogs);
  }
  uint8_t open(const fs::path& path) {
    dialogs.paths.push_back(path.string());
    return loadNow(game, dialogs);
  }
  // A file the program wrote, as bytes: size 10 unless said.
  Bytes savedBytes(uint8_t n = 10) {
    fillSampleGame(n);
    EXPECT_EQ(saveAs("sample"), foDone);
    return readBytes(folder / "BIN_sample");
  }
  // Opens the bytes with a different game on the board; returns the outcome.
  uint8_t openBytes(const Bytes& bytes, const std::string& name = "BIN_test") {
    writeBytes(folder / name, bytes);
    fillSampleGame(6);
    return open(folder / name);
  }
  std::vector<std::string> folderEntries() { return entriesOf(folder); }
};
