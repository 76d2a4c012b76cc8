// kwadrix: the program entry. The command line, the application, the window Form1 (whose
// creation runs FormCreate), a puzzle file named at start, and the message loop until the window
// is closed.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "frontends/qt/main_window.h"
#include "frontends/qt/qt_language.h"
#include "frontends/qt/qt_widgets.h"
#include "i18n/language.h"
#include "i18n/name_quoting.h"
#include "i18n/translate.h"
#include "start/start_options.h"
#include "storage/io_unit.h"
#include "ui/door.h"

namespace {

constexpr int exitUsage = 2;

}  // namespace

int main(int argc, char** argv) {
  // The words as bytes: a file name is opened exactly as it was given.
  const std::vector<std::string> args(argv, argv + argc);
  // The language first, so that the help and the errors below are worded in it.
  const std::string language = chooseLanguage(languageOption(args));
  useLanguage(language);
  const StartOptions options = readStartOptions(args);
  switch (options.action) {
    case StartOptions::Action::Help:
    case StartOptions::Action::Version:
      std::fputs(options.message.c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : exitUsage;
    case StartOptions::Action::Error:
      std::fprintf(stderr, "kwadrix: %s\n%s\n", options.message.c_str(),
                   std::string(tr("Try 'kwadrix --help'.")).c_str());
      return exitUsage;
    case StartOptions::Action::Run: break;
  }
  // Read before Qt sets the locale, so that the system's reason comes in the chosen language;
  // the window says "Leesfout" besides, as its open button does.
  std::optional<TChosenFile> startFile;
  if (!options.file.empty()) {
    startFile = readChosenFile(options.file);
    if (!startFile->readable)
      std::fprintf(stderr, "kwadrix: %s: %s\n", shellQuoted(options.file).c_str(),
                   fileErrorText(startFile->error).c_str());
  }

  QApplication app(argc, argv);
  speakLanguage(language);
  QApplication::setApplicationName(QStringLiteral("Kwadrix"));
  QApplication::setDesktopFileName(QStringLiteral("io.github.kwadrix.Kwadrix"));
  QApplication::setWindowIcon(
      QIcon(QPixmap::fromImage(readPicture(QStringLiteral(":/pictures/kwadrix.bmp")))));
  MainWindow form1;
  if (startFile) openFileAtStart(form1.form(), *startFile);
  form1.fitToScreen();
  form1.show();
  if (options.newSize)
    newPuzzleAtStart(form1.form(), {*options.newSize, options.difficulty,
                                    options.seed ? *options.seed : form1.randomSeed()});
  return QApplication::exec();
}
