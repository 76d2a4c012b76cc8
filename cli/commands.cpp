// commands: kwadrix-cli's arguments, the table of commands and the help pages. Each command and
// its help text live in their own file (command_*.cpp). Errors travel as CliError up to runCli,
// which prints them once, in one form.
#include "commands.h"

#include <array>
#include <charconv>
#include <iostream>

#include "command.h"

namespace {

// The program's help lists them in this order.
constexpr std::array<const Command*, 9> commands = {
    &showCommand,   &checkCommand,  &hintCommand,     &solveCommand, &rateCommand,
    &importCommand, &exportCommand, &generateCommand, &printCommand};

// ---- Arguments ----

// "--output", "-h" and "-q" are the other spellings of "-o", "--help" and "--quiet"; every
// command takes --quiet.
const Option* findOption(const Command& command, std::string_view name) {
  if (name == "--output") name = "-o";
  if (name == "-h") name = "--help";
  if (name == "-q") name = "--quiet";
  if (name == quietOption.name) return &quietOption;
  for (const Option& option : command.options)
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
    const Option* option = findOption(command, name);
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

const Command* findCommand(std::string_view name) {
  for (const Command* command : commands)
    if (command->name == name) return command;
  return nullptr;
}

// ---- Help ----

constexpr std::string_view fileNote =
    "-o writes exactly the file it names; as the window's open dialog lists only files named\n"
    "BIN_..., a note says so for any other name. An existing file is replaced only with\n"
    "--force, and only once the new one is completely written.\n";

constexpr std::string_view inputNote =
    "A PUZZLE is a puzzle file (it starts with the mark BIN_), a puzzle in the text form, or\n"
    "- for standard input in either form.\n";

void printProgramHelp(std::ostream& out) {
  out << "usage: " << program << " [-q] COMMAND [ARGUMENTS]\n"
      << "       " << program << " --version\n\n"
      << "Kwadrix's companion for puzzle makers and batch work, on the window's own engine,\n"
      << "puzzle files and hint requests.\n\ncommands:\n";
  for (const Command* command : commands)
    out << "  " << command->synopsis << "\n      " << command->summary << "\n";
  out << "\n"
      << inputNote << fileNote
      << "Standard output carries only data; notes such as \"wrote FILE\" go to standard\n"
      << "error, and -q (--quiet) leaves them out. Every command takes --help.\n"
      << "Exit status: 0 done, 1 a rule broken (check, hint), no solution (solve, rate,\n"
      << "print) or no puzzle of the grade asked for (generate), 2 a usage, text or file\n"
      << "error, 3 more than one solution (solve, rate, print), 130 stopped by Ctrl-C.\n";
}

void printCommandHelp(const Command& command, std::ostream& out) {
  out << "usage: " << program << " " << command.synopsis << "\n\n" << command.help;
  if (command.synopsis.find("PUZZLE") != std::string_view::npos) out << "\n" << inputNote;
  for (const Option& option : command.options)
    if (option.name == outputOption.name) {
      out << "\n" << fileNote;
      break;
    }
  out << "\n-q, --quiet: nothing on standard error but errors.\n";
}

}  // namespace

std::span<const Command* const> commandTable() { return commands; }

uint64_t parseNumber(const std::string& text, std::string_view option, std::string_view command) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end)
    throw usageError(std::string(option) + " takes a whole number, not \"" + text + "\"", command);
  return value;
}

void note(Io& io, std::string_view text) {
  if (!io.quiet) io.err << program << ": " << text << "\n";
}

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, bool errIsTerminal) {
  Io io{in, out, err};
  io.errIsTerminal = errIsTerminal;
  try {
    std::size_t first = 0;
    for (; first < args.size() && (args[first] == "-q" || args[first] == "--quiet"); ++first)
      io.quiet = true;
    if (first == args.size()) throw usageError("no command given", "");
    const std::string& name = args[first];
    if (name == "--help" || name == "-h" || name == "help") {
      printProgramHelp(out);
      return exitDone;
    }
    if (name == "--version") {
      out << program << " " << KWADRIX_VERSION << "\n";
      return exitDone;
    }
    const Command* command = findCommand(name);
    if (command == nullptr) throw usageError("unknown command " + name, "");
    const Args parsed = parseArgs(*command, {args.begin() + first + 1, args.end()});
    if (parsed.has("--help")) {
      printCommandHelp(*command, out);
      return exitDone;
    }
    io.quiet = io.quiet || parsed.has(quietOption.name);
    return command->run(parsed, io);
  } catch (const CliError& error) {
    err << program << ": " << error.message << "\n";
    if (error.helpFor)
      err << "Try '" << program << (error.helpFor->empty() ? "" : " ") << *error.helpFor
          << " --help'.\n";
    return error.status;
  }
}
