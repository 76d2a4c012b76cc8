// Puzzles in every form a command reads: a puzzle file, a text file (also as Notepad writes
// one), and standard input holding either, told apart by the file's mark; and file names printed
// so that no byte of theirs reaches the terminal raw.
#include <gtest/gtest.h>

#include "cli/commands.h"
#include "cli/puzzle_files.h"
#include "tests/cli/cli_fixtures.h"

namespace {

constexpr std::string_view puzzleText6 = "1...1.\n..0.1.\n11....\n......\n..1...\n1.....\n";

// The output with every appearance of the name replaced by NAME, so that forms compare.
std::string withoutName(std::string text, const std::string& name) {
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
    text.replace(at, name.size(), "NAME");
  return text;
}

TEST(PuzzleInputs, EveryFormGivesTheSameAnswer) {
  ScratchFolder folder;
  folder.write("puzzle.txt", puzzleText6);
  // As Notepad saves it: a byte order mark and CRLF line ends.
  std::string notepadText = "\xEF\xBB\xBF";
  for (const char ch : puzzleText6) notepadText += ch == '\n' ? "\r\n" : std::string(1, ch);
  folder.write("notepad.txt", notepadText);
  const std::string file = folder.path("BIN_puzzle");
  ASSERT_EQ(runCommand({"import", folder.path("puzzle.txt"), "-o", file}).status, exitDone);
  const std::string fileBytes = folder.read("BIN_puzzle");

  struct Form {
    std::string operand, input, name;
  };
  const std::vector<Form> forms = {{file, "", file},
                                   {folder.path("puzzle.txt"), "", folder.path("puzzle.txt")},
                                   {folder.path("notepad.txt"), "", folder.path("notepad.txt")},
                                   {"-", std::string(puzzleText6), "<stdin>"},
                                   {"-", notepadText, "<stdin>"},
                                   {"-", fileBytes, "<stdin>"}};
  for (const char* command : {"show", "check", "hint", "solve", "rate", "export"}) {
    const CliRun first = runCommand({command, file});
    EXPECT_FALSE(first.out.empty()) << command;
    for (const Form& form : forms) {
      const CliRun run = runCommand({command, form.operand}, form.input);
      EXPECT_EQ(run.status, first.status) << command << " " << form.name << ": " << run.err;
      EXPECT_EQ(withoutName(run.out, form.name), withoutName(first.out, file))
          << command << " " << form.name;
    }
  }
}

TEST(PuzzleInputs, StandardInputIsNamedInTextErrors) {
  const CliRun run = runCommand({"check", "-"}, "10..\n..?.\n");
  EXPECT_EQ(run.status, exitUsage);
  EXPECT_EQ(run.err,
            "kwadrix-cli: <stdin>:2:3: unexpected '?': a cell is '0', '1' or '.' (or '_', '-', "
            "'x')\n");
}

// The name in an error and in a result line, never raw.
TEST(PuzzleInputs, NamesWithControlBytesArePrintedQuoted) {
  ScratchFolder folder;
  const std::string odd = "odd\n\x1b[2Jname\xFF";
  // The quotes open before the folder, as ls opens them before the whole name.
  const std::string shown =
      std::string(1, '\'').append(folder.path("")).append("odd'$'\\n'$'\\033''[2Jname'$'\\377'");
  const CliRun missing = runCommand({"show", folder.path(odd)});
  EXPECT_EQ(missing.err, "kwadrix-cli: " + shown + ": No such file or directory\n");

  folder.write(odd, puzzleText6);
  const CliRun check = runCommand({"check", folder.path(odd)});
  EXPECT_EQ(check.status, exitDone) << check.err;
  EXPECT_EQ(check.out, shown + ": nothing to report\n");
}

}  // namespace
