// puzzle_menu: the window's context menu, which the classic window has none of: new graded
// puzzles, puzzles pasted and copied as text, a solution count, help and about. Its puzzles
// enter as an opened file does; nothing here changes what the board, the controls or the keys do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "solver/grader.h"
#include "solver/puzzle_grid.h"
#include "ui/Unit1.h"

enum class TMenuItem : uint8_t {
  NewEasy,
  NewMedium,
  NewHard,
  NewExpert,
  Paste,
  CopyPuzzle,
  CopyPosition,
  CountSolutions,
  Help,
  About,
};

// A new puzzle asked for: its size (the list's), grade and seed.
struct TNewPuzzle {
  uint8_t size;
  Grade grade;
  uint64_t seed;
};

// The grade of a "new puzzle" item.
std::optional<Grade> newPuzzleGrade(TMenuItem item);
// The new puzzle that a request at this moment asks for, with a seed from the port.
TNewPuzzle newPuzzleRequest(TForm1& form, Grade grade);
// The puzzle made for the request put on the board, in Play mode as an opened file; or the
// message that none of that grade exists at that size.
void enterNewPuzzle(TForm1& form, const TNewPuzzle& request, const std::optional<PuzzleGrid>& made);
// The name a new puzzle is shown by: size, grade and seed, as kwadrix-cli generate names them.
std::string newPuzzleName(const TNewPuzzle& request);

// A puzzle as text (the form kwadrix-cli reads) put on the board; a text that is not one leaves
// everything as it was and says where it went wrong (false). name is what the caption shows.
bool enterPuzzleText(TForm1& form, std::string_view text, std::string_view name);

// Every item but the new puzzles, which the toolkit may make off its GUI thread.
void chooseMenuItem(TForm1& form, TMenuItem item);
