// The text form: what it accepts, what it writes, and the errors it names.
#include "solver/text_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>

namespace {

const std::string bom = "\xEF\xBB\xBF";  // as Notepad starts a UTF-8 file

TEST(TextForm, ReadsEveryEmptyCellCharacterBlanksCommentsAndLineEnds) {
  // The grid mixes CRLF with LF, blanks with a tab, and all five signs for an empty cell.
  const auto parsed = parsePuzzleText(
      "\n# a comment before the grid\r\n 1 0 _ -\r\n\tx X . 1\n0 . . .\n. . 1 .\n\n");
  ASSERT_TRUE(std::holds_alternative<PuzzleGrid>(parsed));
  // Writing settles on one form, so 1 0 _ - comes back as 10.. without blanks.
  EXPECT_EQ(puzzleText(std::get<PuzzleGrid>(parsed)), "10..\n...1\n0...\n..1.\n");
}

// What editors write around the same grid: Windows' line ends, Notepad's byte order mark, both.
TEST(TextForm, ReadsTheLineEndsAndByteOrderMarkThatEditorsWrite) {
  const std::string grid = "10..\n...1\n0...\n..1.\n";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"CRLF", "10..\r\n...1\r\n0...\r\n..1.\r\n"},
      {"BOM", bom + grid},
      {"BOM and CRLF", bom + "10..\r\n...1\r\n0...\r\n..1.\r\n"},
      {"BOM before a comment", bom + "# from Notepad\r\n" + grid},
      {"BOM before a blank line", bom + "\r\n\r\n" + grid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parsed = parsePuzzleText(c.text);
    ASSERT_TRUE(std::holds_alternative<PuzzleGrid>(parsed)) << std::get<TextError>(parsed).message;
    EXPECT_EQ(puzzleText(std::get<PuzzleGrid>(parsed)), grid);
    const auto list = parsePuzzleList(c.text + "\r\n" + grid);
    ASSERT_TRUE(std::holds_alternative<std::vector<PuzzleGrid>>(list));
    EXPECT_EQ(std::get<std::vector<PuzzleGrid>>(list).size(), 2u);
  }
}

TEST(TextForm, WritesWhatItReadsAtEverySize) {
  for (uint8_t n = 4; n <= 14; n += 2) {
    PuzzleGrid grid;
    grid.size = n;
    // A cell stays empty when the sum divides by 5, as in column 1 of row 1, where 7 + 3 is 10.
    // That leaves a gap in every row at every size, and the other cells alternate between 0 and 1.
    for (uint8_t r = 1; r <= n; ++r)
      for (uint8_t c = 1; c <= n; ++c)
        if ((c * 7 + r * 3) % 5 != 0) grid.set(c, r, static_cast<uint8_t>((c + r * r) % 2));
    const std::string text = puzzleText(grid);
    const auto parsed = parsePuzzleText(text);
    ASSERT_TRUE(std::holds_alternative<PuzzleGrid>(parsed)) << int(n);
    EXPECT_EQ(std::get<PuzzleGrid>(parsed), grid) << text;
  }
}

TEST(TextForm, ListReadsBlocksSeparatedByBlankLines) {
  const auto parsed =
      parsePuzzleList("# two\n10..\n....\n....\n....\n\n\n0...\n....\n....\n...1\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<PuzzleGrid>>(parsed));
  const auto& list = std::get<std::vector<PuzzleGrid>>(parsed);
  ASSERT_EQ(list.size(), 2u);
  // The last cell of the second block, column and row counted from 1, so the whole block was read.
  EXPECT_EQ(list[1].digit(4, 4), 1);
}

// Random texts over the characters that matter: each ends in a grid that reads back the same,
// or in an error that points into the text.
TEST(TextForm, AnyTextEndsInAGridOrAnErrorWithinIt) {
  // Repeated characters are drawn more often: the newline has 3 of the 19 places. The 2 is there
  // as a character that no cell accepts.
  constexpr std::string_view alphabet = "0101011.x_- \t\n\n\n\r#2";
  std::mt19937_64 rng(7);
  int grids = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    std::string text;
    // Width 4, 6 or 8. The loop below writes one row too few, the right number or one too many,
    // each about a third of the time.
    const int width = 4 + 2 * static_cast<int>(rng() % 3);
    // Mostly near-grids, so that deep paths are reached too.
    for (int row = 0, rows = width + static_cast<int>(rng() % 3) - 1; row < rows; ++row) {
      for (int k = 0; k < width; ++k) text += "01."[rng() % 3];
      text += '\n';
    }
    // Up to three characters are inserted anywhere, the very end included; about a quarter of the
    // texts stay as they are.
    for (int edits = static_cast<int>(rng() % 4); edits > 0; --edits)
      text.insert(rng() % (text.size() + 1), 1, alphabet[rng() % alphabet.size()]);
    const auto parsed = parsePuzzleText(text);
    if (const auto* grid = std::get_if<PuzzleGrid>(&parsed)) {
      ++grids;
      // The grid is compared and not the text, since blanks, comments and other signs for empty
      // cells are not written back.
      const auto again = parsePuzzleText(puzzleText(*grid));
      ASSERT_TRUE(std::holds_alternative<PuzzleGrid>(again)) << text;
      EXPECT_EQ(std::get<PuzzleGrid>(again), *grid) << text;
      continue;
    }
    const TextError& error = std::get<TextError>(parsed);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    EXPECT_GE(error.line, 1) << text;
    EXPECT_LE(error.line, lines + 1) << text;
    EXPECT_GE(error.column, 0) << text;
    EXPECT_LE(error.column, static_cast<int>(text.size())) << text;
    EXPECT_FALSE(error.message.empty());
  }
  // About a third of the texts have the right height and a quarter of those are unedited, so some
  // 1,600 of the 20,000 are grids even before harmless edits are counted.
  EXPECT_GT(grids, 1000);  // the good texts were reached, not only errors
}

struct BadText {
  const char* name;
  std::string text;
  // Both count from 1; column 0 means that the error concerns the line or the text as a whole.
  int line, column;
  const char* words;  // part of the message
};
// Test names in ctest show the case, not its bytes.
void PrintTo(const BadText& c, std::ostream* out) { *out << c.name; }

class TextFormError : public testing::TestWithParam<BadText> {};

TEST_P(TextFormError, NamesLineColumnAndCause) {
  const BadText& bad = GetParam();
  const auto parsed = parsePuzzleText(bad.text);
  // Must be an ASSERT: std::get throws if the text was read as a grid after all.
  ASSERT_TRUE(std::holds_alternative<TextError>(parsed));
  const TextError& error = std::get<TextError>(parsed);
  EXPECT_EQ(error.line, bad.line);
  EXPECT_EQ(error.column, bad.column);
  EXPECT_NE(error.message.find(bad.words), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(
    EveryImportError, TextFormError,
    testing::Values(
        BadText{"Empty", "", 1, 0, "no puzzle"},
        BadText{"OnlyBlanksAndComments", "\n  \n# nothing\n", 1, 0, "no puzzle"},
        BadText{"UnknownCharacter", "10..\n1.2.\n....\n....\n", 2, 3, "unexpected '2'"},
        BadText{"ControlByte", "10..\n..\x01.\n....\n....\n", 2, 3, "byte 0x01"},
        BadText{"WidthNotASize", "10.\n...\n...\n", 1, 0, "4, 6, 8, 10, 12 or 14"},
        BadText{"WidthOdd", "10.0.\n", 1, 0, "first row has 5 cells"},
        BadText{"RowTooLong", "10..\n.....\n....\n....\n", 2, 5, "row 2 has 5 cells"},
        BadText{"RowTooShort", "10..\n...\n....\n....\n", 2, 0, "row 2 has 3 cells"},
        BadText{"TooFewRows", "10..\n....\n....\n\n", 4, 0, "3 rows from line 1"},
        BadText{"TooFewRowsAtEnd", "\n\n10..\n....", 5, 0, "2 rows from line 3"},
        BadText{"TooManyRows", "10..\n....\n....\n....\n....\n", 5, 0, "more than 4 rows"},
        BadText{"FifteenCells", "010101010101010\n", 1, 15, "more than 14 cells"},
        BadText{"SecondPuzzle", "10..\n....\n....\n....\n\n0...\n", 6, 0, "second puzzle"},
        // A byte order mark is taken only as the text's first bytes; columns count after it.
        BadText{"MarkThenUnknownCharacter", bom + "1.2.\n", 1, 3, "unexpected '2'"},
        BadText{"MarkTwice", bom + bom + "10..\n", 1, 1, "byte 0xEF"},
        BadText{"MarkOnASecondLine", "\n" + bom + "10..\n", 2, 1, "byte 0xEF"},
        BadText{"MarkInARow", "10" + bom + "..\n", 1, 3, "byte 0xEF"},
        // A carriage return ends a line only before a line feed.
        BadText{"CarriageReturnAlone", "10..\r....\r....\r....\r", 1, 5, "byte 0x0D"}),
    [](const testing::TestParamInfo<BadText>& info) { return info.param.name; });

}  // namespace
