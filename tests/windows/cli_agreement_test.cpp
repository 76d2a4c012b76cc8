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
  // Help whose notes on the language's variable and on stopping a run Windows words its own way.
  bool windowsWords = false;
  // What the Linux shell would have made of the arguments' patterns, which on Windows the
  // program expands; empty: the same arguments.
  std::vector<std::string> linuxArgs = {};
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

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string joined(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t k = from; k < to; ++k) text += lines[k] + "\n";
  return text;
}

// The Windows help is the Linux help but for one stretch of a few lines: the one where Linux
// names the locale's variables or its signals, and Windows the Command Prompt's "set" or its
// console keys instead.
void expectWindowsWordsOnly(const std::string& windows, const std::string& linux) {
  const std::vector<std::string> w = linesOf(windows), l = linesOf(linux);
  std::size_t same = 0;
  while (same < w.size() && same < l.size() && w[same] == l[same]) ++same;
  std::size_t sameAtEnd = 0;
  while (sameAtEnd + same < w.size() && sameAtEnd + same < l.size() &&
         w[w.size() - 1 - sameAtEnd] == l[l.size() - 1 - sameAtEnd])
    ++sameAtEnd;
  const std::string onLinux = joined(l, same, l.size() - sameAtEnd);
  const std::string onWindows = joined(w, same, w.size() - sameAtEnd);
  SCOPED_TRACE("Linux:\n" + onLinux + "Windows:\n" + onWindows);
  EXPECT_NE(onLinux.find("SIGTERM"), std::string::npos);
  EXPECT_LE(l.size() - sameAtEnd - same, 6u) << "more of the help differs than its notes";
  EXPECT_NE(onWindows.find("Ctrl+Break"), std::string::npos);
  EXPECT_EQ(onWindows.find("SIG"), std::string::npos);
}

class CliAgreement : public testing::TestWithParam<Case> {};

TEST_P(CliAgreement, WindowsPrintsAndWritesWhatLinuxDoes) {
  const Case& c = GetParam();
  const fs::path root =
      fs::temp_directory_path() / ("kwadrix-cli-agreement-" + std::string(c.name));
  fs::remove_all(root);
  writeInputs(root / "linux" / "work");
  writeInputs(root / "windows" / "work");
  Case onLinuxCase = c;
  if (!c.linuxArgs.empty()) onLinuxCase.args = c.linuxArgs;
  const ProgramRun onLinux = runIn(root / "linux" / "work", KWADRIX_CLI, onLinuxCase);
  const ProgramRun onWindows =
      runIn(root / "windows" / "work", std::string(KWADRIX_WINE) + " " + KWADRIX_CLI_EXE, c);
  const std::string windowsOut = c.printNote ? withoutPrintNote(onWindows.out) : onWindows.out;
  if (c.windowsWords)
    expectWindowsWordsOnly(windowsOut, onLinux.out);
  else
    EXPECT_EQ(windowsOut, onLinux.out);
  EXPECT_EQ(onWindows.err, onLinux.err);
  EXPECT_EQ(onWindows.status, onLinux.status);
  EXPECT_EQ(onWindows.files, onLinux.files);
  fs::remove_all(root);
}

const std::vector<Case> cases = {
    {"Version", {"--version"}},
    {"Help", {"--help"}, "", true, true},
    {"DutchHelp", {"--lang", "nl", "--help"}, "", true, true},
    {"GenerateHelp", {"generate", "--help"}, "", false, true},
    {"DutchGenerateHelp", {"--lang", "nl", "generate", "--help"}, "", false, true},
    {"Show", {"show", "puzzle.txt", "BIN_given"}},
    {"ShowANameBeyondAscii", {"show", "puzzel_\xC3\xAB.txt"}},
    {"ShowAFileFromStandardInput", {"show", "-"}, "BIN_given"},
    {"Check", {"check", "BIN_given"}},
    {"Hint", {"hint", "puzzle.txt"}},
    {"HintIntoAFile", {"hint", "BIN_given", "-o", "BIN_hinted"}},
    {"Solve", {"solve", "puzzle.txt", "--explain"}},
    {"DutchSolve", {"--lang", "nl", "solve", "BIN_given"}},
    {"Rate", {"rate", "puzzle.txt", "--explain"}},
    // The Command Prompt passes patterns on as typed: the program finds the files, in the order
    // of their names, a name beyond ASCII among them, and keeps the folder part as typed.
    {"RateAPattern",
     {"rate", "puzz*.txt"},
     "",
     false,
     false,
     {"rate", "puzzel_\xC3\xAB.txt", "puzzle.txt"}},
    {"CheckPatternsAndAName",
     {"check", "BIN_*", "./p?zzle.txt"},
     "",
     false,
     false,
     {"check", "BIN_given", "./puzzle.txt"}},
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

// What only Windows says: names in its double quotes, a control character as its code point, a
// pattern that matches nothing as a missing file, and an option's value taken as typed, even
// when it would match a file.
struct WindowsCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  std::string err;
};
void PrintTo(const WindowsCase& c, std::ostream* out) { *out << c.name; }

class CliOnWindowsSays : public testing::TestWithParam<WindowsCase> {};

TEST_P(CliOnWindowsSays, ItsOwnWords) {
  const WindowsCase& c = GetParam();
  const fs::path root = fs::temp_directory_path() / ("kwadrix-cli-windows-" + std::string(c.name));
  fs::remove_all(root);
  writeInputs(root / "work");
  const std::string given = readAll(root / "work" / "BIN_given");
  const ProgramRun run =
      runIn(root / "work", std::string(KWADRIX_WINE) + " " + KWADRIX_CLI_EXE, {c.name, c.args});
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.files.at("BIN_given"), given);
  fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CliOnWindowsSays,
    testing::Values(
        WindowsCase{"APatternThatMatchesNothing",
                    {"show", "BIN_none*"},
                    2,
                    "kwadrix-cli: \"BIN_none*\": No such file or directory\n"},
        WindowsCase{"ANameWithABlank",
                    {"import", "puzzle.txt", "-o", "My puzzle"},
                    0,
                    "kwadrix-cli: note: the window's open dialog lists files named BIN_... unless "
                    "asked for others; \"My puzzle\" is written as named\nwrote \"My puzzle\"\n"},
        WindowsCase{"AControlCharacter",
                    {"show", "a\tb.txt"},
                    2,
                    "kwadrix-cli: \"a<U+0009>b.txt\": Invalid argument\n"},
        WindowsCase{"APatternAsAnOptionsValue",
                    {"import", "puzzle.txt", "-o", "BIN_giv?"},
                    2,
                    "kwadrix-cli: cannot write \"BIN_giv?\": Invalid argument; nothing was "
                    "replaced\n"},
        WindowsCase{"ANumberWithABlank",
                    {"generate", "--size", "1 2"},
                    2,
                    "kwadrix-cli: --size takes a whole number, not \"1 2\"\nTry 'kwadrix-cli "
                    "generate --help'.\n"}),
    [](const testing::TestParamInfo<WindowsCase>& info) { return info.param.name; });

// Every help, in every language, speaks of Windows: the Command Prompt's "set" for the
// language's variable, the console's keys for stopping, and none of Linux's locale variables,
// signals or paths.
class CliHelpOnWindows : public testing::TestWithParam<std::string> {};

TEST_P(CliHelpOnWindows, NamesNoLinuxVariableSignalOrPath) {
  const fs::path root = fs::temp_directory_path() / ("kwadrix-cli-windows-help-" + GetParam());
  fs::remove_all(root);
  fs::create_directories(root / "work");
  const std::vector<std::string> pages = {"",     "show",   "check",  "hint",     "solve",
                                          "rate", "import", "export", "generate", "print"};
  for (const std::string& page : pages) {
    SCOPED_TRACE(page.empty() ? "kwadrix-cli --help" : page + " --help");
    std::vector<std::string> args = {"--lang", GetParam()};
    if (!page.empty()) args.push_back(page);
    args.push_back("--help");
    const ProgramRun run =
        runIn(root / "work", std::string(KWADRIX_WINE) + " " + KWADRIX_CLI_EXE, {"Help", args});
    EXPECT_EQ(run.status, 0);
    for (const char* word : {"SIGTERM", "SIGHUP", "SIGINT", "LC_", "LANGUAGE", "Ctrl-C", "/usr"})
      EXPECT_EQ(run.out.find(word), std::string::npos) << word << " in\n" << run.out;
    // LANG only as the name of --lang's value and inside KWADRIX_LANG.
    for (std::size_t at = run.out.find("LANG"); at != std::string::npos;
         at = run.out.find("LANG", at + 1)) {
      const bool value = at >= 7 && run.out.compare(at - 7, 7, "--lang ") == 0;
      const bool own = at >= 8 && run.out.compare(at - 8, 8, "KWADRIX_") == 0;
      EXPECT_TRUE(value || own) << "LANG at " << at << " in\n" << run.out;
    }
    if (page.empty()) {
      EXPECT_NE(run.out.find("set KWADRIX_LANG=nl"), std::string::npos) << run.out;
      EXPECT_NE(run.out.find("Ctrl+C"), std::string::npos) << run.out;
    }
    if (page.empty() || page == "generate") {
      EXPECT_NE(run.out.find("Ctrl+Break"), std::string::npos) << run.out;
    }
  }
  fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(Languages, CliHelpOnWindows, testing::Values("en", "nl"));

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
