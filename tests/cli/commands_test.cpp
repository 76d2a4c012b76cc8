// kwadrix-cli's commands end to end, in-process: what check and hint print is compared with
// the scenario driver playing the same file in the window's logic; then solve's verdicts,
// show's legend, files never replaced without --force, help and usage errors.
#include "cli/commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cli/command.h"
#include "cli/puzzle_files.h"
#include "config/build_info.h"
#include "i18n/name_quoting.h"
#include "solver/generator.h"
#include "solver/line_search.h"
#include "solver/text_form.h"
#include "storage/io_unit.h"
#include "tests/cli/cli_fixtures.h"
#include "tests/solver/solver_fixtures.h"

namespace {

std::string joined(const std::vector<std::string_view>& rows) {
  std::string text;
  for (std::string_view row : rows) text.append(row).append("\n");
  return text;
}

// One solution, which the window's hints find (made by generate --size 6 --seed 1
// --hints-only).
const std::vector<std::string_view> uniqueSix = {"1...1.", "..0.1.", "11....",
                                                 "......", "..1...", "1....."};

// Writes the rows as a puzzle file of givens through import, named with the window's prefix;
// the file's full path.
std::string puzzleFile(const ScratchFolder& folder, const std::string& name,
                       const std::vector<std::string_view>& rows) {
  const std::string path = folder.path(withNamePrefix(name));
  const CliRun run = runCommand({"import", "-", "-o", path, "--force"}, joined(rows));
  EXPECT_EQ(run.status, 0) << run.err;
  return path;
}

// The message line after each event of the script, as the scenario driver prints it.
std::vector<std::string> windowMessages(const ScratchFolder& folder, const std::string& script) {
  folder.write("events.script", script);
  const std::string output = folder.path("driver.out");
  const std::string command = std::string(KWADRIX_SCRIPT) + " --dir " + folder.path("") + " " +
                              folder.path("events.script") + " > " + output;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::istringstream lines(folder.read("driver.out"));
  std::vector<std::string> messages;
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("msg: ")) messages.push_back(line.substr(5));
  return messages;
}

struct CheckCase {
  const char* name;
  std::vector<std::string_view> rows;
  int column, row;  // an empty cell for the window to click three times; 0 for a full board
};
// Test names in ctest show the case, not its bytes.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class CheckAsTheWindow : public testing::TestWithParam<CheckCase> {};

// Three clicks on an empty cell in Play mode (played 0, played 1, taken back) leave the board
// as it was and the message line showing its check; a full board is checked by a hint request.
TEST_P(CheckAsTheWindow, PrintsTheWindowsMessageLine) {
  const CheckCase& c = GetParam();
  ScratchFolder folder;
  const std::string path = puzzleFile(folder, "BIN_case", c.rows);
  std::string script = "open BIN_case\n";
  if (c.column == 0)
    script += "key space\n";
  else
    for (int i = 0; i < 3; ++i)
      script += "cell " + std::to_string(c.column) + " " + std::to_string(c.row) + "\n";
  const std::vector<std::string> messages = windowMessages(folder, script);
  ASSERT_FALSE(messages.empty());
  const std::string& message = messages.back();

  const CliRun run = runCommand({"check", path});
  EXPECT_EQ(run.out, path + ": " + (message.empty() ? "nothing to report" : message) + "\n");
  EXPECT_EQ(run.status, message.starts_with("fout") ? exitFault : exitDone) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, CheckAsTheWindow,
    testing::Values(CheckCase{"NothingToReport", {"1.0.", "....", "....", "...."}, 4, 4},
                    CheckCase{"ThreeZerosInARow", {"....", "000.", "....", "...."}, 1, 1},
                    CheckCase{"TooManyOnesInAColumn",
                              {"..1...", "......", "..1...", "......", "..1...", "......"},
                              6,
                              6},
                    CheckCase{"EqualRows", {"1100", "0011", "1100", "...."}, 1, 4},
                    CheckCase{"Solved", {"1100", "0011", "1010", "0101"}, 0, 0},
                    CheckCase{"EqualRowsOnAFullBoard", {"1100", "0011", "0011", "1100"}, 0, 0}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(CheckCommand, GoesOnPastABadFileAndExitsWithTwo) {
  ScratchFolder folder;
  const std::string good = puzzleFile(folder, "good", {"000.", "....", "....", "...."});
  folder.write("BIN_bad", "not a puzzle");
  const CliRun run = runCommand({"check", folder.path("BIN_bad"), good});
  EXPECT_EQ(run.status, exitUsage);
  EXPECT_EQ(run.out, good + ": fout in rij 1: 000 gevonden\n");
  // Without the file's mark it is read as a text, and refused as one.
  EXPECT_NE(run.err.find("BIN_bad:1:1: unexpected 'n'"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("checked 1 of 2: 1 breaks a rule, 0 solved"), std::string::npos)
      << run.err;
}

// The request and the written game against the window's Space and its save; a broken rule
// exits as check does, and so does a hint that would break one.
TEST(HintCommand, PrintsAndSavesWhatTheWindowDoes) {
  ScratchFolder folder;
  const std::vector<std::vector<std::string_view>> boards = {
      {"1.0.", "....", "....", "...."},                               // a pattern hint in a row
      {"......", "......", "......", "..1...", "......", "..1..."},   // in a column
      {"1010", "10..", "....", "...."},                               // twin rows
      {"....", "....", "....", "...."},                               // nothing to find
      {"....", "111.", "....", "...."},                               // a rule broken
      {"00.11.", "......", "......", "......", "......", "......"}};  // no solution left
  for (const auto& rows : boards) {
    const std::string path = puzzleFile(folder, "BIN_case", rows);
    std::filesystem::remove(folder.path("BIN_window"));
    const std::vector<std::string> messages =
        windowMessages(folder, "open BIN_case\nkey space\nsave window\n");
    ASSERT_EQ(messages.size(), 3u);
    const std::string& message = messages[1];  // after the request, before the save
    const std::string windowFile = folder.read("BIN_window");

    const CliRun run = runCommand({"hint", path, "-o", folder.path("BIN_cli"), "--force"});
    const bool fault = message.starts_with("fout") || message.starts_with("Geen oplossing meer");
    EXPECT_EQ(run.status, fault ? exitFault : exitDone) << run.err;
    EXPECT_EQ(run.out, message + "\n");
    EXPECT_EQ(run.err, "wrote " + folder.path("BIN_cli") + "\n");
    // The window's save after the request is byte for byte the command's game.
    EXPECT_EQ(folder.read("BIN_cli"), windowFile) << joined(rows);
  }
}

// One solution: the 6 x 6 fixture above. None: rows 1 and 2 can only be 1 0 0 1 both.
TEST(SolveCommand, ReportsNoneOneOrSeveralWithTheirExitStatus) {
  ScratchFolder folder;
  const std::vector<std::string_view> uniqueRows = uniqueSix;
  const PuzzleGrid unique = gridOf(uniqueRows);
  ASSERT_EQ(countSolutions(unique).count, 1);
  const CliRun one = runCommand({"solve", puzzleFile(folder, "one", uniqueRows)});
  EXPECT_EQ(one.status, exitDone) << one.err;
  EXPECT_TRUE(
      one.out.ends_with("solutions: 1\n\n" + puzzleText(countSolutions(unique).solutions[0])))
      << one.out;

  const CliRun none =
      runCommand({"solve", puzzleFile(folder, "none", {"1..1", "1..1", "....", "...."})});
  EXPECT_EQ(none.status, exitFault);
  // The second hint would fill row 2 as row 1: it is not placed.
  EXPECT_EQ(none.out,
            "Geen oplossing meer in rij 2\nhints: 1 request placed 2 cells; 6 of 16 cells "
            "filled\nsolutions: 0\n");

  const std::string open = puzzleFile(folder, "open", {"....", "....", "....", "...."});
  const CliRun several = runCommand({"solve", open});
  EXPECT_EQ(several.status, exitSeveral);
  EXPECT_TRUE(
      several.out.starts_with("Geen hints gevonden.\nhints: 0 requests placed 0 cells; 0 "
                              "of 16 cells filled\nsolutions: 2+\n\n"))
      << several.out;
  const auto solutions = parsePuzzleList(several.out.substr(several.out.find("2+\n") + 3));
  ASSERT_TRUE(std::holds_alternative<std::vector<PuzzleGrid>>(solutions)) << several.out;
  const auto& two = std::get<std::vector<PuzzleGrid>>(solutions);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_FALSE(two[0] == two[1]);
}

// Several puzzles: a line each, a summary on standard error, and the worst verdict's status.
TEST(SolveCommand, GivesALineForEachOfSeveralPuzzles) {
  ScratchFolder folder;
  const std::string one = puzzleFile(folder, "one", uniqueSix);
  const std::string none = puzzleFile(folder, "none", {"1..1", "1..1", "....", "...."});
  const std::string open = puzzleFile(folder, "open", {"....", "....", "....", "...."});
  const CliRun run = runCommand({"solve", one, open, one});
  EXPECT_EQ(run.status, exitSeveral);
  EXPECT_EQ(run.out,
            one + ": solutions: 1; hints placed 28 cells, 36 of 36 cells filled, solved\n" + open +
                ": solutions: 2+; hints placed 0 cells, 0 of 16 cells filled\n" + one +
                ": solutions: 1; hints placed 28 cells, 36 of 36 cells filled, solved\n");
  EXPECT_EQ(run.err,
            "kwadrix-cli: solved 3 of 3: 2 with one solution, 0 with none, 1 with more than one\n");
  EXPECT_EQ(runCommand({"solve", one, none, open}).status, exitFault);
  EXPECT_EQ(runCommand({"solve", one, folder.path("missing")}).status, exitUsage);
  EXPECT_EQ(runCommand({"-q", "solve", one, one}).err, "");
}

TEST(SolveCommand, ExplainsEveryRequestAndCountsOnlyTheGivens) {
  ScratchFolder folder;
  const PuzzleGrid unique = gridOf(uniqueSix);
  const std::string path = puzzleFile(folder, "p", uniqueSix);
  const CliRun run = runCommand({"solve", path, "--explain"});
  std::istringstream lines(run.out);
  std::string line;
  int found = 0;
  while (std::getline(lines, line) && line.starts_with("Hint gevonden ")) ++found;
  EXPECT_TRUE(line.starts_with("Puzzel opgelost. Hints: ")) << run.out;
  std::getline(lines, line);
  EXPECT_EQ(line, "hints: " + std::to_string(found) + " requests placed " +
                      std::to_string(36 - unique.filledCount()) +
                      " cells; 36 of 36 cells filled, solved");

  // A played digit that no solution has is the player's mistake: the count stays with the
  // givens.
  const PuzzleGrid solution = countSolutions(unique).solutions[0];
  TGame game;
  loadGridAsGivens(game, unique);
  game.board[2][1] = TCell{ckPlayed, static_cast<uint8_t>(!*solution.digit(2, 1)), noCell, 0};
  ASSERT_FALSE(unique.digit(2, 1).has_value());
  TPuzzleFiles files;
  files.packBoard(game);
  ASSERT_EQ(files.writeGameFile(folder.path("BIN_mistake")), foDone);
  const CliRun mistake = runCommand({"solve", folder.path("BIN_mistake")});
  EXPECT_EQ(mistake.status, exitDone);
  EXPECT_TRUE(mistake.out.ends_with("solutions: 1\n\n" + puzzleText(solution))) << mistake.out;
}

// The hints-only fixture needs two equal-lines steps; its trace has a line per empty cell.
TEST(RateCommand, PrintsTheGradeWithWhatEachKindPlacedAndExplainsEveryStep) {
  ScratchFolder folder;
  const std::string path = puzzleFile(folder, "six", uniqueSix);
  const CliRun run = runCommand({"rate", path, "--explain"});
  EXPECT_EQ(run.status, exitDone) << run.err;
  std::istringstream lines(run.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, path +
                      ": hard; pairs 9, gaps 9, count 5, line 3, equal lines 2, assumption 0, "
                      "search 0");
  int steps = 0;
  while (std::getline(lines, line)) {
    EXPECT_TRUE(line.starts_with("  row ")) << line;
    ++steps;
  }
  EXPECT_EQ(steps, 36 - gridOf(uniqueSix).filledCount());
  EXPECT_NE(run.out.find("  row 6 column 2: 0, equal lines in row 6\n"), std::string::npos);
  EXPECT_EQ(run.err, "");
}

TEST(RateCommand, GradesOnlyPuzzlesWithOneSolutionAndSumsUpSeveral) {
  ScratchFolder folder;
  const std::string one = puzzleFile(folder, "one", uniqueSix);
  const std::string none = puzzleFile(folder, "none", {"1..1", "1..1", "....", "...."});
  const std::string open = puzzleFile(folder, "open", {"....", "....", "....", "...."});
  const CliRun run = runCommand({"rate", one, none, open});
  EXPECT_EQ(run.status, exitFault);
  EXPECT_EQ(run.out, one +
                         ": hard; pairs 9, gaps 9, count 5, line 3, equal lines 2, "
                         "assumption 0, search 0\n" +
                         none + ": no solution\n" + open + ": more than one solution\n");
  EXPECT_EQ(run.err,
            "kwadrix-cli: rated 3 of 3: easy 0, medium 0, hard 1, expert 0, extreme 0; 1 without "
            "a solution, 1 with more than one\n");
  EXPECT_EQ(runCommand({"rate", one, open}).status, exitSeveral);
  EXPECT_EQ(runCommand({"rate", one, folder.path("missing")}).status, exitUsage);
}

TEST(ShowCommand, MarksEachKindOfCell) {
  ScratchFolder folder;
  TGame game;
  game.setGameSize(4);
  game.board[1][1] = TCell{ckGiven, 1, 0, 0};
  game.board[2][1] = TCell{ckPlayed, 0, 0, 0};
  game.board[3][1] = TCell{ckHint, 1, makePos(2, 1), 1};
  game.board[1][2] = TCell{ckHint, 0, 0, 0};
  game.lastMove = makePos(3, 1);
  TPuzzleFiles files;
  files.packBoard(game);
  ASSERT_EQ(files.writeGameFile(folder.path("BIN_kinds")), foDone);

  const CliRun run = runCommand({"show", folder.path("BIN_kinds")});
  EXPECT_EQ(run.status, exitDone);
  EXPECT_EQ(run.out, folder.path("BIN_kinds") +
                         ": 4 x 4\n"
                         "    1  2  3  4\n"
                         " 1  1  0' 1* .\n"
                         " 2  0+ .  .  .\n"
                         " 3  .  .  .  .\n"
                         " 4  .  .  .  .\n"
                         "cells: 1 given, 1 played, 2 hint, 1 marked, 12 empty\n"
                         "legend: 0 1 given, 0' 1' played, 0+ 1+ hint, 0* 1* marked by the latest "
                         "hint, . empty\n");
}

// ---- Files ----

// Every command that reads a puzzle.
constexpr const char* readingCommands[] = {"show", "check",  "hint",  "solve",
                                           "rate", "export", "import"};

struct BadFile {
  const char* name;
  std::string bytes;  // nothing: no file at all
  const char* windowSays;
};
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

class EveryCommandRefuses : public testing::TestWithParam<BadFile> {};

TEST_P(EveryCommandRefuses, ABadFileWithItsNameAndTheWindowsMessage) {
  ScratchFolder folder;
  const std::string path = folder.path("BIN_file");
  if (!GetParam().bytes.empty()) folder.write("BIN_file", GetParam().bytes);
  for (const char* command : readingCommands) {
    const CliRun run = runCommand({command, path});
    EXPECT_EQ(run.status, exitUsage) << command;
    EXPECT_TRUE(run.out.empty()) << command << ": " << run.out;
    EXPECT_TRUE(run.err.starts_with("kwadrix-cli: " + path + ":")) << run.err;
    EXPECT_NE(run.err.find(GetParam().windowSays), std::string::npos) << command << ": " << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, EveryCommandRefuses,
    testing::Values(BadFile{"Missing", "", ": No such file or directory\n"},
                    BadFile{"NoMarkReadAsText", "BIN-and more", ":1:1: unexpected 'B'"},
                    BadFile{"CutShort", std::string("BIN_\x04\x00\x00\x0A", 8), "Data fout."},
                    BadFile{"TextTooLong", std::string(maxPuzzleTextBytes + 1, '.'),
                            "longer than 64 KiB"}),
    [](const testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST(EveryCommand, NamesAFolderAndAnUnreadableFileWithTheSystemsReason) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.path("BIN_folder"));
  folder.write("BIN_locked", "1...\n....\n....\n....\n");
  std::filesystem::permissions(folder.path("BIN_locked"), std::filesystem::perms::none);
  // root reads any file, so only another user sees the refusal.
  const bool locked = geteuid() != 0;
  for (const char* command : readingCommands) {
    const CliRun onFolder = runCommand({command, folder.path("BIN_folder")});
    EXPECT_EQ(onFolder.status, exitUsage) << command;
    EXPECT_EQ(onFolder.err, "kwadrix-cli: " + folder.path("BIN_folder") + ": Is a directory\n");
    if (!locked) continue;
    const CliRun onLocked = runCommand({command, folder.path("BIN_locked")});
    EXPECT_EQ(onLocked.status, exitUsage) << command;
    EXPECT_EQ(onLocked.err, "kwadrix-cli: " + folder.path("BIN_locked") + ": Permission denied\n");
  }
  // A device is no puzzle file, however much it holds: refused before anything is read.
  const CliRun zeros = runCommand({"export", "/dev/zero"});
  EXPECT_EQ(zeros.status, exitUsage);
  EXPECT_EQ(zeros.err, "kwadrix-cli: /dev/zero: not a regular file\n");
  // Standard input may be endless: it is refused after a bounded read instead of filling the
  // memory.
  const CliRun endless = runCommand({"export", "-"}, std::string(65 * 1024, '0'));
  EXPECT_EQ(endless.status, exitUsage);
  EXPECT_EQ(endless.err,
            "kwadrix-cli: <stdin>: longer than 64 KiB, which no puzzle in the text form is\n");
}

TEST(OutputFiles, AreReplacedOnlyWithForce) {
  ScratchFolder folder;
  const std::string source = puzzleFile(folder, "source", {"1.0.", "....", "....", "...."});
  folder.write("BIN_taken", "keep me");
  folder.write("text", "0...\n....\n....\n....\n");
  const std::vector<std::vector<std::string>> writers = {
      {"import", folder.path("text"), "-o", folder.path("BIN_taken")},
      {"hint", source, "-o", folder.path("BIN_taken")},
      {"generate", "--size", "4", "--seed", "3", "-o", folder.path("BIN_taken")}};
  for (const auto& args : writers) {
    const CliRun refused = runCommand(args);
    EXPECT_EQ(refused.status, exitUsage) << args[0];
    EXPECT_EQ(refused.err,
              "kwadrix-cli: " + folder.path("BIN_taken") + " exists; --force replaces it\n");
    EXPECT_EQ(folder.read("BIN_taken"), "keep me");
  }
  for (auto args : writers) {
    args.push_back("--force");
    const CliRun forced = runCommand(args);
    EXPECT_EQ(forced.status, exitDone) << args[0] << forced.err;
    EXPECT_EQ(runCommand({"export", folder.path("BIN_taken")}).status, exitDone);
    folder.write("BIN_taken", "keep me");
  }
}

TEST(OutputFiles, AFailedWriteNamesTheFileAndLeavesNothing) {
  ScratchFolder folder;
  const CliRun run =
      runCommand({"generate", "--size", "4", "--seed", "1", "-o", folder.path("no/such/BIN_x")});
  EXPECT_EQ(run.status, exitUsage);
  EXPECT_EQ(run.err, "kwadrix-cli: cannot write " + folder.path("no/such/BIN_x") +
                         ": No such file or directory; nothing was replaced\n");
}

// -o is taken at its word; only the window's open dialog, as it first lists files, would miss the
// file, and a note says so. -q keeps every note back, given before the command or among its
// options.
TEST(OutputFiles, AreWrittenExactlyAsNamedWithANoteForOtherNames) {
  ScratchFolder folder;
  const std::string out = folder.path("out.bin");
  const CliRun run = runCommand({"generate", "--size", "4", "--seed", "3", "-o", out});
  EXPECT_EQ(run.status, exitDone) << run.err;
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err,
            "kwadrix-cli: note: the window's open dialog lists files named BIN_... unless asked "
            "for others; " +
                out + " is written as named\nwrote " + out + "\n");
  EXPECT_EQ(runCommand({"export", out}).out, puzzleText(*generateUnique(4, 3)));
  EXPECT_FALSE(std::filesystem::exists(folder.path("BIN_out.bin")));

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-q", "generate", "--size", "4", "-o", out, "--force"},
        std::vector<std::string>{"generate", "--size", "4", "-o", out, "--force", "--quiet"},
        std::vector<std::string>{"hint", out, "-q", "-o", out, "--force"}}) {
    const CliRun quiet = runCommand(args);
    EXPECT_EQ(quiet.status, exitDone) << quiet.err;
    EXPECT_EQ(quiet.err, "") << args[1];
  }
}

TEST(GenerateCommand, TheSameSeedPrintsTheSamePuzzle) {
  const CliRun first = runCommand({"generate", "--size", "8", "--seed", "42"});
  const CliRun second = runCommand({"generate", "--size=8", "--seed=42"});
  EXPECT_EQ(first.status, exitDone);
  EXPECT_EQ(first.out, second.out);
  EXPECT_EQ(first.out, puzzleText(*generateUnique(8, 42)));
  const CliRun hints = runCommand({"generate", "--size", "8", "--seed", "42", "--hints-only"});
  EXPECT_EQ(hints.status, exitDone);
  const CliRun unseeded = runCommand({"generate", "--size", "6"});
  EXPECT_EQ(unseeded.status, exitDone);
  EXPECT_TRUE(unseeded.err.starts_with("kwadrix-cli: seed ")) << unseeded.err;
}

// ---- Help and usage ----

TEST(Help, EveryCommandHasAPageAndTheProgramAVersion) {
  const CliRun version = runCommand({"--version"});
  EXPECT_EQ(version.status, exitDone);
  EXPECT_EQ(version.out, "kwadrix-cli " + programVersion() + "\n");
  const CliRun program = runCommand({"--help"});
  EXPECT_EQ(program.status, exitDone);
  for (const Command* entry : commandTable()) {
    const std::string command(entry->name);
    EXPECT_NE(program.out.find("  " + command + " "), std::string::npos) << command;
    for (const char* help : {"--help", "-h"}) {
      const CliRun page = runCommand({command, help});
      EXPECT_EQ(page.status, exitDone) << command << " " << help;
      EXPECT_TRUE(page.out.starts_with("usage: kwadrix-cli " + command)) << page.out;
    }
  }
}

struct Misuse {
  const char* name;
  std::vector<std::string> args;
  const char* words;
};
void PrintTo(const Misuse& c, std::ostream* out) { *out << c.name; }

class UsageError : public testing::TestWithParam<Misuse> {};

TEST_P(UsageError, ExitsWithTwoAndSaysWhy) {
  const CliRun run = runCommand(GetParam().args);
  EXPECT_EQ(run.status, exitUsage);
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find(GetParam().words), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageError,
    testing::Values(
        Misuse{"NoCommand", {}, "no command"},
        Misuse{"UnknownCommand", {"solv", "x"}, "unknown command solv"},
        Misuse{"UnknownOption", {"solve", "x", "--fast"}, "unknown option --fast"},
        Misuse{"MissingFile", {"hint"}, "missing argument"},
        Misuse{"ExtraFile", {"export", "a", "b"}, "unexpected argument b"},
        Misuse{"OutputWithoutName", {"hint", "a", "-o"}, "-o needs a value"},
        Misuse{"NoSize", {"generate"}, "needs --size"},
        Misuse{"OddSize", {"generate", "--size", "7"}, "4, 6, 8, 10, 12 or 14"},
        Misuse{"HugeSize", {"generate", "--size", "99999999999999999999"}, "whole number"},
        Misuse{"WordSeed", {"generate", "--size", "4", "--seed", "x1"}, "whole number"},
        Misuse{"FlagWithValue", {"solve", "a", "--explain=yes"}, "takes no value"},
        Misuse{"UnknownLanguage", {"--lang", "fr", "show", "a"}, "--lang is one of en, nl, not fr"},
        Misuse{"UnknownLanguageAfterTheCommand",
               {"show", "a", "--lang=fr"},
               "--lang is one of en, nl, not fr"},
        Misuse{"LanguageWithoutValue", {"-q", "--lang"}, "--lang needs a value"}),
    [](const testing::TestParamInfo<Misuse>& info) { return info.param.name; });

// A usage error that names what the user typed: '@' in args stands for the word, and shown is
// the part of an argument that the error names ("--@" for an option, "@" for a value).
struct Echo {
  const char* name;
  std::vector<std::string> args;
  std::string shown = "@";
};
void PrintTo(const Echo& c, std::ostream* out) { *out << c.name; }

// The text with the word in place of '@'.
std::string withWord(std::string text, const std::string& word) {
  const std::size_t at = text.find('@');
  return at == std::string::npos ? text : text.replace(at, 1, word);
}

std::vector<std::string> withWord(std::vector<std::string> args, const std::string& word) {
  for (std::string& arg : args) arg = withWord(arg, word);
  return args;
}

class UsageErrorEcho : public testing::TestWithParam<Echo> {};

// An escape sequence, a newline or a stray byte in an argument must not reach the terminal:
// the error shows it quoted as ls would, on its own line; a plain word is shown as typed.
TEST_P(UsageErrorEcho, ShowsTheArgumentQuotedAndAPlainOneAsTyped) {
  const Echo& c = GetParam();
  const CliRun plain = runCommand(withWord(c.args, "odd"));
  EXPECT_EQ(plain.status, exitUsage);
  const std::string typed = withWord(c.shown, "odd");
  const std::size_t at = plain.err.find(typed);
  ASSERT_NE(at, std::string::npos) << plain.err;
  EXPECT_NE(plain.err[at - 1], '\'') << plain.err;

  for (const std::string word : {"\x1b[2J\x1b]0;title\x07", "two\nlines", "byte\xFF"}) {
    const CliRun run = runCommand(withWord(c.args, word));
    EXPECT_EQ(run.status, exitUsage);
    EXPECT_TRUE(run.out.empty());
    for (const char ch : run.err)
      EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7F))
          << "byte " << int(static_cast<unsigned char>(ch)) << " in " << run.err;
    // The message and the pointer to --help, nothing more.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    EXPECT_NE(run.err.find(shellQuoted(withWord(c.shown, word))), std::string::npos) << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageErrorEcho,
    testing::Values(Echo{"UnknownCommand", {"@", "x"}},
                    Echo{"UnknownOption", {"solve", "x", "--@"}, "--@"},
                    Echo{"UnexpectedArgument", {"export", "a", "@"}},
                    Echo{"UnknownLanguage", {"--lang", "@", "show", "a"}},
                    Echo{"UnknownLanguageAfterTheCommand", {"show", "a", "--lang=@"}},
                    Echo{"NotANumber", {"generate", "--size", "@"}},
                    Echo{"UnknownLevel", {"generate", "--size", "4", "--difficulty", "@"}},
                    Echo{"UnknownPaper", {"print", "a", "-o", "b.pdf", "--paper", "@"}},
                    Echo{"NoFileName", {"import", "a", "-o", "@/"}, "@/"}),
    [](const testing::TestParamInfo<Echo>& info) { return info.param.name; });

}  // namespace
