// commands: kwadrix-cli's arguments, the table of commands and the help pages. Each command and
// its help text live in their own file (command_*.cpp). Errors travel as CliError up to runCli,
// which prints them once, in one form.
#include "cli/commands.h"

#include <array>
#include <charconv>
#include <iostream>

#include "cli/booklet.h"
#include "cli/command.h"
#ifdef _WIN32
#include "cli/wildcards.h"
#endif
#include "config/build_info.h"
#include "i18n/language.h"
#include "i18n/name_quoting.h"
#include "i18n/translate.h"
#include "ui/window_texts.h"

namespace {

// The program's help lists them in this order.
constexpr std::array<const Command*, 9> commands = {
    &showCommand,   &checkCommand,  &hintCommand,     &solveCommand, &rateCommand,
    &importCommand, &exportCommand, &generateCommand, &printCommand};

// ---- Arguments ----

// "--output", "-h" and "-q" are the other spellings of "-o", "--help" and "--quiet"; every
// command takes --quiet and --lang.
const Option* findOption(const Command& command, std::string_view name) {
  if (name == "--output") name = "-o";
  if (name == "-h") name = "--help";
  if (name == "-q") name = "--quiet";
  if (name == quietOption.name) return &quietOption;
  if (name == languageOption.name) return &languageOption;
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
    if (option == nullptr)
      throw usageError(fill(tr("unknown option {option}"), {{"option", shellQuoted(name)}}),
                       command.name);
    const std::string key(option->name);
    if (!option->takesValue) {
      if (equals != std::string::npos)
        throw usageError(fill(tr("{option} takes no value"), {{"option", shellQuoted(name)}}),
                         command.name);
      args.options[key] = "";
    } else if (equals != std::string::npos) {
      args.options[key] = word.substr(equals + 1);
    } else if (i + 1 < words.size()) {
      args.options[key] = words[++i];
    } else {
      throw usageError(fill(tr("{option} needs a value"), {{"option", shellQuoted(name)}}),
                       command.name);
    }
  }
  if (args.has("--help")) return args;
#ifdef _WIN32
  // Every command that takes operands takes puzzles' names, or "-", which holds no pattern.
  args.operands = withPatternsExpanded(args.operands);
#endif
  if (args.operands.size() < command.minOperands)
    throw usageError(fill(tr("{command}: missing argument"), {{"command", command.name}}),
                     command.name);
  if (args.operands.size() > command.maxOperands)
    throw usageError(fill(tr("{command}: unexpected argument {argument}"),
                          {{"command", command.name},
                           {"argument", shellQuoted(args.operands[command.maxOperands])}}),
                     command.name);
  return args;
}

const Command* findCommand(std::string_view name) {
  for (const Command* command : commands)
    if (command->name == name) return command;
  return nullptr;
}

// ---- Help ----

constexpr Text fileNote =
    N_("-o writes exactly the file it names; as the window's open dialog lists files named\n"
       "BIN_... unless asked for others, a note says so for any other name. An existing file is\n"
       "replaced only with --force, and only once the new one is completely written.\n");

constexpr Text inputNote =
    N_("A PUZZLE is a puzzle file (it starts with the mark BIN_), a puzzle in the text form, or\n"
       "- for standard input in either form.\n");

// Where the language comes from and how a run is stopped, in the words of each system: a
// Windows user sets a variable with "set" and stops a program from the console's keys.
#ifdef _WIN32
constexpr Text languageNote =
    N_("--lang LANG chooses the language of help, notes and errors: {languages}.\n"
       "Without it the variable KWADRIX_LANG does (in the Command Prompt: set KWADRIX_LANG=nl),\n"
       "else the display language of Windows. Data reads the same in every language.\n");
constexpr Text exitNote =
    N_("Exit status: 0 done, 1 a rule broken (check, hint), no solution (solve, rate,\n"
       "print) or no puzzle of the grade asked for (generate), 2 a usage, text or file\n"
       "error, 3 more than one solution (solve, rate, print), 130 stopped by Ctrl+C or\n"
       "Ctrl+Break.\n");
// The Command Prompt hands patterns over as typed; the program expands them (wildcards.h).
constexpr Text patternNote =
    N_("* and ? in the last part of a PUZZLE's name stand for every file they match, in name\n"
       "order; a pattern that matches no file is read as typed.\n");
#else
constexpr Text languageNote =
    N_("--lang LANG chooses the language of help, notes and errors: {languages}.\n"
       "Without it KWADRIX_LANG does, else the locale (LANGUAGE, LC_ALL, LC_MESSAGES,\n"
       "LANG). Data reads the same in every language.\n");
constexpr Text exitNote =
    N_("Exit status: 0 done, 1 a rule broken (check, hint), no solution (solve, rate,\n"
       "print) or no puzzle of the grade asked for (generate), 2 a usage, text or file\n"
       "error, 3 more than one solution (solve, rate, print), 130 stopped by Ctrl-C (128 +\n"
       "the signal for SIGTERM and SIGHUP).\n");
#endif

// "en, nl": the languages that --lang takes.
std::string languageList() {
  std::string list;
  for (const std::string& language : knownLanguages())
    list += (list.empty() ? "" : ", ") + language;
  return list;
}

// Why a command cannot run in this build, where it cannot: print without cairo.
std::optional<std::string> missingFrom(const Command& command) {
  return &command == &printCommand ? printMissing() : std::nullopt;
}

void printProgramHelp(std::ostream& out) {
  out << fill(tr("usage: {program} [-q] [--lang LANG] COMMAND [ARGUMENTS]\n"
                 "       {program} --version\n"),
              {{"program", program}})
      << "\n"
      << tr("Kwadrix's companion for puzzle makers and batch work, on the window's own engine,\n"
            "puzzle files and hint requests.\n")
      << "\n"
      << tr("commands:") << "\n";
  for (const Command* command : commands) {
    out << "  " << command->synopsis << "\n      " << std::string_view(command->summary) << "\n";
    if (const auto missing = missingFrom(*command)) out << "      (" << *missing << ")\n";
  }
  out << "\n"
      << std::string_view(inputNote) << std::string_view(fileNote)
      << tr("Standard output carries only data; notes such as \"wrote FILE\" go to standard\n"
            "error, and -q (--quiet) leaves them out. Every command takes --help.\n")
      << fill(languageNote, {{"languages", languageList()}}) << std::string_view(exitNote);
#ifdef _WIN32
  out << std::string_view(patternNote);
#endif
}

void printCommandHelp(const Command& command, std::ostream& out) {
  // solve's help quotes the window's message, in the window's words of this language.
  out << fill(tr("usage: {program} {synopsis}\n"),
              {{"program", program}, {"synopsis", command.synopsis}})
      << "\n"
      << fill(command.help, {{"noHints", texts::noHintsFound}});
  if (const auto missing = missingFrom(command)) out << "(" << *missing << ")\n";
  if (command.synopsis.find("PUZZLE") != std::string_view::npos)
    out << "\n" << std::string_view(inputNote);
  for (const Option& option : command.options)
    if (option.name == outputOption.name) {
      out << "\n" << std::string_view(fileNote);
      break;
    }
  out << "\n" << tr("-q, --quiet: nothing on standard error but errors.\n");
}

// ---- Language ----

// The value of --lang, wherever it stands: before the command as -q does, or among the
// command's options. It is looked for before anything else is read, so that even a mistake
// elsewhere on the line is told in that language. Words are taken as parseArgs takes them: an
// option's value is no option, and "--" ends the options.
std::optional<std::string> languageAsked(const std::vector<std::string>& args) {
  const std::string withValue = std::string(languageOption.name) + "=";
  const Command* command = nullptr;
  std::optional<std::string> asked;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--") break;
    if (word == languageOption.name) {
      if (i + 1 < args.size()) asked = args[++i];
    } else if (word.starts_with(withValue)) {
      asked = word.substr(withValue.size());
    } else if (word == "-" || !word.starts_with("-")) {
      if (command != nullptr) continue;  // an operand
      command = findCommand(word);
      if (command == nullptr) break;  // an unknown command, which runCli reports
    } else if (command != nullptr) {
      const Option* option = findOption(*command, word);
      if (option != nullptr && option->takesValue) ++i;
    }
  }
  return asked;
}

// Chooses the language before any text is composed: --lang, else the environment if there is
// one. A language Kwadrix does not have is a usage error, told in the language the rest would
// have chosen.
void speakLanguage(const std::vector<std::string>& args, const LanguageSource& source) {
  const std::string localeDir = source.localeDir.empty() ? programLocaleDir() : source.localeDir;
  const std::optional<std::string> asked = languageAsked(args);
  if (asked && isKnownLanguage(*asked)) {
    useLanguage(*asked, localeDir);
    return;
  }
  if (source.environment) useLanguage(chooseLanguage(std::nullopt, source.environment), localeDir);
  if (asked)
    // Worded as the window's own --lang words it, so that both share one translation.
    throw usageError(fill(tr("--lang is one of {languages}, not {value}"),
                          {{"languages", languageList()}, {"value", shellQuoted(*asked)}}),
                     "");
}

}  // namespace

std::span<const Command* const> commandTable() { return commands; }

uint64_t parseNumber(const std::string& text, std::string_view option, std::string_view command) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) {
    std::string shown = shellQuoted(text);
    // The message has its own double quotes, which are Windows' quotes of a name too.
    if (nativeQuoteStyle == QuoteStyle::windows && shown.starts_with('"'))
      shown = shown.substr(1, shown.size() - 2);
    throw usageError(fill(tr("{option} takes a whole number, not \"{text}\""),
                          {{"option", option}, {"text", shown}}),
                     command);
  }
  return value;
}

void note(Io& io, std::string_view text) {
  if (!io.quiet) io.err << program << ": " << text << "\n";
}

int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, bool errIsTerminal, const LanguageSource& language) {
  Io io{in, out, err};
  io.errIsTerminal = errIsTerminal;
  try {
    speakLanguage(args, language);
    // The program's own options, before the command; --lang is read above.
    std::size_t first = 0;
    for (; first < args.size(); ++first) {
      const std::string& word = args[first];
      if (word == "-q" || word == quietOption.name) {
        io.quiet = true;
      } else if (word == languageOption.name) {
        if (++first == args.size())
          throw usageError(fill(tr("{option} needs a value"), {{"option", word}}), "");
      } else if (!word.starts_with(std::string(languageOption.name) + "=")) {
        break;
      }
    }
    if (first == args.size()) throw usageError(std::string(tr("no command given")), "");
    const std::string& name = args[first];
    if (name == "--help" || name == "-h" || name == "help") {
      printProgramHelp(out);
      return exitDone;
    }
    if (name == "--version") {
      out << program << " " << build::version << "\n";
      return exitDone;
    }
    const Command* command = findCommand(name);
    if (command == nullptr)
      throw usageError(fill(tr("unknown command {command}"), {{"command", shellQuoted(name)}}), "");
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
      err << fill(
          tr("Try '{command} --help'.\n"),
          {{"command", error.helpFor->empty() ? std::string(program)
                                              : std::string(program) + " " + *error.helpFor}});
    return error.status;
  }
}
