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
    "  FILE           a puzzle file (BIN_...) to open at start\n"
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

}  // namespace

StartOptions readStartOptions(const QStringList& args) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOption(help);
  parser.addOption(version);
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
  return result;
}
