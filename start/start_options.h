// start_options: the window program's command line, read before any window exists, so that
// --help and --version work without a display. Plain C++, for every front end of the window;
// the toolkit's own options are let through to the toolkit, not read here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "solver/grader.h"

struct StartOptions {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  std::string file;  // a puzzle file to open at start, its bytes as given; empty for none
  // --new SIZE [--difficulty LEVEL] [--seed S]: a new puzzle at start.
  std::optional<uint8_t> newSize;
  Grade difficulty = Grade::easy;
  std::optional<uint64_t> seed;
  std::optional<std::string> language;  // --lang
  std::string message;  // the help, the version, or what is wrong, in the language of the moment
};

// The value of --lang in args when it names a language Kwadrix has, to choose the language
// before anything is worded; readStartOptions reports a wrong one.
std::optional<std::string_view> languageOption(std::span<const std::string> args);

// args with the program's name first, as main receives them.
StartOptions readStartOptions(std::span<const std::string> args);
