// print: the booklet's pages counted by pdfinfo, and a page rendered by pdftoppm to find the
// pixels of a given digit where the layout puts its cell (both from poppler-utils).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "cli/booklet.h"
#include "cli/commands.h"
#include "solver/generator.h"
#include "solver/text_form.h"
#include "tests/cli/cli_fixtures.h"

namespace {

constexpr int pointsPerInch = 72;  // so that a pixel of the rendered page is a point
// In the grey image 0 is black and 255 is white, so the faint edges of lines and digits count as
// paper.
constexpr unsigned char inkBelow = 128;

// Runs the command through the shell and returns what it writes to standard output. If the pipe
// cannot be opened the result is empty and nothing is reported here, so the caller has to notice
// the missing text.
std::string commandOutput(const std::string& command) {
  std::string output;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    // A read takes at most 255 characters, so a longer line comes in pieces that are simply joined
    // again.
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    // pclose waits for the command to end. renderPage counts on that, since it reads the image
    // file right afterwards.
    EXPECT_EQ(pclose(pipe), 0) << command;
  }
  return output;
}

// "Pages:" and "Page size:" of pdfinfo.
std::string pdfField(const std::string& pdf, const std::string& field) {
  // The quotes keep a path with spaces in one piece; the path itself must hold no single quote.
  std::istringstream lines(commandOutput("pdfinfo '" + pdf + "'"));
  // The colon is part of the comparison, so a field matches by its whole name only. For "Pages"
  // the search for the value starts at index 6, just past the colon, and skips the padding.
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(field + ":"))
      return line.substr(line.find_first_not_of(' ', field.size() + 1));
  ADD_FAILURE() << "pdfinfo gave no " << field;
  return "";
}

// A page of the PDF as grey pixels, one a point.
struct GreyPage {
  int width = 0, height = 0;
  std::string pixels;
  // Pixels lie row by row from the top left, both coordinates counted from 0. Without the cast a
  // white pixel could read as -1 where char is signed, and would pass for ink. The caller keeps x
  // and y inside the page.
  unsigned char at(int x, int y) const { return static_cast<unsigned char>(pixels[y * width + x]); }
};

// Renders one page, counted from 1, by giving it as both first and last page. With -singlefile the
// image is named page.pgm without a page number. The next call overwrites that file, which is
// harmless because the pixels are held in the returned value.
GreyPage renderPage(const ScratchFolder& folder, const std::string& pdf, int page) {
  const std::string base = folder.path("page");
  commandOutput("pdftoppm -gray -r " + std::to_string(pointsPerInch) + " -f " +
                std::to_string(page) + " -l " + std::to_string(page) + " -singlefile '" + pdf +
                "' '" + base + "'");
  std::istringstream pgm(folder.read("page.pgm"));
  std::string magic;
  int maxValue = 0;
  GreyPage grey;
  pgm >> magic >> grey.width >> grey.height >> maxValue;
  // Exactly one whitespace byte parts the header from the pixels. Left unread, it would become the
  // first pixel and shift the others by one.
  pgm.get();
  EXPECT_EQ(magic, "P5");
  // The stream buffer iterator takes raw bytes; reading with >> would drop pixels whose value
  // happens to be a whitespace character.
  grey.pixels.assign(std::istreambuf_iterator<char>(pgm), {});
  EXPECT_EQ(grey.pixels.size(), std::size_t(grey.width) * grey.height);
  return grey;
}

// Dark pixels in the middle of a cell, away from its lines.
int inkInCell(const GreyPage& page, const GridPlace& place, int column, int row) {
  // A fifth of the cell is left out on each side, so the middle three fifths are searched.
  const double inset = place.cell * 0.2;
  int ink = 0;
  // Column and row count from 1, and place is the top left corner of the grid. With place.x 100, a
  // cell of 20 and column 3, x runs from 144 to 155.
  for (int y = int(place.y + (row - 1) * place.cell + inset);
       y < place.y + row * place.cell - inset; ++y)
    for (int x = int(place.x + (column - 1) * place.cell + inset);
         x < place.x + column * place.cell - inset; ++x)
      ink += page.at(x, y) < inkBelow;
  return ink;
}

TEST(PrintCommand, CountsItsPagesAndDrawsTheGivensWhereTheLayoutSays) {
  if (const auto missing = printMissing()) GTEST_SKIP() << *missing;
  ScratchFolder folder;
  std::vector<std::string> args = {"print"};
  // Five puzzles are one more than a page of four holds, so the booklet must start a second page.
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    const std::string name = "BIN_p" + std::to_string(seed);
    folder.write(name + ".txt", puzzleText(*generateUnique(10, seed)));
    args.push_back(folder.path(name + ".txt"));
  }
  const std::string pdf = folder.path("booklet.pdf");
  args.insert(args.end(), {"-o", pdf, "--solutions"});
  const CliRun run = runCommand(args);
  // The later checks all read the PDF, so a failed run ends the test here.
  ASSERT_EQ(run.status, exitDone) << run.err;
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err, "wrote " + pdf + "\nkwadrix-cli: 5 puzzles on 4 pages\n");
  EXPECT_EQ(pdfField(pdf, "Pages"), "4");  // two of puzzles, four to a page, two of solutions
  EXPECT_TRUE(pdfField(pdf, "Page size").ends_with("(A4)"));

  // The first puzzle: ink in a given's cell, none in an empty one; on the first solutions
  // page, ink in that empty cell too.
  const PuzzleGrid first = *generateUnique(10, 1);
  // Zero stands for "not found yet", which works because columns and rows count from 1.
  int givenColumn = 0, givenRow = 0, emptyColumn = 0, emptyRow = 0;
  for (uint8_t r = 1; r <= 10; ++r)
    for (uint8_t c = 1; c <= 10; ++c) {
      // The references choose which pair this cell may fill: a digit that tests true goes to the
      // given, any other to the empty cell. Once a pair is set its column is no longer 0, so the
      // first cell in reading order is kept.
      int& column = first.digit(c, r) ? givenColumn : emptyColumn;
      int& row = first.digit(c, r) ? givenRow : emptyRow;
      if (column == 0) {
        column = c;
        row = r;
      }
    }
  // Slot 0 of a page of four, for a grid of size 10. The same place serves the solutions page,
  // which is laid out like the puzzle page.
  const GridPlace place = gridPlace(a4Paper, 4, 0, 10);
  const GreyPage puzzles = renderPage(folder, pdf, 1);
  EXPECT_GT(inkInCell(puzzles, place, givenColumn, givenRow), 10);
  EXPECT_EQ(inkInCell(puzzles, place, emptyColumn, emptyRow), 0);
  const GreyPage solutions = renderPage(folder, pdf, 3);
  EXPECT_GT(inkInCell(solutions, place, emptyColumn, emptyRow), 10);

  // The words are added to the earlier ones, so --solutions still holds, and --force is needed
  // because the booklet already exists. One grid to a page makes five pages of puzzles and five of
  // solutions.
  args.insert(args.end(), {"--force", "--per-page", "1", "--paper", "letter"});
  ASSERT_EQ(runCommand(args).status, exitDone);
  EXPECT_EQ(pdfField(pdf, "Pages"), "10");
  EXPECT_TRUE(pdfField(pdf, "Page size").starts_with("612 x 792 pts"))
      << pdfField(pdf, "Page size");
}

// This test only calls the layout functions and renders nothing, so it also runs where print is
// missing.
TEST(PrintCommand, LaysOutPortraitPagesInRowsOfFewerColumns) {
  EXPECT_EQ(columnsPerPage(1), 1);
  EXPECT_EQ(columnsPerPage(2), 1);
  EXPECT_EQ(columnsPerPage(4), 2);
  EXPECT_EQ(columnsPerPage(6), 2);
  EXPECT_EQ(columnsPerPage(9), 3);
  // Five puzzles at four to a page round up to two pages; eight fill two pages, doubled by their
  // solutions.
  EXPECT_EQ(pageCount(5, 4, false), 2);
  EXPECT_EQ(pageCount(8, 4, true), 4);
  // Every grid of a page lies on the page and clear of the others.
  for (int perPage = 1; perPage <= maxPerPage; ++perPage)
    for (int slot = 0; slot < perPage; ++slot) {
      const GridPlace place = gridPlace(a4Paper, perPage, slot, 14);
      EXPECT_GT(place.x, 0);
      EXPECT_GT(place.y, 0);
      EXPECT_LT(place.x + 14 * place.cell, a4Paper.width);
      EXPECT_LT(place.y + 14 * place.cell, a4Paper.height);
      // Each slot is compared with the one before it: it must start at or past that grid's right
      // edge, or at or below its bottom edge when a new row begins.
      if (slot == 0) continue;
      const GridPlace before = gridPlace(a4Paper, perPage, slot - 1, 14);
      EXPECT_TRUE(place.x >= before.x + 14 * before.cell || place.y >= before.y + 14 * before.cell)
          << perPage << " " << slot;
    }
}

TEST(PrintCommand, PrintsNothingForAPuzzleWithoutOneSolution) {
  if (const auto missing = printMissing()) GTEST_SKIP() << *missing;
  ScratchFolder folder;
  folder.write("one.txt", puzzleText(*generateUnique(6, 1)));
  // Rows 1 and 2 can both only become 1001, and two equal rows are not allowed.
  folder.write("none.txt", "1..1\n1..1\n....\n....\n");
  folder.write("open.txt", "....\n....\n....\n....\n");
  const std::string pdf = folder.path("out.pdf");
  // The good puzzle comes first, so this also shows that one bad file stops the whole booklet.
  const CliRun none =
      runCommand({"print", folder.path("one.txt"), folder.path("none.txt"), "-o", pdf});
  EXPECT_EQ(none.status, exitFault);
  EXPECT_EQ(none.err,
            "kwadrix-cli: " + folder.path("none.txt") + ": no solution; nothing is printed\n");
  const CliRun several = runCommand({"print", folder.path("open.txt"), "-o", pdf});
  EXPECT_EQ(several.status, exitSeveral);
  // Neither of the two failed runs may leave a file behind.
  EXPECT_FALSE(std::filesystem::exists(pdf));

  // The output name is now taken and --force is not given, so the run must refuse and keep the old
  // contents.
  folder.write("out.pdf", "keep me");
  const CliRun taken = runCommand({"print", folder.path("one.txt"), "-o", pdf});
  EXPECT_EQ(taken.status, exitUsage);
  EXPECT_EQ(folder.read("out.pdf"), "keep me");
}

// A build without cairo has the command, its help and its checks of the words, and says why it
// prints nothing before it reads a puzzle.
TEST(PrintCommand, SaysSoWhereTheBuildHasNoCairo) {
  if (!printMissing()) GTEST_SKIP() << "this build prints";
  ScratchFolder folder;
  const std::string pdf = folder.path("out.pdf");
  // absent.txt is never written. Getting the message about cairo, not one about a file, proves the
  // order of the checks.
  const CliRun run = runCommand({"print", folder.path("absent.txt"), "-o", pdf});
  EXPECT_EQ(run.status, exitUsage);
  EXPECT_EQ(run.err,
            "kwadrix-cli: this kwadrix-cli was built without cairo, so print is not available\n");
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(runCommand({"print", "--help"}).status, exitDone);
}

struct PrintMisuse {
  const char* name;
  std::vector<std::string> args;
  const char* words;
};
// GoogleTest finds this by argument type and shows the case's name in place of its raw contents.
void PrintTo(const PrintMisuse& c, std::ostream* out) { *out << c.name; }

class PrintUsage : public testing::TestWithParam<PrintMisuse> {};

TEST_P(PrintUsage, ExitsWithTwoAndSaysWhy) {
  // There is no skip here: the arguments must be refused with these words in a build without cairo
  // too.
  const CliRun run = runCommand(GetParam().args);
  EXPECT_EQ(run.status, exitUsage);
  EXPECT_NE(run.err.find(GetParam().words), std::string::npos) << run.err;
}

// 0 and 21 lie just outside the allowed range. The names become parts of test names, so they hold
// letters only.
INSTANTIATE_TEST_SUITE_P(
    Arguments, PrintUsage,
    testing::Values(
        PrintMisuse{"NoOutput", {"print", "a"}, "needs -o"},
        PrintMisuse{"ZeroPerPage", {"print", "a", "-o", "b", "--per-page", "0"}, "1 to 20"},
        PrintMisuse{"ManyPerPage", {"print", "a", "-o", "b", "--per-page", "21"}, "1 to 20"},
        PrintMisuse{"OtherPaper", {"print", "a", "-o", "b", "--paper", "a3"}, "a4 or letter"}),
    [](const testing::TestParamInfo<PrintMisuse>& info) { return info.param.name; });

}  // namespace
