// file_failure: a save or an open that cannot write or read its file says so on the message line,
// as always, and tells in a box which file and why; so does an open of a file too large to hold
// a puzzle. Every other outcome shows no box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "solver/text_form.h"
#include "storage/file_access.h"
#include "tests/ui/form_fixture.h"
#include "ui/window_texts.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path path = fs::temp_directory_path() / ("kwadrix-failure-" + std::to_string(::getpid()));
  Folder() { fs::create_directories(path); }
  ~Folder() { fs::remove_all(path); }
  std::string operator/(const std::string& name) const { return (path / name).string(); }
};

// A window in Play mode on a small puzzle, ready to save.
struct Playing : Window {
  Playing() {
    port.clipboard = "11..\n....\n....\n....\n";
    chooseMenuItem(form, TMenuItem::Paste);
  }
  void save(const std::string& path) {
    port.dialogAnswers.push_back(path);
    port.confirmAnswers.push_back(true);
    mouseUpControl(form, "saveBtn");
  }
  void open(const std::string& path) {
    port.dialogAnswers.push_back(path);
    mouseUpControl(form, "openBtn");
  }
};

// The box names the file and carries the reason.
void expectBox(const Playing& w, const std::string& file, FileError why) {
  ASSERT_EQ(w.port.warnings.size(), 1u);
  const std::string& box = w.port.warnings.front();
  EXPECT_NE(box.find(file), std::string::npos) << box;
  EXPECT_NE(box.find(fileErrorText(why)), std::string::npos) << box;
}

TEST(FileFailure, ASaveThatCannotWriteTellsWhichFileAndWhy) {
  const Folder folder;
  const struct {
    const char* what;
    std::string chosen;   // as the save dialog answers
    std::string written;  // the file the save tries to write
    FileError why;
  } cases[] = {
      {"a folder that is not there", folder / "missing/game", folder / "missing/BIN_game", ENOENT},
      {"a folder under the name", folder / "taken", folder / "BIN_taken", EISDIR},
  };
  fs::create_directory(folder.path / "BIN_taken");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Playing w;
    w.save(c.chosen);
    EXPECT_EQ(w.form.msglabel.Caption(), "Schrijffout.");
    expectBox(w, c.written, c.why);
  }
}

TEST(FileFailure, AnOpenThatCannotReadTellsWhichFileAndWhy) {
  const Folder folder;
  fs::create_directory(folder.path / "BIN_folder");
  for (const auto& [name, why] :
       {std::pair{std::string("BIN_folder"), EISDIR}, std::pair{std::string("BIN_none"), ENOENT}}) {
    SCOPED_TRACE(name);
    Playing w;
    const std::string before = boardLines(w.form.game);
    w.open(folder / name);
    EXPECT_EQ(w.form.msglabel.Caption(), "Leesfout");
    EXPECT_EQ(boardLines(w.form.game), before);
    expectBox(w, folder / name, why);
  }
}

TEST(FileFailure, AFileTooLargeForAPuzzleIsToldSo) {
  const Folder folder;
  std::ofstream(folder.path / "huge.txt") << std::string(maxPuzzleTextBytes + 10, '.');
  Playing w;
  w.open(folder / "huge.txt");
  EXPECT_EQ(w.form.msglabel.Caption(), "Onbekende bestandsnaam");
  ASSERT_EQ(w.port.warnings.size(), 1u);
  EXPECT_EQ(w.port.warnings.front(), tooLargeText(folder / "huge.txt"));
}

TEST(FileFailure, OtherOutcomesShowNoBox) {
  const Folder folder;
  std::ofstream(folder.path / "short.bin") << "no puzzle";
  Playing w;
  w.save(folder / "game");       // saved
  w.open(folder / "BIN_game");   // opened
  w.open(folder / "short.bin");  // no mark, but small: no reason to give
  w.port.dialogAnswers.push_back(std::nullopt);
  mouseUpControl(w.form, "openBtn");  // cancelled
  EXPECT_TRUE(w.port.warnings.empty());
}

}  // namespace
