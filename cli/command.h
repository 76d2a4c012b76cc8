// command: what a kwadrix-cli command is made of (its descriptor, its parsed arguments, the
// error that ends it) and the list of commands, each defined in its own file beside its help.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/commands.h"
#include "i18n/translate.h"

inline constexpr std::string_view program = "kwadrix-cli";

// Thrown by a command or the parser; runCli prints it once, in one form.
struct CliError {
  int status;
  std::string message;
  // For a misuse, the command whose help to point at; empty for the program's own.
  std::optional<std::string> helpFor;
};

inline CliError usageError(std::string message, std::string_view command) {
  return {exitUsage, std::move(message), std::string(command)};
}

struct Io {
  std::istream& in;
  std::ostream& out;  // data only: boards, texts, solutions, grades
  std::ostream& err;  // errors, and notes unless quiet
  bool quiet = false;
  bool errIsTerminal = false;  // progress is drawn only then
};

// A note on standard error ("wrote ...", a seed, a summary); -q leaves it out.
void note(Io& io, std::string_view text);

// ---- Arguments ----

struct Option {
  std::string_view name;  // as typed: "-o", "--size"
  bool takesValue;
};

inline constexpr Option helpOption{"--help", false};
inline constexpr Option outputOption{"-o", true};
inline constexpr Option forceOption{"--force", false};
// rate and solve: every step, not only the outcome.
inline constexpr Option explainOption{"--explain", false};
// Every command takes it; "-q" is its short spelling.
inline constexpr Option quietOption{"--quiet", false};
// Every command takes it too, as does the program before the command; see runCli.
inline constexpr Option languageOption{"--lang", true};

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

// The option's value as a whole number; a usage error of command otherwise.
uint64_t parseNumber(const std::string& text, std::string_view option, std::string_view command);

// ---- Commands ----

// A command's descriptor: a plain constant, defined beside the command's code and help text.
// The name and the synopsis (options and the names of their values) read the same in every
// language; the summary and the help are translated.
struct Command {
  std::string_view name;
  std::string_view synopsis;  // the usage line without the program's name
  Text summary;               // one line for the program's help
  Text help;                  // the command's help below its usage line
  std::span<const Option> options;
  std::size_t minOperands, maxOperands;
  int (*run)(const Args&, Io&);
};

// In command_show.cpp, command_check.cpp, ...; commands.cpp lists them in the help's order.
extern const Command showCommand;
extern const Command checkCommand;
extern const Command hintCommand;
extern const Command solveCommand;
extern const Command importCommand;
extern const Command exportCommand;
extern const Command generateCommand;
extern const Command rateCommand;
extern const Command printCommand;

// Every command, in the help's order.
std::span<const Command* const> commandTable();
