// commands: argument parsing, the help pages and the seven commands. Errors travel as CliError
// up to runCli, which prints them once, in one form.
#include "commands.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>

#include "binp_unit.h"
#include "generator.h"
#include "io_unit.h"
#include "line_search.h"
#include "puzzle_grid.h"
#include "text_form.h"
#include "window_session.h"

namespace {

constexpr std::string_view program = "kwadrix-cli";

struct CliError {
  int status;
  std::string message;
  // For a misuse, the command whose help to point at; empty for the program's own.
  std::optional<std::string> helpFor;
};

CliError usageError(std::string message, std::string_view command) {
  return {exitUsage, std::move(message), std::string(command)};
}

struct Io {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// ---- Arguments ----

struct OptionSpec {
  std::string_view name;  // as typed: "-o", "--size"
  bool takesValue;
};

struct Args {
  std::vector<std::string> operands;
  std::map<std::string, std::string, std::less<>> options;

  bool has(std::string_view name) const { return options.contains(name); }
  std::optional<std::string> value(std::string_view name) const {
    const auto found = options.find(name);
    if (found == options.end()) return std::nullopt;
    return found->second;
  }
};

struct Command {
  std::string_view name;
  std::string_view synopsis;
  std::string_view summary;  // one line for the program's help
  std::string_view help;
  std::vector<OptionSpec> options;
  std::size_t minOperands, maxOperands;
  std::function<int(const Args&, Io&)> run;
};

// "--output" and "-h" are the other spellings of "-o" and "--help".
const OptionSpec* findOption(const Command& command, std::string_view name) {
  if (name == "--output") name = "-o";
  if (name == "-h") name = "--help";
  for (const OptionSpec& option : command.options)
    if (option.name == name) return &option;
  return nullptr;
}

// "--size 14", "--size=14", "-o FILE"; "-" is an operand and "--" ends the options.
Args parseArgs(const Command& command, const std::vector<std::string>& words) {
  Args args;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (optionsEnded || word == "-" || !word.starts_with("-")) {
      args.operands.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = word.starts_with("--") ? word.find('=') : std::string::npos;
    const std::string name = word.substr(0, equals);
    const OptionSpec* option = findOption(command, name);
    if (option == nullptr) throw usageError("unknown option " + name, command.name);
    const std::string key(option->name);
    if (!option->takesValue) {
      if (equals != std::string::npos) throw usageError(name + " takes no value", command.name);
      args.options[key] = "";
    } else if (equals != std::string::npos) {
      args.options[key] = word.substr(equals + 1);
    } else if (i + 1 < words.size()) {
      args.options[key] = words[++i];
    } else {
      throw usageError(name + " needs a value", command.name);
    }
  }
  if (args.has("--help")) return args;
  if (args.operands.size() < command.minOperands)
    throw usageError(std::string(command.name) + ": missing argument", command.name);
  if (args.operands.size() > command.maxOperands)
    throw usageError(
        std::string(command.name) + ": unexpected argument " + args.operands[command.maxOperands],
        command.name);
  return args;
}

uint64_t parseNumber(const std::string& text, std::string_view option, std::string_view command) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end)
    throw usageError(std::string(option) + " takes a whole number, not \"" + text + "\"", command);
  return value;
}

// ---- Files ----

std::string outcomeReason(uint8_t outcome) {
  std::string reason;
  switch (outcome) {
    case foBadMark: reason = "not a puzzle file: it does not start with \"BIN_\""; break;
    case foBadData:
      reason = "a damaged puzzle file: its size, a cell or the end word after the cells is wrong";
      break;
    default: reason = "cannot read the file"; break;
  }
  return reason + " (the window says \"" + std::string(openMessage(outcome)) + "\")";
}

CliError fileError(const std::string& path, uint8_t outcome) {
  return {exitUsage, path + ": " + outcomeReason(outcome), std::nullopt};
}

// Reads a puzzle file into the engine and applies its size, as the window's open does, but
// leaves the cells exactly as the file holds them.
void readPuzzleFile(const std::string& path) {
  uint8_t outcome = readGameFile(path);
  if (outcome == foDone) outcome = unpackBoard();
  if (outcome != foDone) throw fileError(path, outcome);
  setGameSize(gameSize);
  rebuildLines();
}

void openInWindow(WindowSession& session, const std::string& path) {
  const uint8_t outcome = session.open(path);
  if (outcome != foDone) throw fileError(path, outcome);
}

bool pathTaken(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

// The file name as the window's save makes it, refused when it is taken and not to be
// replaced. Asked before the work, so that nothing is done in vain.
std::string outputPath(const std::string& requested, bool force, std::string_view command) {
  const TPathParts parts = splitPath(requested);
  if (parts.name.empty()) throw usageError("-o needs a file name: " + requested, command);
  const std::string path = parts.folder + withNamePrefix(parts.name);
  if (!force && pathTaken(path))
    throw CliError{exitUsage, path + " exists; --force replaces it", std::nullopt};
  return path;
}

// The engine's game into the file, replacing it only once it is completely written.
void writeGame(const std::string& path, std::ostream& out) {
  packBoard();
  if (writeGameFile(path) != foDone)
    throw CliError{exitUsage, "cannot write " + path + "; nothing was replaced", std::nullopt};
  out << "wrote " << path << "\n";
}

std::string readText(const std::string& name, std::istream& in) {
  if (name == "-") return {std::istreambuf_iterator<char>(in), {}};
  std::error_code error;
  if (std::filesystem::is_directory(name, error))
    throw CliError{exitUsage, name + ": a folder, not a text file", std::nullopt};
  std::ifstream file(name, std::ios::binary);
  if (!file) throw CliError{exitUsage, name + ": cannot read the file", std::nullopt};
  std::string text{std::istreambuf_iterator<char>(file), {}};
  if (file.bad()) throw CliError{exitUsage, name + ": cannot read the file", std::nullopt};
  return text;
}

// ---- show ----

// Two characters a cell: its digit or '.', then a mark for how it got there.
std::string cellText(const TCell& cell) {
  if (cell.kind == ckEmpty) return ". ";
  const char digit = static_cast<char>('0' + (cell.digit & 1));
  if (cell.hintMark != 0) return {digit, '*'};
  return {digit, cell.kind == ckPlayed ? '\'' : cell.kind == ckHint ? '+' : ' '};
}

std::string trimmed(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

void printBoard(const std::string& path, std::ostream& out) {
  std::array<int, 4> kinds{};
  int marked = 0;
  std::string header = "    ";
  for (uint8_t c = 1; c <= gameSize; ++c) {
    std::string number = std::to_string(c);
    header += number + std::string(3 - number.size(), ' ');
  }
  out << path << ": " << int(gameSize) << " x " << int(gameSize) << "\n" << trimmed(header) << "\n";
  for (uint8_t r = 1; r <= gameSize; ++r) {
    std::string line = std::to_string(r);
    line.insert(0, 2 - line.size(), ' ');
    line += "  ";
    for (uint8_t c = 1; c <= gameSize; ++c) {
      const TCell& cell = board[c][r];
      ++kinds.at(cell.kind);
      marked += cell.kind != ckEmpty && cell.hintMark != 0;
      line += cellText(cell) + " ";
    }
    out << trimmed(line) << "\n";
  }
  out << "cells: " << kinds[ckGiven] << " given, " << kinds[ckPlayed] << " played, "
      << kinds[ckHint] << " hint, " << marked << " marked, " << kinds[ckEmpty] << " empty\n"
      << "legend: 0 1 given, 0' 1' played, 0+ 1+ hint, 0* 1* marked by the latest hint, "
         ". empty\n";
}

int runShow(const Args& args, Io& io) {
  int status = exitDone;
  for (std::size_t i = 0; i < args.operands.size(); ++i) {
    const std::string& path = args.operands[i];
    try {
      readPuzzleFile(path);
      if (i > 0) io.out << "\n";
      printBoard(path, io.out);
    } catch (const CliError& error) {
      io.err << program << ": " << error.message << "\n";
      status = exitUsage;
    }
  }
  return status;
}

// ---- check ----

int runCheck(const Args& args, Io& io) {
  WindowSession session;
  bool fileErrors = false, ruleBroken = false;
  for (const std::string& path : args.operands) {
    try {
      openInWindow(session, path);
    } catch (const CliError& error) {
      io.err << program << ": " << error.message << "\n";
      fileErrors = true;
      continue;
    }
    const std::string message = session.checkAfterClick();
    io.out << path << ": " << (message.empty() ? "nothing to report" : message) << "\n";
    TCheckResult result{};
    ruleBroken = ruleBroken || !checkBoard(result);
  }
  return fileErrors ? exitUsage : ruleBroken ? exitFault : exitDone;
}

// ---- hint ----

int runHint(const Args& args, Io& io) {
  std::optional<std::string> target;
  if (const auto o = args.value("-o")) target = outputPath(*o, args.has("--force"), "hint");
  WindowSession session;
  openInWindow(session, args.operands[0]);
  io.out << session.hintRequest() << "\n";
  if (target) writeGame(*target, io.out);
  return exitDone;
}

// ---- solve ----

int runSolve(const Args& args, Io& io) {
  WindowSession session;
  openInWindow(session, args.operands[0]);
  const bool explain = args.has("--explain");
  std::vector<std::string> messages;
  const WindowSession::HintRun run = session.hintsUntilStuck(explain ? &messages : nullptr);
  if (explain) {
    for (const std::string& message : messages) io.out << message << "\n";
  } else {
    io.out << run.lastMessage << "\n";
  }
  io.out << "hints: " << run.requests << (run.requests == 1 ? " request" : " requests")
         << " placed " << run.cellsPlaced << (run.cellsPlaced == 1 ? " cell" : " cells") << "; "
         << cellCount(filledKinds) << " of " << gameSize * gameSize << " cells filled"
         << (boardSolved() ? ", solved" : "") << "\n";

  // Only the givens: played and hint cells are the player's guesses, not the puzzle.
  const SolutionCount found = countSolutions(gridFromBoard(givenKinds), 2);
  io.out << "solutions: " << (found.count == 2 ? "2+" : std::to_string(found.count)) << "\n";
  for (uint8_t k = 0; k < found.count; ++k) io.out << "\n" << puzzleText(found.solutions[k]);
  return found.count == 0 ? exitFault : found.count == 1 ? exitDone : exitSeveral;
}

// ---- import and export ----

// "puzzle.txt" gives "BIN_puzzle", in the current folder.
std::string defaultImportName(const std::string& textPath) {
  std::string name = splitPath(textPath).name;
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

int runImport(const Args& args, Io& io) {
  const std::string& source = args.operands[0];
  const bool force = args.has("--force");
  std::string target;
  if (const auto o = args.value("-o"))
    target = outputPath(*o, force, "import");
  else if (source == "-")
    throw usageError("import from standard input needs -o FILE", "import");
  else
    target = outputPath(defaultImportName(source), force, "import");

  const auto parsed = parsePuzzleText(readText(source, io.in));
  if (const auto* error = std::get_if<TextError>(&parsed)) {
    std::ostringstream where;
    where << (source == "-" ? "<stdin>" : source) << ":" << error->line;
    if (error->column > 0) where << ":" << error->column;
    throw CliError{exitUsage, where.str() + ": " + error->message, std::nullopt};
  }
  loadGridAsGivens(std::get<PuzzleGrid>(parsed));
  writeGame(target, io.out);
  return exitDone;
}

int runExport(const Args& args, Io& io) {
  readPuzzleFile(args.operands[0]);
  io.out << puzzleText(gridFromBoard(givenKinds));
  return exitDone;
}

// ---- generate ----

int runGenerate(const Args& args, Io& io) {
  const auto sizeText = args.value("--size");
  if (!sizeText) throw usageError("generate needs --size N", "generate");
  const uint64_t size = parseNumber(*sizeText, "--size", "generate");
  if (size > maxGameSize || !isGameSize(static_cast<uint8_t>(size)))
    throw usageError("--size is 4, 6, 8, 10, 12 or 14, not " + *sizeText, "generate");
  uint64_t seed = 0;
  if (const auto seedText = args.value("--seed")) {
    seed = parseNumber(*seedText, "--seed", "generate");
  } else {
    std::random_device device;
    seed = uint64_t{device()} << 32 | device();
    io.err << program << ": seed " << seed << "\n";
  }
  std::optional<std::string> target;
  if (const auto o = args.value("-o")) target = outputPath(*o, args.has("--force"), "generate");

  WindowSession session;
  const auto n = static_cast<uint8_t>(size);
  const PuzzleGrid puzzle =
      args.has("--hints-only") ? generateHintsOnly(n, seed, session) : generateUnique(n, seed);
  if (!target) {
    io.out << puzzleText(puzzle);
    return exitDone;
  }
  loadGridAsGivens(puzzle);
  writeGame(*target, io.out);
  return exitDone;
}

// ---- Help ----

constexpr OptionSpec helpOption{"--help", false};
constexpr OptionSpec outputOption{"-o", true};
constexpr OptionSpec forceOption{"--force", false};

const std::vector<Command>& commands() {
  static const std::vector<Command> table = {
      {"show",
       "show FILE...",
       "print each puzzle file's board",
       "Prints the board of each puzzle file: its size, every cell with a mark for its kind,\n"
       "and how many cells of each kind it holds.\n",
       {helpOption},
       1,
       SIZE_MAX,
       runShow},
      {"check",
       "check FILE...",
       "what the message line shows after a click",
       "Prints, for each puzzle file, what the window's message line shows after a click on\n"
       "that board: the first rule broken, the solved message, or nothing to report.\n"
       "Exit status 1 when any board breaks a rule.\n",
       {helpOption},
       1,
       SIZE_MAX,
       runCheck},
      {"hint",
       "hint FILE [-o OUT] [--force]",
       "one hint request as the window makes it",
       "Opens the file as the window does (which puts it in Play mode) and makes one hint\n"
       "request, as Space does; prints the message line. With -o, writes the game with the\n"
       "hint placed to OUT.\n",
       {helpOption, outputOption, forceOption},
       1,
       1,
       runHint},
      {"solve",
       "solve FILE [--explain]",
       "hints until stuck, then count the solutions",
       "Opens the file as the window does and repeats hint requests until the window reports\n"
       "the puzzle solved, a rule broken or \"Geen hints gevonden.\", printing that message (with\n"
       "--explain, every message in turn) and how far the hints got. Then searches all\n"
       "completions of the givens alone (played and hint cells are the player's) and prints\n"
       "\"solutions: 0\", \"solutions: 1\" or \"solutions: 2+\", followed by the solution or two\n"
       "different solutions in the text form, a blank line before each.\n"
       "Exit status 0 for one solution, 1 for none, 3 for more than one.\n",
       {helpOption, {"--explain", false}},
       1,
       1,
       runSolve},
      {"import",
       "import TEXT [-o FILE] [--force]",
       "a puzzle in the text form into a puzzle file",
       "Reads a puzzle in the text form (\"-\" for standard input): n lines of n cells, '0',\n"
       "'1' and '.' for an empty cell; '_', '-' and 'x' are empty cells too, blanks between\n"
       "cells, blank lines around the grid and lines starting with '#' are skipped. Writes a\n"
       "puzzle file with the digits as givens, to FILE or, without -o, to BIN_ and TEXT's name\n"
       "without its extension in the current folder.\n",
       {helpOption, outputOption, forceOption},
       1,
       1,
       runImport},
      {"export",
       "export FILE",
       "a puzzle file's givens in the text form",
       "Prints the givens of a puzzle file in the text form; played and hint cells are left\n"
       "empty.\n",
       {helpOption},
       1,
       1,
       runExport},
      {"generate",
       "generate --size N [--seed S] [--hints-only] [-o FILE] [--force]",
       "a new puzzle with exactly one solution",
       "Makes a new puzzle of size N (4, 6, 8, 10, 12 or 14) with exactly one solution and\n"
       "givens as few as a greedy removal leaves: no single given can go without losing that.\n"
       "With --hints-only, the window's own hint requests solve it from start to end instead.\n"
       "The same seed gives the same puzzle; without --seed a seed is drawn and printed on\n"
       "standard error. Prints the puzzle in the text form, or with -o writes a puzzle file.\n",
       {helpOption,
        outputOption,
        forceOption,
        {"--size", true},
        {"--seed", true},
        {"--hints-only", false}},
       0,
       0,
       runGenerate},
  };
  return table;
}

constexpr std::string_view fileNote =
    "A written file name gets the prefix BIN_ unless it has it, as in the window's save. An\n"
    "existing file is replaced only with --force, and only once the new one is completely\n"
    "written.\n";

void printProgramHelp(std::ostream& out) {
  out << "usage: " << program << " COMMAND [ARGUMENTS]\n\n"
      << "Kwadrix's companion for puzzle makers and batch work, on the window's own engine,\n"
      << "puzzle files and hint requests.\n\ncommands:\n";
  for (const Command& command : commands())
    out << "  " << command.synopsis << "\n      " << command.summary << "\n";
  out << "\n"
      << fileNote << "Every command takes --help.\n"
      << "Exit status: 0 done, 1 a rule broken (check) or no solution (solve), 2 a usage,\n"
      << "text or file error, 3 more than one solution (solve).\n";
}

void printCommandHelp(const Command& command, std::ostream& out) {
  out << "usage: " << program << " " << command.synopsis << "\n\n" << command.help;
  for (const OptionSpec& option : command.options)
    if (option.name == "-o") {
      out << "\n" << fileNote;
      break;
    }
}

const Command* findCommand(std::string_view name) {
  for (const Command& command : commands())
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
  Io io{in, out, err};
  try {
    if (args.empty()) throw usageError("no command given", "");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
      printProgramHelp(out);
      return exitDone;
    }
    const Command* command = findCommand(args[0]);
    if (command == nullptr) throw usageError("unknown command " + args[0], "");
    const Args parsed = parseArgs(*command, {args.begin() + 1, args.end()});
    if (parsed.has("--help")) {
      printCommandHelp(*command, out);
      return exitDone;
    }
    return command->run(parsed, io);
  } catch (const CliError& error) {
    err << program << ": " << error.message << "\n";
    if (error.helpFor)
      err << "Try '" << program << (error.helpFor->empty() ? "" : " ") << *error.helpFor
          << " --help'.\n";
    return error.status;
  }
}
