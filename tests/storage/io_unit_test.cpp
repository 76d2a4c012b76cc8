// Puzzle files: the byte format, save and open through scripted dialogs, and bad files.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "tests/engine/board_text.h"
#include "tests/storage/io_fixture.h"

namespace {

// ---- Format ----

TEST_F(IoUnit, SaveThenOpenGivesBackEveryFieldAtEverySize) {
  // Each expected length is 8 bytes before the cells, 4 bytes for each of the n * n cells and a
  // 4-byte end word. For n = 10 that gives 8 + 400 + 4 = 412.
  const std::pair<uint8_t, std::size_t> sizes[] = {{4, 76},   {6, 156},  {8, 268},
                                                   {10, 412}, {12, 588}, {14, 796}};
  for (auto [n, fileSize] : sizes) {
    fillSampleGame(n);
    // The snapshot has to be taken here, since the reset below wipes the game it is compared with
    // after the open.
    const GameImage saved = currentGame();
    ASSERT_EQ(saveAs("round" + std::to_string(n)), foDone);
    const fs::path path = folder / ("BIN_round" + std::to_string(n));
    EXPECT_EQ(fs::file_size(path), fileSize);

    // Size 14 starts from a size-4 board and every other size from a size-14 one, so size and
    // cells can only match again if the open brings them back from the file.
    resetEngine(game, n == 14 ? 4 : 14);  // another size, all cells empty
    game.lastMove = makePos(1, 1);
    ASSERT_EQ(open(path), foDone) << int(n);
    EXPECT_EQ(currentGame(), saved) << int(n);
    EXPECT_EQ(puzzleFiles.puzzleName, "round" + std::to_string(n));
  }
}

TEST_F(IoUnit, BytesAreLittleEndianWordsAsTheFormatGivesThem) {
  resetEngine(game, 10);
  game.lastMove = makePos(3, 2);
  // The chosen values all differ, so swapped fields would show: kind, digit and prevMove land in
  // bytes 0, 1 and 2 of the cell's word. A position packs the row in the high nibble and the
  // column in the low one, so makePos(5, 1) is 0x15 and the head makePos(3, 2) above is 0x23.
  game.board[4][2] = TCell{ckPlayed, 1, makePos(5, 1), 0};
  ASSERT_EQ(saveAs("bytes"), foDone);
  const Bytes bytes = readBytes(folder / "BIN_bytes");
  ASSERT_EQ(bytes.size(), 412u);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8),
            (Bytes{0x42, 0x49, 0x4E, 0x5F, 0x0A, 0x23, 0x00, 0x0A}));
  // Cells follow the header row by row, with rows and columns counted from 1. Column 4 of row 2 is
  // therefore cell 10 + 3 = 13, at byte 8 + 52 = 60.
  const std::size_t cell = 8 + 4 * ((2 - 1) * 10 + (4 - 1));
  EXPECT_EQ(Bytes(bytes.begin() + cell, bytes.begin() + cell + 4), (Bytes{0x02, 0x01, 0x15, 0x00}));
  EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{0x00, 0x00, 0x00, 0xFF}));
  // The count covers the whole file, mark and end word included: 412 / 4 = 103.
  EXPECT_EQ(puzzleFiles.wordCount, 103);
}

// ---- Reading rules ----

TEST_F(IoUnit, HighNibblesOfSizeKindAndDigitAreIgnored) {
  Bytes bytes = savedBytes(10);
  // Only the low nibble counts: 0x1A still reads as size 10, and below 0x12 reads as kind 2 and
  // 0x11 as digit 1.
  bytes[4] = 0x1A;
  bytes[6] = 0x7F;  // the header's two spare bytes may hold anything
  bytes[7] = 0x00;
  bytes[8] = 0x12;
  bytes[9] = 0x11;
  ASSERT_EQ(openBytes(bytes), foDone);
  EXPECT_EQ(game.gameSize, 10);
  EXPECT_EQ(game.board[1][1].kind, ckPlayed);
  EXPECT_EQ(game.board[1][1].digit, 1);
}

TEST_F(IoUnit, ExtraBytesAfterTheEndWordAreIgnored) {
  // The smallest and the largest size: the end word is found from the size in the header, not from
  // the length of the file.
  for (uint8_t n : {4, 14}) {
    Bytes bytes = savedBytes(n);
    // Must come before openBytes, which puts a size-6 game on the board before it opens the file.
    const GameImage saved = currentGame();
    bytes.insert(bytes.end(), 300, 0xAB);
    ASSERT_EQ(openBytes(bytes), foDone) << int(n);
    EXPECT_EQ(currentGame(), saved);
  }
}

// One way to damage a good file and the outcome expected for it. The name becomes the last part of
// the test's name, so it must be unique and made of letters, digits or underscores.
struct BadFileCase {
  const char* name;
  uint8_t outcome;
  // Turns a saved size-10 file into the bad one.
  void (*spoil)(Bytes&);
  friend void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }
};

// Cell k counted from 0 starts at firstCell + 4 * k, with its kind at +0, digit at +1 and prevMove
// at +2. In a size-10 file k = 17 is column 8 of row 2, and k = 99 is the last cell.
constexpr std::size_t firstCell = 8;

class BadFile : public IoUnit, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFile, IsRefusedAndLeavesTheGameAlone) {
  Bytes bytes = savedBytes(10);
  GetParam().spoil(bytes);
  // Written by hand instead of through openBytes, because the snapshots of the size-6 game belong
  // between filling the board and opening the file.
  writeBytes(folder / "BIN_bad", bytes);
  fillSampleGame(6);
  const GameImage before = currentGame();
  const TLines rowsBefore = game.rows;
  EXPECT_EQ(open(folder / "BIN_bad"), GetParam().outcome);
  EXPECT_EQ(currentGame(), before);
  // GameImage holds neither the mask nor the line data, so these are compared on their own. A
  // refused open that had already set up the engine for size 10 would show here.
  EXPECT_EQ(game.fullMask, maskForSize(6));
  for (uint8_t i = 1; i <= 6; ++i) EXPECT_EQ(game.rows[i].ones, rowsBefore[i].ones);
  // The name follows the chosen file even when its contents are refused; only the game stays.
  EXPECT_EQ(puzzleFiles.puzzleName, "bad");
}

// A file without the complete, exact mark gives foBadMark; damage after the mark gives foBadData.
// The bad positions each break one bound of the size-10 square: 0x1B is column 11 of row 1, 0x05
// lies in row 0, 0x30 in column 0 and 0xB1 in row 11. Since spoil is a plain function pointer,
// these lambdas can't capture anything.
INSTANTIATE_TEST_SUITE_P(
    IoUnit, BadFile,
    testing::Values(
        BadFileCase{"Empty", foBadMark, [](Bytes& b) { b.clear(); }},
        BadFileCase{"OneByte", foBadMark, [](Bytes& b) { b.erase(b.begin() + 1, b.end()); }},
        BadFileCase{"ThreeBytes", foBadMark, [](Bytes& b) { b.erase(b.begin() + 3, b.end()); }},
        BadFileCase{"LowerCaseMark", foBadMark, [](Bytes& b) { b[0] = 'b'; }},
        BadFileCase{"CutBeforeTheEndWord", foBadData,
                    [](Bytes& b) { b.erase(b.end() - 4, b.end()); }},
        BadFileCase{"CutInTheCells", foBadData,
                    [](Bytes& b) { b.erase(b.begin() + 100, b.end()); }},
        BadFileCase{"EndWordWrong", foBadData, [](Bytes& b) { b.back() = 0xFE; }},
        BadFileCase{"SizeFifteen", foBadData, [](Bytes& b) { b[4] = 0x0F; }},
        BadFileCase{"SizeOdd", foBadData, [](Bytes& b) { b[4] = 0x07; }},
        BadFileCase{"SizeTwo", foBadData, [](Bytes& b) { b[4] = 0x02; }},
        BadFileCase{"SizeZero", foBadData, [](Bytes& b) { b[4] = 0x00; }},
        BadFileCase{"HeadBeyondTheSquare", foBadData, [](Bytes& b) { b[5] = 0x1B; }},
        BadFileCase{"HeadInRowZero", foBadData, [](Bytes& b) { b[5] = 0x05; }},
        BadFileCase{"KindFour", foBadData, [](Bytes& b) { b[firstCell + 0] = 0x04; }},
        BadFileCase{"DigitTwo", foBadData, [](Bytes& b) { b[firstCell + 4 * 17 + 1] = 0x02; }},
        BadFileCase{"PrevMoveInColumnZero", foBadData,
                    [](Bytes& b) { b[firstCell + 4 * 99 + 2] = 0x30; }},
        BadFileCase{"PrevMoveBelowTheSquare", foBadData,
                    [](Bytes& b) { b[firstCell + 4 * 50 + 2] = 0xB1; }}),
    [](const auto& info) { return info.param.name; });

TEST_F(IoUnit, OpenNamesThePuzzleAfterTheFirstFourCharacters) {
  const Bytes bytes = savedBytes(8);
  // The four characters go whatever they are, not just a BIN_ prefix, and a name of four or fewer
  // leaves an empty one. In the first non-ASCII name they take 2 + 1 + 2 + 3 = 8 bytes, so cutting
  // at byte 4 would split a character.
  const std::pair<std::string, std::string> names[] = {
      {"abcdefg", "efg"},
      {"BIN_abc", "abc"},
      {"abc", ""},
      {"BIN_", ""},
      // Characters, not bytes, of a UTF-8 name: "ĳ" and "é" are two bytes, "€" three.
      {"\u0133s\u00e9\u20acpuzzel", "puzzel"},
      {"BIN_\u00e9\u00e9n", "\u00e9\u00e9n"}};
  for (const auto& [file, shown] : names) {
    EXPECT_EQ(openBytes(bytes, file), foDone) << file;
    EXPECT_EQ(puzzleFiles.puzzleName, shown);
  }
}

TEST_F(IoUnit, OpenThatReadsNothingLeavesTheGameAndEmptiesTheName) {
  fillSampleGame(8);
  const GameImage before = currentGame();
  fs::create_directory(folder / "BIN_folder");
  // No answer means the user cancelled, which must stay distinct from a path that can't be read.
  const struct {
    std::optional<std::string> answer;
    uint8_t outcome;
  } cases[] = {{std::nullopt, foCancelled},
               {(folder / "BIN_missing").string(), foFileError},
               {(folder / "BIN_folder").string(), foFileError},
               // A device reads like an empty file, but it is no file of a game.
               {"/dev/null", foFileError},
               // Opened, but every read fails.
               {"/proc/self/mem", foFileError}};
  for (const auto& c : cases) {
    // Set again for each case, as otherwise the name emptied by the case before would let the
    // check below pass.
    puzzleFiles.puzzleName = "before";
    dialogs.paths.push_back(c.answer);
    EXPECT_EQ(loadNow(game, dialogs), c.outcome);
    EXPECT_EQ(puzzleFiles.puzzleName, "");
    EXPECT_EQ(currentGame(), before);
  }
  EXPECT_EQ(dialogs.asked.front(), "open");
}

// ---- Saving ----

TEST_F(IoUnit, SaveNamesGetThePrefixOnce) {
  fillSampleGame(6);
  // The prefix is matched with its case: BIN_puz is taken as typed, while bin_x still gets BIN_ in
  // front and keeps its own start in the shown name.
  const struct {
    std::string typed, file, shown;
  } cases[] = {
      {"puz", "BIN_puz", "puz"}, {"BIN_puz", "BIN_puz", "puz"}, {"bin_x", "BIN_bin_x", "bin_x"}};
  for (const auto& c : cases) {
    // The first two cases write the same file, so without an empty folder the second would raise
    // the overwrite question and the third would list two files.
    fs::remove_all(folder);
    fs::create_directories(folder);
    EXPECT_EQ(saveAs(c.typed), foDone) << c.typed;
    EXPECT_EQ(folderEntries(), std::vector<std::string>{c.file});
    EXPECT_EQ(puzzleFiles.savePath, (folder / c.file).string());
    EXPECT_EQ(puzzleFiles.puzzleName, c.shown);
  }
  EXPECT_EQ(dialogs.asked.front(), "save");
}

// The save dialog offers the file the game was last saved to or opened from, and nothing while
// it has none.
TEST_F(IoUnit, SaveOffersTheNameOfTheGamesFile) {
  fillSampleGame(6);
  ASSERT_EQ(saveAs("first"), foDone);   // nothing to offer yet
  ASSERT_EQ(saveAs("second"), foDone);  // offers BIN_first
  dialogs.paths.push_back((folder / "BIN_first").string());
  ASSERT_EQ(loadNow(game, dialogs), foDone);
  ASSERT_EQ(saveAs("third"), foDone);  // offers the file opened
  dialogs.paths.push_back(std::nullopt);
  ASSERT_EQ(loadNow(game, dialogs), foCancelled);  // a cancelled open names no puzzle
  ASSERT_EQ(saveAs("fourth"), foDone);
  // One entry for each save, since opens add nothing here. The third shows that the open took
  // over: the save just before it went to BIN_second, yet BIN_first is offered.
  EXPECT_EQ(dialogs.suggestedNames, (std::vector<std::string>{"", "BIN_first", "BIN_first", ""}));
}

TEST_F(IoUnit, OverwriteAsksAndOnlyOkReplaces) {
  fillSampleGame(4);
  ASSERT_EQ(saveAs("puz"), foDone);
  const Bytes first = readBytes(folder / "BIN_puz");
  EXPECT_EQ(dialogs.asked.size(), 1u);  // no question for a new file

  fillSampleGame(12);
  // Differs from the name a save to puz would set, so a refusal that still renamed the puzzle
  // would be noticed.
  puzzleFiles.puzzleName = "earlier";
  dialogs.okToOverwrite = false;
  EXPECT_EQ(saveAs("puz"), foCancelled);
  EXPECT_EQ(dialogs.asked.back(), "overwrite?");
  EXPECT_EQ(readBytes(folder / "BIN_puz"), first);
  EXPECT_EQ(puzzleFiles.puzzleName, "earlier");

  dialogs.okToOverwrite = true;
  // Typed with the prefix this time, it must reach the same file. Its new length, 8 + 4 * 144 + 4
  // = 588, proves that the size-12 game replaced the size-4 one.
  EXPECT_EQ(saveAs("BIN_puz"), foDone);
  EXPECT_EQ(readBytes(folder / "BIN_puz").size(), 588u);
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"BIN_puz"});  // no temporary file left
}

TEST_F(IoUnit, CancelledSaveChangesNoName) {
  puzzleFiles.savePath = "/earlier/BIN_x";
  puzzleFiles.puzzleName = "x";
  dialogs.paths.push_back(std::nullopt);
  EXPECT_EQ(saveNow(game, dialogs), foCancelled);
  EXPECT_EQ(puzzleFiles.savePath, "/earlier/BIN_x");
  EXPECT_EQ(puzzleFiles.puzzleName, "x");
}

TEST_F(IoUnit, SaveIntoAMissingFolderFailsButNamesThePuzzle) {
  fillSampleGame(6);
  dialogs.paths.push_back((folder / "no-such-folder" / "puz").string());
  EXPECT_EQ(saveNow(game, dialogs), foFileError);
  // Unlike a cancelled save, a failed one has a chosen path, and the puzzle takes its name from
  // that.
  EXPECT_EQ(puzzleFiles.puzzleName, "puz");
  EXPECT_FALSE(fs::exists(folder / "no-such-folder"));
}

// A write that fails halfway (here: a file size limit) must not cost the file that was there.
// A write that fails partway (here: past the file size limit) leaves the file as it was, whether
// it is replaced or, having a second name, written in place.
TEST_F(IoUnit, FailedWriteLeavesTheOldFileIntact) {
  for (const bool secondName : {false, true}) {
    SCOPED_TRACE(secondName ? "written in place" : "replaced");
    fs::remove_all(folder);
    fs::create_directories(folder);
    fillSampleGame(4);
    ASSERT_EQ(saveAs("keep"), foDone);
    const Bytes old = readBytes(folder / "BIN_keep");
    std::vector<std::string> names = {"BIN_keep"};
    if (secondName) {
      // With a second hard link, putting a new file under BIN_keep would leave BIN_other with the
      // old game, so the save has to write into the shared file itself.
      fs::create_hard_link(folder / "BIN_keep", folder / "BIN_other");
      names.push_back("BIN_other");
    }

    fillSampleGame(14);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process; ignored, it lets the write past the limit return an
    // error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Between the 76 bytes of the old file and the 796 of the new one, so the write can start but
    // not finish. Only the soft limit drops, which lets the process raise it again without
    // privileges.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const uint8_t outcome = saveAs("keep");
    // Restored before any check, because the limit holds for the whole process and would also hit
    // later tests and any report written to a file.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(outcome, foFileError);
    for (const std::string& name : names) EXPECT_EQ(readBytes(folder / name), old) << name;
    // Also proves that the failed save left no temporary file. The list compares directly because
    // names is already in sorted order.
    EXPECT_EQ(folderEntries(), names);
  }
}

TEST_F(IoUnit, SavePacksTheGameBeforeTheDialogShows) {
  // Plays a user who changes the board while the dialog is up: it alters the game first and only
  // then lets the script answer.
  class ChangingDialogs : public ScriptedDialogs {
   public:
    void chooseFileToSave(std::string_view suggestedName,
                          std::function<void(std::optional<std::string>)> answer) override {
      game.board[1][1] = TCell{ckGiven, 1, 0, 0};  // a change while the dialog is open
      ScriptedDialogs::chooseFileToSave(suggestedName, std::move(answer));
    }
  } changing;
  resetEngine(game, 4);
  // This object has its own queue of answers, so the fixture's saveAs, which uses the fixture's
  // dialogs, can't serve here.
  changing.paths.push_back((folder / "early").string());
  ASSERT_EQ(saveNow(game, changing), foDone);
  // Byte 8 is the kind of the cell in column 1 of row 1. It is still 0, the empty cell from before
  // the dialog, although the board itself now holds a given there.
  EXPECT_EQ(readBytes(folder / "BIN_early")[8], 0);
}

TEST(IoPaths, SplitPathKeepsTheSeparatorWithTheFolder) {
  // The cut falls right after the last slash, so folder and name joined give back the path. No
  // slash means an empty folder, a slash at the end an empty name, and a dot in a folder's name
  // plays no part.
  const struct {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {{"/home/ann/puz", "/home/ann/", "puz"},
               {"puz", "", "puz"},
               {"/puz", "/", "puz"},
               {"a/b/", "a/b/", ""},
               {"dir.v2/BIN_x", "dir.v2/", "BIN_x"}};
  for (auto c : cases) {
    const TPathParts parts = splitPath(c.path);
    EXPECT_EQ(parts.folder, c.folder) << c.path;
    EXPECT_EQ(parts.name, c.name) << c.path;
  }
}

}  // namespace
