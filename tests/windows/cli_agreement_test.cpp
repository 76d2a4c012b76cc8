// cli_agreement_test: kwadrix-cli.exe under Wine against the Linux kwadrix-cli, command for
// command: the same standard output and error (line ends aside), the same exit status, and the
// same files left in the folder, byte for byte. Each run starts in a folder of its own holding
// the same inputs.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A 6 x 6 puzzle with one solution, which the hints solve.
constexpr std::string_view puzzleText = "1....1\n.0..0.\n0.....\n.....0\n....1.\n..1...\n";

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string input = "";  // a file of the folder given as standard input
  bool printNote = false;  // the program's help, where Windows says print is not built
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

struct ProgramRun {
  int status = -1;
  std::string out, err;
  std::map<std::string, std::string> files;  // every file in the folder after the run
};

std::string quoted(const std::string& word) {
  std::string text = "'";
  for (char c : word) {
    if (c == '\'')
      text.append("'\\''");
    else
      text.push_back(c);
  }
  text.push_back('\'');
  return text;
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Windows' line ends read as Linux's.
std::string unixLines(std::string text) {
  std::string lines;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
  return lines;
}

// The inputs every run starts with: the puzzle as text, under a plain name and one with a
// letter beyond ASCII, a text that is no puzzle, and a puzzle file of the puzzle's givens.
void writeInputs(const fs::path& folder) {
  fs::create_directories(folder);
  const auto write = [&](const std::string& name, std::string_view bytes) {
    std::ofstream(folder / fs::path(std::u8string(name.begin(), name.end())), std::ios::binary)
        << bytes;
  };
  write("puzzle.txt", puzzleText);
  write("puzzel_\xC3\xAB.txt", puzzleText);  // ë
  write("broken.txt", "1.0.\n..x\n");
  const std::string importCommand = std::string(KWADRIX_CLI) + " -q import puzzle.txt -o BIN_given";
  EXPECT_EQ(std::system(("cd " + quoted(folder.string()) + " && " + importCommand).c_str()), 0);
}

ProgramRun runIn(const fs::path& folder, const std::string& program, const Case& c) {
  // Both in a UTF-8 locale's C texts, so that Wine reads the arguments as the Linux program does.
  std::string command = "cd " + quoted(folder.string()) + " && LANG=C.UTF-8 " + program;
  for (const std::string& arg : c.args) command.append(" ").append(quoted(arg));
  command.append(" < ").append(c.input.empty() ? std::string("/dev/null") : quoted(c.input));
  command += " > ../out 2> ../err";
  const int status = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = unixLines(readAll(folder / "../out"));
  run.err = unixLines(readAll(folder / "../err"));
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      run.files[fs::relative(entry.path(), folder).string()] = readAll(entry.path());
  return run;
}

// The help without its note, in a line of its own under print's summary, that the Windows build
// has no print.
std::string withoutPrintNote(std::string help) {
  const std::size_t summary = help.find("\n  print ");
  const std::size_t note = help.find("\n      (", summary == std::string::npos ? 0 : summary);
  if (summary == std::string::npos || note == std::string::npos ||
      note > help.find("\n\n", summary)) {
    ADD_FAILURE() << "no note under print's summary in\n" << help;
    return help;
  }
  help.erase(note, help.find('\n', note + 1) - note);
  return help;
}

class CliAgreement : public testing::TestWithParam<Case> {};

TEST_P(CliAgreement, WindowsPrintsAndWritesWhatLinuxDoes) {
  const Case& c = GetParam();
  const fs::path root =
      fs::temp_directory_path() / ("kwadrix-cli-agreement-" + std::string(c.name));
  fs::remove_all(root);
  writeInputs(root / "linux" / "work");
  writeInputs(root / "windows" / "work");
  const ProgramRun onLinux = runIn(root / "linux" / "work", KWADRIX_CLI, c);
  const ProgramRun onWindows =
      runIn(root / "windows" / "work", std::string(KWADRIX_WINE) + " " + KWADRIX_CLI_EXE, c);
  EXPECT_EQ(c.printNote ? withoutPrintNote(onWindows.out) : onWindows.out, onLinux.out);
  EXPECT_EQ(onWindows.err, onLinux.err);
  EXPECT_EQ(onWindows.status, onLinux.status);
  EXPECT_EQ(onWindows.files, onLinux.files);
  fs::remove_all(root);
}

const std::vector<Case> cases = {
    {"Version", {"--version"}},
    {"Help", {"--help"}, "", true},
    {"DutchHelp", {"--lang", "nl", "--help"}, "", true},
    {"GenerateHelp", {"generate", "--help"}},
    {"Show", {"show", "puzzle.txt", "BIN_given"}},
    {"ShowANameBeyondAscii", {"show", "puzzel_\xC3\xAB.txt"}},
    {"ShowAFileFromStandardInput", {"show", "-"}, "BIN_given"},
    {"Check", {"check", "BIN_given"}},
    {"Hint", {"hint", "puzzle.txt"}},
    {"HintIntoAFile", {"hint", "BIN_given", "-o", "BIN_hinted"}},
    {"Solve", {"solve", "puzzle.txt", "--explain"}},
    {"DutchSolve", {"--lang", "nl", "solve", "BIN_given"}},
    {"Rate", {"rate", "puzzle.txt", "--explain"}},
    {"Import", {"import", "puzzle.txt", "-o", "BIN_p\xC3\xABzzel"}},
    {"Export", {"export", "BIN_given"}},
    {"GenerateOne", {"generate", "--size", "8", "--seed", "5"}},
    {"GenerateAFile",
     {"generate", "--size", "6", "--difficulty", "hard", "--seed", "3", "-o", "BIN_made"}},
    {"GenerateABatch",
     {"-q", "generate", "--size", "6", "--count", "4", "--seed", "1", "--jobs", "2", "--out-dir",
      "batch"}},
    {"NoSuchFile", {"show", "missing.txt"}},
    {"AFolder", {"show", "."}},
    {"NotAPuzzle", {"solve", "broken.txt"}},
    {"NoReplaceWithoutForce", {"import", "puzzle.txt", "-o", "BIN_given"}},
    {"NoReplaceOfANameBeyondAscii", {"import", "puzzle.txt", "-o", "puzzel_\xC3\xAB.txt"}},
    {"ABatchInAFolderBeyondAscii",
     {"generate", "--size", "4", "--count", "2", "--seed", "7", "--out-dir", "r\xC3\xAByks"}},
    {"ReplaceWithForce", {"import", "puzzel_\xC3\xAB.txt", "-o", "BIN_given", "--force"}},
    {"DutchError", {"--lang", "nl", "show", "missing.txt"}},
    {"UnknownLanguage", {"--lang", "xx", "show", "puzzle.txt"}},
    {"UnknownCommand", {"frobnicate"}},
    {"MissingOperand", {"show"}},
};

INSTANTIATE_TEST_SUITE_P(Commands, CliAgreement, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// print draws with cairo, which the Windows build lacks: it says so, and writes nothing.
TEST(CliOnWindows, PrintSaysItIsNotBuilt) {
  const fs::path root = fs::temp_directory_path() / "kwadrix-cli-agreement-print";
  fs::remove_all(root);
  writeInputs(root / "work");
  const ProgramRun run = runIn(root / "work", std::string(KWADRIX_WINE) + " " + KWADRIX_CLI_EXE,
                               {"Print", {"print", "puzzle.txt", "-o", "puzzles.pdf"}});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "kwadrix-cli: this kwadrix-cli was built without cairo, so print is not available\n");
  EXPECT_FALSE(run.files.contains("puzzles.pdf"));
  fs::remove_all(root);
}

// A file without write permission is read-only to Windows, which does not let it be replaced,
// even for root, whom Linux would let: the save is refused and the file kept as it was.
TEST(CliOnWindows, RefusesAReadOnlyFileAndKeepsIt) {
  const fs::path root = fs::temp_directory_path() / "kwadrix-cli-agreement-read-only";
  fs::remove_all(root);
  writeInputs(root / "work");
  const std::string before = readAll(root / "work" / "BIN_given");
  fs::permissions(root / "work" / "BIN_given",
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const ProgramRun run =
      runIn(root / "work", std::string(KWADRIX_WINE) + " " + KWADRIX_CLI_EXE,
            {"ReadOnly", {"generate", "--size", "4", "--seed", "1", "-o", "BIN_given", "--force"}});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "kwadrix-cli: cannot write BIN_given: Permission denied; nothing was replaced\n");
  EXPECT_EQ(run.files.at("BIN_given"), before);
  EXPECT_EQ(run.files.size(), 4u) << "no temporary file stays";
  fs::remove_all(root);
}

}  // namespace
