// The open dialog and a file named at start take the same files the same way: a puzzle file, or
// a puzzle in the text form, which enters as a pasted one does. A refused file is named in the
// caption as a refused puzzle file is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/ui/form_fixture.h"

namespace fs = std::filesystem;

namespace {

const std::string fourByFour = "01..\n....\n....\n....\n";
const std::string bom = "\xEF\xBB\xBF";  // as Notepad starts a UTF-8 file

struct OpenCase {
  const char* file;
  std::string bytes;
  uint8_t outcome;
  const char* message;
  const char* caption;
};

// Each case by the open button and at start.
enum class Way { OpenButton, AtStart };

class OpenTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("kwadrix-open-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  static TFileOutcome open(Window& w, const std::string& path, Way way) {
    if (way == Way::AtStart) return openFileAtStart(w.form, readChosenFile(path));
    w.port.dialogAnswers.assign({path});
    return std::get<TFileOutcome>(mouseUpControl(w.form, "openBtn"));
  }

  fs::path folder;
};

TEST_F(OpenTest, TakesPuzzleFilesAndTextsAlikeAndNamesWhatItRefuses) {
  // A puzzle file: the window's own save of a 4 x 4 game.
  std::string puzzleFile;
  {
    Window w;
    w.setSize(4);
    w.form.files.packBoard(w.form.game);
    const std::vector<uint8_t> bytes = w.form.files.fileBytes();
    puzzleFile.assign(bytes.begin(), bytes.end());
  }
  // Comment lines first, so that the puzzle lies well past the longest puzzle file.
  std::string longText;
  while (longText.size() < 2000) longText += "# a puzzle in the text form, after comments\n";
  longText += fourByFour;

  const OpenCase cases[] = {
      {"puzzle.txt", fourByFour, foDone, "Puzzel ingevoerd", "Kwadrix: puzzle.txt"},
      {"long.txt", longText, foDone, "Puzzel ingevoerd", "Kwadrix: long.txt"},
      {"BIN_text", fourByFour, foDone, "Puzzel ingevoerd", "Kwadrix: text"},
      {"BIN_game", puzzleFile, foDone, "Puzzel geopend", "Kwadrix: game"},
      // As Notepad saves it; a mark before a puzzle file's bytes makes no puzzle file of them.
      {"notepad.txt", bom + "01..\r\n....\r\n....\r\n....\r\n", foDone, "Puzzel ingevoerd",
       "Kwadrix: notepad.txt"},
      {"BIN_marked", bom + puzzleFile, foBadData, "Geen puzzel: regel 1, kolom 1",
       "Kwadrix: marked"},
      // Refused: the game stays, the caption names the file as it names a refused puzzle file.
      {"x.txt", "0.\n", foBadData, "Geen puzzel: regel 1", "Kwadrix: x.txt"},
      {"rule.txt", "000.\n....\n....\n....\n", foBadData, "fout in rij 1: 000 gevonden",
       "Kwadrix: rule.txt"},
      {"BIN_bad", std::string("BIN_\x04\x00\x00\x0A", 8), foBadData, "Data fout.", "Kwadrix: bad"},
      // Longer than any puzzle text, and without the mark: no puzzle file either.
      {"notes.doc", std::string(64 * 1024 + 1, 'x'), foBadMark, "Onbekende bestandsnaam",
       "Kwadrix: notes.doc"},
      {"BIN_notes", std::string(64 * 1024 + 1, 'x'), foBadMark, "Onbekende bestandsnaam",
       "Kwadrix: notes"},
      {"missing.txt", "", foFileError, "Leesfout", "Kwadrix: "},
  };
  for (const Way way : {Way::OpenButton, Way::AtStart}) {
    for (const OpenCase& c : cases) {
      SCOPED_TRACE(std::string(c.file) + (way == Way::AtStart ? " at start" : " by the button"));
      const std::string path =
          c.outcome == foFileError ? (folder / c.file).string() : write(c.file, c.bytes);
      Window w;
      const TGameImage before = w.form.currentGame();
      EXPECT_EQ(open(w, path, way), c.outcome);
      EXPECT_EQ(w.form.msglabel.Caption(), c.message);
      EXPECT_EQ(w.form.caption(), c.caption);
      if (c.outcome == foDone) {
        EXPECT_EQ(w.form.playMode, pmPlay);
        EXPECT_EQ(w.form.game.gameSize, 4);
      } else {
        EXPECT_EQ(w.form.playMode, pmNew);
        EXPECT_TRUE(w.form.currentGame() == before);
      }
    }
  }
}

}  // namespace
