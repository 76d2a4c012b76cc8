// kwadrix: the program entry. The command line (window_start), the application, the window Form1
// (whose creation runs FormCreate), a puzzle file named at start, and the message loop until the
// window is closed.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <string>
#include <vector>

#include "app/window_start.h"
#include "frontends/qt/main_window.h"
#include "frontends/qt/qt_language.h"
#include "frontends/qt/qt_widgets.h"
#include "i18n/language.h"

int main(int argc, char** argv) {
  // The words as bytes: a file name is opened exactly as it was given.
  const WindowStart start = readWindowStart(std::vector<std::string>(argv, argv + argc));
  switch (start.options.action) {
    case StartOptions::Action::Help:
    case StartOptions::Action::Version:
      std::fputs(start.options.message.c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : exitUsage;
    case StartOptions::Action::Error:
      std::fprintf(stderr, "kwadrix: %s\n%s\n", start.options.message.c_str(),
                   tryHelpText().c_str());
      return exitUsage;
    case StartOptions::Action::Run: break;
  }
  // The window says "Leesfout" besides, as its open button does.
  if (const std::string problem = unreadableFileText(start); !problem.empty())
    std::fprintf(stderr, "%s\n", problem.c_str());

  QApplication app(argc, argv);
  speakLanguage(currentLanguage());
  QApplication::setApplicationName(QStringLiteral("Kwadrix"));
  QApplication::setDesktopFileName(QStringLiteral("io.github.kwadrix.Kwadrix"));
  QApplication::setWindowIcon(
      QIcon(QPixmap::fromImage(readPicture(QStringLiteral(":/pictures/kwadrix.bmp")))));
  MainWindow form1;
  openFileOfStart(form1.form(), start);
  form1.offerStartInTouchLayout(startsEmpty(start));
  form1.fitToScreen();
  form1.show();
  makePuzzleOfStart(form1.form(), start);
  return QApplication::exec();
}
