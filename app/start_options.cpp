// start_options: our options, with Qt's own window-system options let through to QApplication.
#include "start_options.h"

#include <QCommandLineParser>
#include <array>

#ifndef KWADRIX_VERSION
#error "the build sets KWADRIX_VERSION"
#endif

namespace {

// Qt's options that QApplication takes from the command line; listed so that they are not
// refused here, and hidden from our help.
constexpr std::array qtValueOptions = {
    "platform",   "platformpluginpath", "platformtheme", "plugin",      "display", "style",
    "stylesheet", "qwindowgeometry",    "qwindowtitle",  "qwindowicon", "session", "geometry"};
constexpr std::array qtFlagOptions = {"reverse", "widgetcount", "nograb", "dograb"};

constexpr const char* helpText =
    "Usage: kwadrix [FILE]\n"
    "Enter and solve binary puzzles, with hints that say why.\n"
    "\n"
    "  FILE           a puzzle file (BIN_... or a text puzzle) to open at start\n"
    "  --new SIZE     start with a new puzzle of that size (4, 6, 8, 10, 12 or 14)\n"
    "  --difficulty LEVEL  its grade: easy, medium, hard or expert (default easy)\n"
    "  --seed S       the new puzzle's seed, to make the same one again\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are passed on to Qt.\n";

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
  if (!asked && (parser.isSet(difficulty) || parser.isSet(seed))) {
    result.message = QStringLiteral("--difficulty and --seed go with --new");
    return false;
  }
  if (!asked) return true;
  bool ok = false;
  const uint size = parser.value(newPuzzle).toUInt(&ok);
  if (!ok || size > maxGameSize || !isGameSize(static_cast<uint8_t>(size))) {
    result.message =
        QStringLiteral("--new takes 4, 6, 8, 10, 12 or 14, not ") + parser.value(newPuzzle);
    return false;
  }
  result.newSize = static_cast<uint8_t>(size);
  if (parser.isSet(difficulty)) {
    const std::optional<Grade> grade = gradeNamed(parser.value(difficulty).toStdString());
    if (!grade || *grade == Grade::extreme) {
      result.message = QStringLiteral("--difficulty is easy, medium, hard or expert, not ") +
                       parser.value(difficulty);
      return false;
    }
    result.difficulty = *grade;
  }
  if (parser.isSet(seed)) {
    result.seed = parser.value(seed).toULongLong(&ok);
    if (!ok) {
      result.message = QStringLiteral("--seed takes a whole number, not ") + parser.value(seed);
      return false;
    }
  }
  return true;
}

}  // namespace

StartOptions readStartOptions(const QStringList& args) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption newPuzzle(QStringLiteral("new"), QString(), QStringLiteral("SIZE"));
  const QCommandLineOption difficulty(QStringLiteral("difficulty"), QString(),
                                      QStringLiteral("LEVEL"));
  const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("S"));
  for (const QCommandLineOption& option : {help, version, newPuzzle, difficulty, seed})
    parser.addOption(option);
  for (const char* name : qtValueOptions) addHidden(parser, name, true);
  for (const char* name : qtFlagOptions) addHidden(parser, name, false);

  StartOptions result;
  if (!parser.parse(args)) {
    result.action = StartOptions::Action::Error;
    result.message = parser.errorText();
    return result;
  }
  if (parser.isSet(help)) {
    result.action = StartOptions::Action::Help;
    result.message = QString::fromLatin1(helpText);
    return result;
  }
  if (parser.isSet(version)) {
    result.action = StartOptions::Action::Version;
    result.message = QStringLiteral("kwadrix ") + QStringLiteral(KWADRIX_VERSION) + u'\n';
    return result;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    result.action = StartOptions::Action::Error;
    result.message = QStringLiteral("Only one puzzle file can be opened: ") + files.at(1);
    return result;
  }
  result.file = files.value(0);
  if (!readNewPuzzle(parser, newPuzzle, difficulty, seed, result)) {
    result.action = StartOptions::Action::Error;
    return result;
  }
  if (result.newSize && !result.file.isEmpty()) {
    result.action = StartOptions::Action::Error;
    result.message = QStringLiteral("--new and a file cannot go together");
  }
  return result;
}
