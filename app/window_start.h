// window_start: the start of a window program, the steps that the desktop's and Windows' programs
// take alike: the language chosen from the command line before anything is worded, the options
// read, a puzzle file named on it read at once (before a toolkit sets the locale, so that the
// system's reason is worded in the chosen language); then, once the window is made, the file
// opened as its "open" button opens one, and once it shows, a new puzzle made that was asked for.
// How the program tells the user (a console, a message box) and how it shows its window are its
// own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "start/start_options.h"
#include "storage/io_unit.h"
#include "ui/Unit1.h"

// The status of a program that refuses its command line.
inline constexpr int exitUsage = 2;

struct WindowStart {
  StartOptions options;             // Run, or what to tell instead (help, version, an error)
  std::optional<TChosenFile> file;  // the file named, as read; readable tells whether it was
};

// args with the program's name first. The language is in use when it returns.
WindowStart readWindowStart(const std::vector<std::string>& args);
// What a refused command line is told after its error: the way to the help.
std::string tryHelpText();
// "kwadrix: FILE: REASON" for a file named that could not be read; empty otherwise.
std::string unreadableFileText(const WindowStart& start);
// The window made: the file named opened in it.
void openFileOfStart(TForm1& form, const WindowStart& start);
// Whether the window starts with nothing to show: no file named and no new puzzle asked for (a
// touch layout then offers a puzzle at a tap).
bool startsEmpty(const WindowStart& start);
// The window shown: the new puzzle asked for made, with the seed asked for or else one of the
// port's.
void makePuzzleOfStart(TForm1& form, const WindowStart& start);
