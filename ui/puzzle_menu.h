// puzzle_menu: the work of the window's menu items, which the classic window has none of (new
// graded puzzles, open and save as the buttons do them, puzzles pasted and copied as text or as a
// link, a solution count, quit, help and about; the items themselves are data in menus.h). Its
// puzzles enter as an opened file does; nothing here changes what the board, the controls or the
// keys do. The items reach the window through the one door (ui/door.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/translate.h"
#include "solver/generator.h"
#include "solver/grader.h"
#include "solver/puzzle_grid.h"
#include "ui/menus.h"
#include "ui/window_texts.h"

class TForm1;

// A new puzzle asked for: its size (the list's), grade and seed.
using TNewPuzzle = MadeName;

// The grade of a "new puzzle" item (NewAgain has none of its own).
std::optional<Grade> newPuzzleGrade(TMenuItem item);
// The name a new puzzle is shown by: size, grade and seed, as kwadrix-cli generate names them.
std::string newPuzzleName(const TNewPuzzle& request);

// ---- The items' work, for the door alone ----

// Makes the puzzle in the background and puts it on the board, in Play mode as an opened file,
// or says that none of that grade exists at that size. A request while one is being made takes
// its place; a game entered meanwhile (opened, pasted, New mode) drops it.
void makeNewPuzzle(TForm1& form, const TNewPuzzle& request);
// A new puzzle of the grade for the list's size, with a seed from the port.
void makeNewPuzzleOfGrade(TForm1& form, Grade grade);
// A puzzle as text (the form kwadrix-cli reads) put on the board; a text that is not one, or
// whose givens break a rule, leaves everything as it was and says where it went wrong (false).
// name is what the caption shows.
bool enterPuzzleText(TForm1& form, std::string_view text, std::string_view name);
// A puzzle as text that replaces the game on the board once a changed game may go (the question
// is asked only for a playable puzzle: a text that is none says why and costs nothing), named
// name.
void enterPuzzleTextAsking(TForm1& form, std::string_view text, std::string_view name);
// The givens of a puzzle as text that Play mode takes; for any other text, nothing, and the
// message line says where it went wrong.
std::optional<PuzzleGrid> playablePuzzleText(TForm1& form, std::string_view text);
// Givens on the board, Play mode, the chain empty; the game counts as kept, as after an open.
void enterGivens(TForm1& form, const PuzzleGrid& givens, std::string_view name,
                 std::string_view message);
// Every item but those of the buttons and the window: Open, Save, Help and Quit.
void doMenuItem(TForm1& form, TMenuItem item);
