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
constexpr std::array<const Command*, 7> commands = {&showCommand,    &checkCommand,  &hintCommand,
                                                    &solveCommand,   &importCommand, &exportCommand,
                                                    &generateCommand};

// ---- Arguments ----

// "--output" and "-h" are the other spellings of "-o" and "--help".
const Option* findOption(const Command& command, std::string_view name) {
  if (name == "--output") name = "-o";
  if (name == "-h") name = "--help";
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
    "A written file name gets the prefix BIN_ unless it has it, as in the window's save. An\n"
    "existing file is replaced only with --force, and only once the new one is completely\n"
    "written.\n";

void printProgramHelp(std::ostream& out) {
  out << "usage: " << program << " COMMAND [ARGUMENTS]\n\n"
      << "Kwadrix's companion for puzzle makers and batch work, on the window's own engine,\n"
      << "puzzle files and hint requests.\n\ncommands:\n";
  for (const Command* command : commands)
    out << "  " << command->synopsis << "\n      " << command->summary << "\n";
  out << "\n"
      << fileNote << "Every command takes --help.\n"
      << "Exit status: 0 done, 1 a rule broken (check) or no solution (solve), 2 a usage,\n"
      << "text or file error, 3 more than one solution (solve).\n";
}

void printCommandHelp(const Command& command, std::ostream& out) {
  out << "usage: " << program << " " << command.synopsis << "\n\n" << command.help;
  for (const Option& option : command.options)
    if (option.name == "-o") {
      out << "\n" << fileNote;
      break;
    }
}

}  // namespace

uint64_t parseNumber(const std::string& text, std::string_view option, std::string_view command) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end)
    throw usageError(std::string(option) + " takes a whole number, not \"" + text + "\"", command);
  return value;
}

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
