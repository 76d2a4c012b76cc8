// start_options: our options, with Qt's own window-system options accepted and left to the
// toolkit, which reads them from the same command line; the Windows window has no Qt, and so
// takes them for the unknown options they are there.
//
// The rules are those the program has always followed: an option is "--name" or "-name", its
// value "=value" or the next word (whatever that word is); "--" makes every later word a file;
// "-" alone is a file; an option given twice keeps its last value.
#include "start/start_options.h"

#include <array>
#include <charconv>
#include <span>
#include <vector>

#include "config/build_info.h"
#include "i18n/language.h"
#include "i18n/name_quoting.h"
#include "i18n/translate.h"
#include "i18n/utf8.h"

namespace {

enum class Option : uint8_t { help, version, newPuzzle, difficulty, seed, language, toolkit };
constexpr std::size_t optionCount = static_cast<std::size_t>(Option::toolkit) + 1;

struct OptionName {
  std::string_view name;
  Option option;
  bool takesValue;
};

// Every name an option of ours is known by.
constexpr std::array optionNames = {
    OptionName{"h", Option::help, false},       OptionName{"help", Option::help, false},
    OptionName{"v", Option::version, false},    OptionName{"version", Option::version, false},
    OptionName{"new", Option::newPuzzle, true}, OptionName{"difficulty", Option::difficulty, true},
    OptionName{"seed", Option::seed, true},     OptionName{"lang", Option::language, true},
};

#ifdef _WIN32
constexpr std::array<OptionName, 0> toolkitOptionNames = {};
#else
// Qt's options are the ones QApplication takes from the command line: listed so that they are
// not refused here, and left out of our help.
constexpr std::array toolkitOptionNames = {
    OptionName{"platform", Option::toolkit, true},
    OptionName{"platformpluginpath", Option::toolkit, true},
    OptionName{"platformtheme", Option::toolkit, true},
    OptionName{"plugin", Option::toolkit, true},
    OptionName{"display", Option::toolkit, true},
    OptionName{"style", Option::toolkit, true},
    OptionName{"stylesheet", Option::toolkit, true},
    OptionName{"qwindowgeometry", Option::toolkit, true},
    OptionName{"qwindowtitle", Option::toolkit, true},
    OptionName{"qwindowicon", Option::toolkit, true},
    OptionName{"session", Option::toolkit, true},
    OptionName{"geometry", Option::toolkit, true},
    OptionName{"reverse", Option::toolkit, false},
    OptionName{"widgetcount", Option::toolkit, false},
    OptionName{"nograb", Option::toolkit, false},
    OptionName{"dograb", Option::toolkit, false},
};
#endif

constexpr Text helpText =
    N_("Usage: kwadrix [FILE]\n"
       "Enter and solve binary puzzles, with hints that say why.\n"
       "\n"
       "  FILE           a puzzle file (BIN_... or a text puzzle) to open at start\n"
       "  --new SIZE     start with a new puzzle of that size (4, 6, 8, 10, 12 or 14)\n"
       "  --difficulty LEVEL  its grade: easy, medium, hard or expert (default easy)\n"
       "  --seed S       the new puzzle's seed, to make the same one again\n"
       "  --lang LANG    the language: {languages} (default: from the environment)\n"
       "  -h, --help     show this help and exit\n"
       "  -v, --version  show the version and exit\n");
#ifndef _WIN32
constexpr Text toolkitHelpText =
    N_("Qt's own options (-platform, -style, ...) are passed on to Qt.\n");
#endif

// The words of a command line sorted out: each option's last value ("" for a flag), the files,
// and what was wrong.
struct Words {
  std::array<std::optional<std::string>, optionCount> values;
  std::vector<std::string> files;
  std::optional<std::string> unknown;  // the first option name we do not know
  bool wrong = false;                  // an unknown option, or a value missing or unwanted

  const std::optional<std::string>& operator[](Option option) const {
    return values[static_cast<std::size_t>(option)];
  }
};

const OptionName* optionNamed(std::string_view name) {
  for (const std::span<const OptionName> names :
       {std::span<const OptionName>(optionNames), std::span<const OptionName>(toolkitOptionNames)})
    for (const OptionName& known : names)
      if (known.name == name) return &known;
  return nullptr;
}

// A leading byte order mark is no part of a word, as the words have always been read; only a
// file's name keeps every byte it was given with.
std::string_view withoutByteOrderMark(std::string_view word) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (word.starts_with(byteOrderMark)) word.remove_prefix(byteOrderMark.size());
  return word;
}

Words sortWords(std::span<const std::string> args) {
  Words words;
  bool filesOnly = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view word = withoutByteOrderMark(args[i]);
    if (filesOnly || word.size() < 2 || word[0] != '-') {
      words.files.push_back(args[i]);
      continue;
    }
    if (word == "--") {
      filesOnly = true;
      continue;
    }
    const std::size_t start = word[1] == '-' ? 2 : 1;
    const std::size_t assign = word.find('=');
    const std::string_view name =
        word.substr(start, assign == std::string::npos ? std::string::npos : assign - start);
    const OptionName* known = optionNamed(name);
    if (known == nullptr) {
      if (!words.unknown) words.unknown = std::string(name);
      words.wrong = true;
      continue;
    }
    std::optional<std::string>& value = words.values[static_cast<std::size_t>(known->option)];
    if (!known->takesValue) {
      value = std::string();
      if (assign != std::string::npos) words.wrong = true;  // "--help=x"
    } else if (assign != std::string::npos) {
      value = std::string(word.substr(assign + 1));
    } else if (i + 1 < args.size()) {
      value = std::string(withoutByteOrderMark(args[++i]));
    } else {
      words.wrong = true;  // the last word, and no value after it
    }
  }
  return words;
}

// A word as it was always read for messages: bytes that are no UTF-8 become U+FFFD, one each.
std::string readAsUtf8(std::string_view word) {
  std::string out;
  for (std::size_t at = 0; at < word.size();) {
    const Utf8Character ch = utf8At(word, at);
    out += ch.valid ? word.substr(at, ch.length) : "\xEF\xBF\xBD";
    at += ch.length;
  }
  return out;
}

// A message with the one value the user gave in its place, quoted as kwadrix-cli quotes what it
// repeats, so that an escape sequence or a newline typed reaches the terminal only as text.
std::string withValue(std::string_view text, std::string_view value) {
  return fill(text, {{"value", shellQuoted(readAsUtf8(value))}});
}

std::string languageList() {
  std::string names;
  for (const std::string& language : knownLanguages())
    names += (names.empty() ? "" : ", ") + language;
  return names;
}

// A whole number as the program has always taken one: ASCII blanks around it allowed, a "+"
// allowed, decimal digits only, no more than T holds.
template <typename T>
std::optional<T> wholeNumber(std::string_view word) {
  constexpr std::string_view blanks = " \t\n\v\f\r";
  const std::size_t first = word.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  word = word.substr(first, word.find_last_not_of(blanks) - first + 1);
  if (word.starts_with('+')) word.remove_prefix(1);
  if (word.empty() || word[0] < '0' || word[0] > '9') return std::nullopt;  // from_chars takes '-'
  T number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return number;
}

// --new, --difficulty and --seed into result; false with result.message when one is wrong.
bool readNewPuzzle(const Words& words, StartOptions& result) {
  const std::optional<std::string>& size = words[Option::newPuzzle];
  const std::optional<std::string>& difficulty = words[Option::difficulty];
  const std::optional<std::string>& seed = words[Option::seed];
  if (!size && (difficulty || seed)) {
    result.message = tr("--difficulty and --seed go with --new");
    return false;
  }
  if (!size) return true;
  const std::optional<unsigned> number = wholeNumber<unsigned>(*size);
  if (!number || *number > maxGameSize || !isGameSize(static_cast<uint8_t>(*number))) {
    result.message = withValue(tr("--new takes 4, 6, 8, 10, 12 or 14, not {value}"), *size);
    return false;
  }
  result.newSize = static_cast<uint8_t>(*number);
  if (difficulty) {
    const std::optional<Grade> grade = gradeNamed(*difficulty);
    if (!grade || *grade == Grade::extreme) {
      result.message =
          withValue(tr("--difficulty is easy, medium, hard or expert, not {value}"), *difficulty);
      return false;
    }
    result.difficulty = *grade;
  }
  if (seed) {
    result.seed = wholeNumber<uint64_t>(*seed);
    if (!result.seed) {
      result.message = withValue(tr("--seed takes a whole number, not {value}"), *seed);
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::string_view> languageOption(std::span<const std::string> args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view word = withoutByteOrderMark(args[i]);
    if (word == "--") break;
    std::string_view value;
    if (word.starts_with("--lang="))
      value = word.substr(7);
    else if (word == "--lang" && i + 1 < args.size())
      value = withoutByteOrderMark(args[i + 1]);
    else
      continue;
    for (const std::string& known : knownLanguages())
      if (value == known) return known;
    return std::nullopt;
  }
  return std::nullopt;
}

StartOptions readStartOptions(std::span<const std::string> args) {
  const Words words = sortWords(args);
  StartOptions result;
  if (words.wrong) {
    result.action = StartOptions::Action::Error;
    // A value given to a flag is refused with the words of a missing one, naming the last word.
    result.message = words.unknown ? withValue(tr("Unknown option '{value}'."), *words.unknown)
                                   : withValue(tr("Missing value after '{value}'."),
                                               withoutByteOrderMark(args.back()));
    return result;
  }
  if (const std::optional<std::string>& language = words[Option::language]) {
    if (!isKnownLanguage(*language)) {
      result.action = StartOptions::Action::Error;
      result.message =
          fill(tr("--lang is one of {languages}, not {value}"),
               {{"languages", languageList()}, {"value", shellQuoted(readAsUtf8(*language))}});
      return result;
    }
    result.language = *language;
  }
  if (words[Option::help]) {
    result.action = StartOptions::Action::Help;
    result.message = fill(helpText, {{"languages", languageList()}});
#ifndef _WIN32
    result.message.append("\n").append(toolkitHelpText);
#endif
    return result;
  }
  if (words[Option::version]) {
    result.action = StartOptions::Action::Version;
    result.message = "kwadrix " + programVersion() + "\n";
    return result;
  }
  if (words.files.size() > 1) {
    result.action = StartOptions::Action::Error;
    result.message = withValue(tr("Only one puzzle file can be opened: {value}"),
                               withoutByteOrderMark(words.files[1]));
    return result;
  }
  // An empty word names no file, nor one with nothing but a byte order mark.
  if (!words.files.empty() && !withoutByteOrderMark(words.files[0]).empty())
    result.file = words.files[0];
  if (!readNewPuzzle(words, result)) {
    result.action = StartOptions::Action::Error;
    return result;
  }
  if (result.newSize && !result.file.empty()) {
    result.action = StartOptions::Action::Error;
    result.message = tr("--new and a file cannot go together");
  }
  return result;
}
