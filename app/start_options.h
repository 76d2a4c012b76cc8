// start_options: the program's command line, read before any window exists, so that --help and
// --version work without a display.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "i18n/language.h"
#include "solver/grader.h"

struct StartOptions {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  QString file;  // a puzzle file to open at start; empty for none
  // --new SIZE [--difficulty LEVEL] [--seed S]: a new puzzle at start.
  std::optional<uint8_t> newSize;
  Grade difficulty = Grade::easy;
  std::optional<uint64_t> seed;
  std::optional<std::string> language;  // --lang
  QString message;  // the help, the version, or what is wrong, in the language of the moment
};

// The value of --lang in args when it names a language Kwadrix has, to choose the language
// before anything is worded; readStartOptions reports a wrong one.
std::optional<std::string_view> languageOption(const QStringList& args);

// args with the program's name first, as main receives them.
StartOptions readStartOptions(const QStringList& args);
