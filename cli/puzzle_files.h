// puzzle_files: how the commands read and write puzzles. An operand is a puzzle file, a puzzle
// in the text form or "-" for standard input, told apart by the file's mark; a written file is
// replaced only once it is complete. Every failure is a CliError that names the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "cli/window_session.h"
#include "solver/puzzle_grid.h"
#include "solver/text_form.h"
#include "storage/file_access.h"

// The operand as it is shown: "<stdin>" for "-", a file name quoted as ls quotes it.
std::string displayName(std::string_view operand);

// One operand's puzzle, read and checked but not yet put anywhere.
struct PuzzleInput {
  std::string name;  // for messages, already quoted (displayName)
  bool isGameFile = false;
  std::string bytes;  // a puzzle file's start, as read
  PuzzleGrid grid;    // a text's digits
};

// Reads a puzzle file, a text puzzle, or "-" for either on standard input.
PuzzleInput readPuzzle(const std::string& operand, std::istream& in);

// Into the game: a puzzle file's cells as they are, with their kinds, moves and marks; a
// text's digits as givens. The size is applied as the window's open applies it.
void loadInto(TGame& game, const PuzzleInput& input);

// The window as a successful open leaves it: Play mode on the puzzle.
void playInWindow(WindowSession& session, const PuzzleInput& input);

// The puzzle's givens alone (a file's played and hint cells are the player's, not the puzzle).
PuzzleGrid givensOf(const PuzzleInput& input);

// The file that -o names, refused when it is taken and not to be replaced. Asked before the
// work, so that nothing is done in vain. A name the window's open dialog would not list gets a
// note.
std::string outputPath(const std::string& requested, bool force, std::string_view command, Io& io);

// "wrote 'FILE'", the note of each file written. Scripts read it, so it reads the same in every
// language.
std::string wroteText(const std::string& path);

// The error for a file that is there and is not to be replaced without --force.
std::string existsText(const std::string& path);

// The game into the file, as the window saves it; an existing file only when mayReplace
// (--force, or a name the user was warned about).
void writeGame(const TGame& game, const std::string& path, bool mayReplace, Io& io);

// The bytes into the file, by the one routine that writes every file (file_access.h).
void writeWhole(const std::string& path, std::string_view bytes, const WriteRules& rules);
