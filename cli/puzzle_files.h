// puzzle_files: how the commands read and write files: puzzle files through the engine or the
// window's open, text files, and written files named and replaced as the window's save does.
// Every failure is a CliError that names the file.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "command.h"
#include "window_session.h"

// Reads a puzzle file into the engine and applies its size, as the window's open does, but
// leaves the cells exactly as the file holds them.
void readPuzzleFile(const std::string& path);

// The window's open of the file, which leaves it in Play mode.
void openInWindow(WindowSession& session, const std::string& path);

// The file name as the window's save makes it, refused when it is taken and not to be
// replaced. Asked before the work, so that nothing is done in vain.
std::string outputPath(const std::string& requested, bool force, std::string_view command);

// The engine's game into the file, replacing it only once it is completely written.
void writeGame(const std::string& path, std::ostream& out);

// The whole text of a file, or of standard input for "-".
std::string readText(const std::string& name, std::istream& in);
