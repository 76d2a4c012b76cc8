// start_options: the program's command line, read before any window exists, so that --help and
// --version work without a display.
#pragma once

#include <QString>
#include <QStringList>

struct StartOptions {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  QString file;     // a puzzle file to open at start; empty for none
  QString message;  // the help, the version, or what is wrong
};

// args with the program's name first, as main receives them.
StartOptions readStartOptions(const QStringList& args);
