// start_options: our options, with Qt's own window-system options let through to QApplication.
#include "app/start_options.h"

#include <QCommandLineParser>
#include <array>

#include "config/build_info.h"
#include "i18n/name_quoting.h"
#include "i18n/translate.h"

namespace {

// Qt's options that QApplication takes from the command line; listed so that they are not
// refused here, and hidden from our help.
constexpr std::array qtValueOptions = {
    "platform",   "platformpluginpath", "platformtheme", "plugin",      "display", "style",
    "stylesheet", "qwindowgeometry",    "qwindowtitle",  "qwindowicon", "session", "geometry"};
// These are registered without a value, so the word after one of them is still parsed on its own,
// as a file name for instance.
constexpr std::array qtFlagOptions = {"reverse", "widgetcount", "nograb", "dograb"};

// The {languages} place stays open in this constant and is filled in when the help is asked for.
// The layout is part of the text, since nothing here rewraps it.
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
       "  -v, --version  show the version and exit\n"
       "\n"
       "Qt's own options (-platform, -style, ...) are passed on to Qt.\n");

// For messages with no value in them; those that repeat what the user typed go through qfill,
// which quotes it.
QString qtr(const char* msgid) { return QString::fromUtf8(tr(msgid)); }

// A message with the one value the user gave in its place, quoted as kwadrix-cli quotes what it
// repeats, so that an escape sequence or a newline typed reaches the terminal only as text.
QString qfill(std::string_view text, const QString& value) {
  return QString::fromStdString(fill(text, {{"value", shellQuoted(value.toStdString())}}));
}

// Shared by the help and the error about --lang, so that both name the same languages in the same
// order.
QString languageList() {
  QStringList names;
  for (const std::string& language : knownLanguages()) names << QString::fromStdString(language);
  return names.join(QStringLiteral(", "));
}

// The value name is what makes QCommandLineOption take a value; its text is not shown. Without it,
// "-platform offscreen" would leave "offscreen" as a positional argument, and it would be opened
// as a puzzle file.
void addHidden(QCommandLineParser& parser, const char* name, bool takesValue) {
  QCommandLineOption option(QString::fromLatin1(name));
  if (takesValue) option.setValueName(QStringLiteral("value"));
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(option);
}

// --new, --difficulty and --seed into result; false with result.message when one is wrong.
bool readNewPuzzle(const QCommandLineParser& parser, const QCommandLineOption& newPuzzle,
                   const QCommandLineOption& difficulty, const QCommandLineOption& seed,
                   StartOptions& result) {
  const bool asked = parser.isSet(newPuzzle);
  // Refused rather than ignored: without --new there is no puzzle for a grade or a seed to apply
  // to.
  if (!asked && (parser.isSet(difficulty) || parser.isSet(seed))) {
    result.message = qtr("--difficulty and --seed go with --new");
    return false;
  }
  if (!asked) return true;
  bool ok = false;
  const uint size = parser.value(newPuzzle).toUInt(&ok);
  // The upper bound is tested before the cast, because narrowing to uint8_t wraps: 260 would
  // become 4 and pass as a game size. Text that is no number, or a negative one, already fails in
  // toUInt.
  if (!ok || size > maxGameSize || !isGameSize(static_cast<uint8_t>(size))) {
    result.message =
        qfill(tr("--new takes 4, 6, 8, 10, 12 or 14, not {value}"), parser.value(newPuzzle));
    return false;
  }
  // From here on result may be partly filled in when false is returned. The caller then sets the
  // action to Error, so the action has to be looked at before newSize, difficulty or seed.
  result.newSize = static_cast<uint8_t>(size);
  if (parser.isSet(difficulty)) {
    const std::optional<Grade> grade = gradeNamed(parser.value(difficulty).toStdString());
    // Extreme is a grade of its own but not one that can be asked for here, so it gets the same
    // message as an unknown name.
    if (!grade || *grade == Grade::extreme) {
      result.message = qfill(tr("--difficulty is easy, medium, hard or expert, not {value}"),
                             parser.value(difficulty));
      return false;
    }
    result.difficulty = *grade;
  }
  if (parser.isSet(seed)) {
    // On failure toULongLong gives 0 and clears ok, so negative numbers and those past 64 bits are
    // refused as well. Without --seed the field stays empty, which differs from a seed of 0.
    result.seed = parser.value(seed).toULongLong(&ok);
    if (!ok) {
      result.message = qfill(tr("--seed takes a whole number, not {value}"), parser.value(seed));
      return false;
    }
  }
  return true;
}

// Qt words its parser's errors in English before any translation can be loaded; ours are
// worded in the chosen language.
QString parseError(const QCommandLineParser& parser, const QStringList& args) {
  // Asked first, because parse() fails for more than one reason and only this list tells them
  // apart. With several unknown options just the first is named.
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) return qfill(tr("Unknown option '{value}'."), unknown.first());
  // The other error is an option at the end that needs a value.
  return qfill(tr("Missing value after '{value}'."), args.last());
}

}  // namespace

// A plain scan without the parser, since this answer is needed before any error can be worded. It
// starts at 1 to pass over the program's name, and nullopt stands both for no --lang and for a
// language that is not known.
std::optional<std::string_view> languageOption(const QStringList& args) {
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& word = args.at(i);
    // After "--" the words are file names, even one that looks like --lang.
    if (word == QStringLiteral("--")) break;
    QString value;
    if (word.startsWith(QStringLiteral("--lang=")))
      value = word.mid(7);
    else if (word == QStringLiteral("--lang") && i + 1 < args.size())
      value = args.at(i + 1);
    else
      continue;
    // The view returned is of the list's string, not of value, which ends with this function; the
    // list must therefore outlive the caller's use of the view.
    for (const std::string& known : knownLanguages())
      if (value == QString::fromStdString(known)) return known;
    return std::nullopt;
  }
  return std::nullopt;
}

// The checks run in a fixed order and the first that applies decides: parse errors, --lang, help,
// version, files, then the new puzzle. So "--help a b" shows the help in spite of two files, while
// "--lang xx --help" is an error.
StartOptions readStartOptions(const QStringList& args) {
  QCommandLineParser parser;
  // Qt's own options are written with one dash. By default the parser would take "-platform" as
  // the short options p, l, a and so on; this mode reads it as --platform. Single letters such as
  // -h still work.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  // The empty descriptions do no harm, as the help shown is helpText and not the parser's. The
  // third argument, the value name, makes the option take a value.
  const QCommandLineOption newPuzzle(QStringLiteral("new"), QString(), QStringLiteral("SIZE"));
  const QCommandLineOption difficulty(QStringLiteral("difficulty"), QString(),
                                      QStringLiteral("LEVEL"));
  const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("S"));
  const QCommandLineOption language(QStringLiteral("lang"), QString(), QStringLiteral("LANG"));
  for (const QCommandLineOption& option : {help, version, newPuzzle, difficulty, seed, language})
    parser.addOption(option);
  for (const char* name : qtValueOptions) addHidden(parser, name, true);
  for (const char* name : qtFlagOptions) addHidden(parser, name, false);

  StartOptions result;
  // parse() only reports failure, where process() would print its own message and end the program.
  // It skips the first word of args, so the program's name has to be there.
  if (!parser.parse(args)) {
    result.action = StartOptions::Action::Error;
    result.message = parseError(parser, args);
    return result;
  }
  if (parser.isSet(language)) {
    const std::string name = parser.value(language).toStdString();
    if (!isKnownLanguage(name)) {
      result.action = StartOptions::Action::Error;
      result.message = QString::fromStdString(
          fill(tr("--lang is one of {languages}, not {value}"),
               {{"languages", languageList().toStdString()}, {"value", shellQuoted(name)}}));
      return result;
    }
    result.language = name;
  }
  if (parser.isSet(help)) {
    result.action = StartOptions::Action::Help;
    result.message =
        QString::fromStdString(fill(helpText, {{"languages", languageList().toStdString()}}));
    return result;
  }
  if (parser.isSet(version)) {
    result.action = StartOptions::Action::Version;
    result.message = QString::fromStdString("kwadrix " + programVersion() + "\n");
    return result;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    result.action = StartOptions::Action::Error;
    // The second file is the one named, being the first too many.
    result.message = qfill(tr("Only one puzzle file can be opened: {value}"), files.at(1));
    return result;
  }
  // value(0) gives an empty string when there are no files, where at(0) would be out of range; an
  // empty file means none to open.
  result.file = files.value(0);
  if (!readNewPuzzle(parser, newPuzzle, difficulty, seed, result)) {
    result.action = StartOptions::Action::Error;
    return result;
  }
  // Tested last, once both are known. An empty word given as the file counts as no file, so it
  // does not clash with --new.
  if (result.newSize && !result.file.isEmpty()) {
    result.action = StartOptions::Action::Error;
    result.message = qtr("--new and a file cannot go together");
  }
  return result;
}
