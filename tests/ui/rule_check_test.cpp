// The rule check (checkLine, checkBoard, boardComplete) and the texts of the message line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/binp_unit.h"
#include "frontends/headless/headless_port.h"
#include "storage/io_unit.h"
#include "tests/engine/board_text.h"
#include "ui/window_texts.h"

namespace {

// The game every test here lays out and checks.
TGame game;

// The message the check-and-report sequence puts into the message line; "" when it goes on.
std::string reportedText() {
  // errorText reads the result only after checkBoard returned false, so its fields matter only
  // then. boardComplete is asked last: a full board that breaks a rule gives its fault, not the
  // solved text.
  TCheckResult result{};
  if (!game.checkBoard(result)) return errorText(result);
  return game.boardComplete() ? solvedText(game.cellCount(kindBit(ckHint))) : "";
}

// A board and the exact text reportedText must give for it. The rows run from the top and may stop
// before the size is reached, as in the first case, which gives one row of a 4 x 4 board.
struct BoardCase {
  // Also becomes the last part of the test's name, so it must be unique in the suite and hold only
  // characters googletest accepts there.
  const char* name;
  uint8_t size;
  std::vector<std::string_view> rows;
  std::string message;
  // googletest finds this through argument-dependent lookup and shows the case by its name in a
  // failure, instead of dumping its members.
  friend void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }
};

class FirstFault : public testing::TestWithParam<BoardCase> {};

TEST_P(FirstFault, IsTheOneReported) {
  const BoardCase& c = GetParam();
  loadBoard(game, c.size, c.rows);
  EXPECT_EQ(reportedText(), c.message);
}

// Several boards hold more than one fault, to pin which is reported. Line numbers go upwards, row
// n before column n: column 1 beats row 2, row 2 beats column 2. Equal lines come after every
// single-line fault, so row 6's 000 beats equal rows 1 and 2. Among equal lines rows precede
// columns, then the lowest pair wins: 1 , 4 before 2 , 3.
INSTANTIATE_TEST_SUITE_P(
    RuleCheck, FirstFault,
    testing::Values(
        BoardCase{"RunOfZeros", 4, {"0 0 0 ."}, "fout in rij 1: 000 gevonden"},
        BoardCase{"ThreeZerosApart", 4, {"0 . 0 0"}, "fout in rij 1: teveel nullen"},
        BoardCase{"TwoOnesInAnOpenLine", 4, {"1 0 1 ."}, ""},
        BoardCase{"FirstCompletedRunWins", 6, {"1 1 1 0 0 0"}, "fout in rij 1: 111 gevonden"},
        BoardCase{"GapBreaksARunButNotTheCount", 6, {"0 1 1 . 1 1"}, "fout in rij 1: teveel enen"},
        BoardCase{"ColumnOneBeforeRowTwo",
                  4,
                  {"0 . . .", "0 1 1 1", "0 . . ."},
                  "fout in colom 1: 000 gevonden"},
        BoardCase{"RowTwoBeforeColumnTwo",
                  6,
                  {". . . . . .", "1 1 1 . . .", ". 0 . . . .", ". 0 . . . .", ". 0 . . . ."},
                  "fout in rij 2: 111 gevonden"},
        BoardCase{"EqualCompleteRows", 4, {"1 1 0 0", "1 1 0 0"}, "fout: zelfde rijen 1 , 2"},
        BoardCase{"EqualCompleteColumns",
                  4,
                  {"1 1 . .", "0 0 . .", "1 1 . .", "0 0 . ."},
                  "fout: zelfde kolommen 1 , 2"},
        BoardCase{"LineFaultBeforeEqualRows",
                  6,
                  {"1 1 0 1 0 0", "1 1 0 1 0 0", "", "", "", "0 0 0 . . ."},
                  "fout in rij 6: 000 gevonden"},
        BoardCase{"RowsBeforeColumnsThenLowestPair",
                  4,
                  {"1 1 0 0", "0 0 1 1", "0 0 1 1", "1 1 0 0"},
                  "fout: zelfde rijen 1 , 4"},
        BoardCase{"AnOpenLineIsNeverEqual", 4, {"1 1 0 0", "1 1 0 ."}, ""},
        BoardCase{"TwoDigitLineNumbers",
                  14,
                  {"", "", "", "", "", "", "", "", "", "", "", ". . . . . . . . . . . 1 . .",
                   ". . . . . . . . . . . 1 . .", ". . . . . . . . . . . 1 . ."},
                  "fout in colom 12: 111 gevonden"},
        BoardCase{"EmptyBoardGoesOn", 10, {}, ""},
        BoardCase{"SolvedWithoutHints",
                  4,
                  {"1 1 0 0", "0 0 1 1", "1 0 1 0", "0 1 0 1"},
                  "Puzzel opgelost. Gefeliciteerd!"}),
    [](const auto& info) { return info.param.name; });

TEST(RuleCheck, SolvedTextCountsTheHintCellsOfTheSquare) {
  loadBoard(game, 4, {"1 1 0 0", "0 0 1 1", "1 0 1 0", "0 1 0 1"});
  // Only the kind changes here; the digits stay as loaded, so the board still counts as solved.
  // The three hint cells within 1 to 4 are counted, the played one is not.
  game.board[1][1].kind = ckHint;
  game.board[4][2].kind = ckHint;
  game.board[2][4].kind = ckHint;
  game.board[3][3].kind = ckPlayed;
  game.board[5][1].kind = ckHint;  // left over from a larger game: not on this board
  EXPECT_EQ(reportedText(), "Puzzel opgelost. Hints: 3");
}

// Passing means only that no rule is broken yet. An empty board therefore needs boardComplete as
// well, or it would be taken for solved.
TEST(RuleCheck, EmptyBoardPassesButIsNotComplete) {
  loadBoard(game, 10, {});
  TCheckResult result{};
  EXPECT_TRUE(game.checkBoard(result));
  EXPECT_FALSE(game.boardComplete());
}

TEST(RuleCheck, CheckBoardWritesTheResultOnlyAsFarAsTheFaultNeeds) {
  loadBoard(game, 4, {". . . .", ". 1 1 1"});
  // The odd values are markers that show which fields get written. A run in row 2 concerns one
  // line, so line2 must keep its 99.
  TCheckResult result{9, 9, 99, 9};
  EXPECT_FALSE(game.checkBoard(result));
  EXPECT_EQ(result.lineKind, lkRow);
  EXPECT_EQ(result.line1, 2);
  EXPECT_EQ(result.line2, 99);
  EXPECT_EQ(result.errKind, ekOneRun);

  loadBoard(game, 4, {"1 0 1 0"});
  // After a pass only line2 and errKind are required to be untouched; nothing is asserted about
  // lineKind and line1.
  result = TCheckResult{9, 9, 99, 9};
  EXPECT_TRUE(game.checkBoard(result));
  EXPECT_EQ(result.line2, 99);
  EXPECT_EQ(result.errKind, 9);
}

// Bit k of filled says that a cell holds a digit, the same bit of ones that the digit is 1; a zero
// is filled without ones. Scanning starts at the lowest bit, so 0b111000 meets its zeros first. In
// the last case eight ones among eleven cells exceed 14 / 2 = 7 without three in a row.
TEST(RuleCheck, CheckLineLooksOnlyAtTheCellsOfTheSize) {
  struct {
    uint8_t size;
    uint16_t ones, filled;
    uint8_t code;
  } cases[] = {
      {4, 0, 0xFFF0, 0},                           // bits above n: three zeros there are ignored
      {4, 0xFFF0, 0xFFF0, 0},                      // and three ones
      {4, 0b0101, 0b1111, 0},                      // exactly n/2 of each
      {6, 0b111000, 0b111111, lineFaultCode + 0},  // zeros complete their run first
      {6, 0b000100, 0b011111, lineFaultCode + 2},  // four zeros of five cells, no run
      {14, 0b11011011011, 0b11111111111, lineFaultCode + 3},
  };
  for (auto c : cases) {
    // checkLine takes no size of its own, so the game must be set to the case's size before the
    // call.
    resetEngine(game, c.size);
    EXPECT_EQ(game.checkLine(c.ones, c.filled), c.code) << c.ones << "/" << c.filled;
  }
}

// Single-line faults carry 0 as line2 and their text names line1 alone; only ekEqualLines shows
// both numbers.
TEST(RuleCheck, ErrorTextForEveryFault) {
  struct {
    TCheckResult result;
    const char* text;
  } cases[] = {
      {{lkRow, 3, 0, ekZeroRun}, "fout in rij 3: 000 gevonden"},
      {{lkColumn, 12, 0, ekTooManyOnes}, "fout in colom 12: teveel enen"},
      {{lkColumn, 1, 0, ekOneRun}, "fout in colom 1: 111 gevonden"},
      {{lkRow, 14, 0, ekTooManyZeros}, "fout in rij 14: teveel nullen"},
      {{lkRow, 2, 7, ekEqualLines}, "fout: zelfde rijen 2 , 7"},
      {{lkColumn, 1, 4, ekEqualLines}, "fout: zelfde kolommen 1 , 4"},
      {{lkColumn, 10, 14, ekEqualLines}, "fout: zelfde kolommen 10 , 14"},
  };
  for (auto c : cases) EXPECT_EQ(errorText(c.result), c.text);
}

// The last two outcomes have no text for saving, so saveMessage must give an empty string for
// them, while openMessage words all five.
TEST(FileMessages, EveryOutcomeHasItsText) {
  const struct {
    uint8_t outcome;
    const char* save;
    const char* open;
  } cases[] = {{foDone, "puzzel opgeslagen", "Puzzel geopend"},
               {foCancelled, "Opslag afgebroken.", "Openen afgebroken"},
               {foFileError, "Schrijffout.", "Leesfout"},
               {foBadMark, "", "Onbekende bestandsnaam"},
               {foBadData, "", "Data fout."}};
  for (auto c : cases) {
    EXPECT_EQ(saveMessage(c.outcome), c.save);
    EXPECT_EQ(openMessage(c.outcome), c.open);
  }
}

// The dialogs and the question that the puzzle files ask for are worded by the window.
TEST(FileDialogTexts, ComeFromTheWindow) {
  HeadlessPort port;
  port.confirmAnswers = {true};
  // The port notes each request's wording in asked in call order, so these three calls must stay
  // in the order of the list compared at the end. No file was set up to be chosen, and both
  // choosers hand over an empty optional.
  port.chooseFileToOpen([](const std::optional<TChosenFile>& chosen) { EXPECT_FALSE(chosen); });
  port.chooseFileToSave([](const std::optional<std::string>& path) { EXPECT_FALSE(path); });
  // Starting from false makes the later check prove that the callback ran, with the prepared
  // answer, before confirmOverwrite returned.
  bool ok = false;
  port.confirmOverwrite([&ok](bool answer) { ok = answer; });
  EXPECT_TRUE(ok);
  // The open dialog's fixed first pair, then puzzles in the text form and all files.
  EXPECT_EQ(port.asked, (std::vector<std::string>{
                            "Binary puzzles|BIN_*|Puzzels in tekstvorm|*.txt|Alle bestanden|*",
                            "Binary puzzle|BIN_*", "Puzzel bestaat al. Overschrijven?"}));
}

}  // namespace
