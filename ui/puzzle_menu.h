// puzzle_menu: the window's context menu, which the classic window has none of: new graded
// puzzles, puzzles pasted and copied as text, a solution count, help and about. Its puzzles
// enter as an opened file does; nothing here changes what the board, the controls or the keys do.
// The menu is data here, which each front end shows its own way; its items reach the window
// through the one door (window_events.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/translate.h"
#include "solver/generator.h"
#include "solver/grader.h"
#include "solver/puzzle_grid.h"
#include "ui/window_texts.h"

class TForm1;

enum class TMenuItem : uint8_t {
  NewEasy,
  NewMedium,
  NewHard,
  NewExpert,
  NewAgain,  // a new puzzle of the grade asked for last; a shortcut only
  Paste,
  CopyPuzzle,
  CopyPosition,
  CountSolutions,
  Help,
  About,
};

// The keys a front end gives an item, named by what they mean on its platform (Ctrl+N, Ctrl+V
// and Ctrl+C on Linux and Windows).
enum class TMenuShortcut : uint8_t { None, New, Paste, Copy };

// Where an item shows: in the "new puzzle" submenu, in the menu itself (after a separator when
// it opens a group), or nowhere but its shortcut.
enum class TMenuPlace : uint8_t { NewPuzzleMenu, Menu, MenuAfterSeparator, ShortcutOnly };

struct TMenuEntry {
  TMenuItem item;
  Text text;              // translated when shown; empty for a shortcut-only item
  std::string_view name;  // the object name, as tests and drivers find the item
  TMenuShortcut shortcut;
  TMenuPlace place;
};

// Every item in the order it shows; the "new puzzle" submenu is titled texts::menuNewPuzzle.
inline constexpr TMenuEntry menuEntries[] = {
    {TMenuItem::NewEasy, texts::menuGrades[0], "menuNewEasy", TMenuShortcut::None,
     TMenuPlace::NewPuzzleMenu},
    {TMenuItem::NewMedium, texts::menuGrades[1], "menuNewMedium", TMenuShortcut::None,
     TMenuPlace::NewPuzzleMenu},
    {TMenuItem::NewHard, texts::menuGrades[2], "menuNewHard", TMenuShortcut::None,
     TMenuPlace::NewPuzzleMenu},
    {TMenuItem::NewExpert, texts::menuGrades[3], "menuNewExpert", TMenuShortcut::None,
     TMenuPlace::NewPuzzleMenu},
    {TMenuItem::NewAgain, {}, "menuNewAgain", TMenuShortcut::New, TMenuPlace::ShortcutOnly},
    {TMenuItem::Paste, texts::menuPaste, "menuPaste", TMenuShortcut::Paste, TMenuPlace::Menu},
    {TMenuItem::CopyPuzzle, texts::menuCopyPuzzle, "menuCopyPuzzle", TMenuShortcut::Copy,
     TMenuPlace::Menu},
    {TMenuItem::CopyPosition, texts::menuCopyPosition, "menuCopyPosition", TMenuShortcut::None,
     TMenuPlace::Menu},
    {TMenuItem::CountSolutions, texts::menuCount, "menuCount", TMenuShortcut::None,
     TMenuPlace::Menu},
    {TMenuItem::Help, texts::menuHelp, "menuHelp", TMenuShortcut::None,
     TMenuPlace::MenuAfterSeparator},
    {TMenuItem::About, texts::menuAbout, "menuAbout", TMenuShortcut::None, TMenuPlace::Menu},
};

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
// Givens on the board, Play mode, the chain empty; the game counts as kept, as after an open.
void enterGivens(TForm1& form, const PuzzleGrid& givens, std::string_view name,
                 std::string_view message);
// Every item but Help, which is the help button's.
void doMenuItem(TForm1& form, TMenuItem item);
