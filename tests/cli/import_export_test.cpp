// import and export: the text form through the command line into puzzle files, and back
// through the window's own open.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/window_session.h"
#include "solver/puzzle_grid.h"
#include "solver/text_form.h"
#include "storage/io_unit.h"
#include "tests/cli/cli_fixtures.h"

namespace {

// Each stage rests on the one before: the import must leave a file the window can open, and export
// must give back the very text that went in, character for character. The text is therefore
// written as export prints it, with '.' for an empty cell and no blanks between cells.
TEST(ImportExport, RoundTripThroughTheWindowsOpen) {
  ScratchFolder folder;
  const std::string text = "1.0...\n......\n..11..\n.0....\n......\n1....0\n";
  folder.write("puzzle.txt", "1 . 0 _ - x\n\n\n");  // a short text fails, leaving no file
  EXPECT_EQ(runCommand({"import", folder.path("puzzle.txt"), "-o", folder.path("BIN_p")}).status,
            2);
  EXPECT_FALSE(std::filesystem::exists(folder.path("BIN_p")));

  folder.write("puzzle.txt", text);
  const CliRun imported =
      runCommand({"import", folder.path("puzzle.txt"), "-o", folder.path("BIN_p")});
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out, "");
  EXPECT_EQ(imported.err, "wrote " + folder.path("BIN_p") + "\n");

  // The window opens it with the digits as givens, in Play mode.
  WindowSession session;
  ASSERT_EQ(session.open(folder.path("BIN_p")), foDone);
  // Every digit must arrive as a given. One loaded as played would stand in the filled grid but
  // not in the given one, and the two would differ.
  EXPECT_EQ(gridFromBoard(session.game(), givenKinds), gridFromBoard(session.game(), filledKinds));
  EXPECT_EQ(puzzleText(gridFromBoard(session.game(), givenKinds)), text);

  const CliRun exported = runCommand({"export", folder.path("BIN_p")});
  EXPECT_EQ(exported.status, 0);
  EXPECT_EQ(exported.out, text);
}

TEST(ImportExport, StandardInputNeedsAnOutputAndErrorsNameItsLine) {
  ScratchFolder folder;
  const CliRun noOutput = runCommand({"import", "-"}, "10..\n....\n....\n....\n");
  EXPECT_EQ(noOutput.status, 2);
  EXPECT_NE(noOutput.err.find("needs -o"), std::string::npos);

  // The '?' is the third character of the second line, hence 2:3. The text is also two rows short,
  // but the bad character is what gets reported.
  const CliRun bad = runCommand({"import", "-", "-o", folder.path("BIN_x")}, "10..\n..?.\n");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err,
            "kwadrix-cli: <stdin>:2:3: unexpected '?': a cell is '0', '1' or '.' "
            "(or '_', '-', 'x')\n");

  const CliRun good =
      runCommand({"import", "-", "-o", folder.path("BIN_x")}, "10..\n....\n....\n....\n");
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_TRUE(std::filesystem::exists(folder.path("BIN_x")));
}

TEST(ImportExport, WithoutOutputNamesTheFileAfterTheTextInTheCurrentFolder) {
  ScratchFolder folder;
  folder.write("grid.txt", "10..\n....\n....\n....\n");
  // The current folder belongs to the whole process, so it is put back right after the run, before
  // the checks; later tests would otherwise start in this scratch folder.
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder.path(""));
  const CliRun run = runCommand({"import", "grid.txt"});
  std::filesystem::current_path(before);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(folder.path("BIN_grid")));
}

}  // namespace
