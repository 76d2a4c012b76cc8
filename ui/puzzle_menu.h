// puzzle_menu: the window's menus, which the classic window has none of: a menu bar and a
// context menu with the same items (new graded puzzles, open and save as the buttons do them,
// puzzles pasted and copied as text, a solution count, quit, help and about). Its puzzles enter
// as an opened file does; nothing here changes what the board, the controls or the keys do. The
// menus are data here, which each front end shows its own way; their items reach the window
// through the one door (ui/door.h).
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
  NewAgain,  // a new puzzle of the grade asked for last
  Open,      // the open button's routine
  Save,      // the save button's routine
  Paste,
  CopyPuzzle,
  CopyPosition,
  CountSolutions,
  Quit,
  Help,
  About,
};

// The keys a front end gives an item, named by what they mean on its platform (Ctrl+N, Ctrl+O,
// Ctrl+S, Ctrl+V, Ctrl+C, F1 and Ctrl+Q on Linux and Windows).
enum class TMenuShortcut : uint8_t { None, New, Open, Save, Paste, Copy, Help, Quit };

// The menu bar's menus, titled texts::menuGame and texts::menuHelpTitle. The context menu holds
// the same items: the first menu's, a separator, the second's.
enum class TMenu : uint8_t { Game, Help };

struct TMenuEntry {
  TMenuItem item;
  Text text;              // translated when shown
  std::string_view name;  // the object name, as tests and drivers find the item
  TMenuShortcut shortcut;
  TMenu menu;
  bool inNewPuzzleMenu;  // in the submenu titled texts::menuNewPuzzle, which shows where its
                         // first item would
  bool separatorBefore;  // opens a group within its menu
};

// Every item in the order it shows.
inline constexpr TMenuEntry menuEntries[] = {
    {TMenuItem::NewAgain, texts::menuNewAgain, "menuNewAgain", TMenuShortcut::New, TMenu::Game,
     true, false},
    {TMenuItem::NewEasy, texts::menuGrades[0], "menuNewEasy", TMenuShortcut::None, TMenu::Game,
     true, true},
    {TMenuItem::NewMedium, texts::menuGrades[1], "menuNewMedium", TMenuShortcut::None, TMenu::Game,
     true, false},
    {TMenuItem::NewHard, texts::menuGrades[2], "menuNewHard", TMenuShortcut::None, TMenu::Game,
     true, false},
    {TMenuItem::NewExpert, texts::menuGrades[3], "menuNewExpert", TMenuShortcut::None, TMenu::Game,
     true, false},
    {TMenuItem::Open, texts::menuOpen, "menuOpen", TMenuShortcut::Open, TMenu::Game, false, false},
    {TMenuItem::Save, texts::menuSave, "menuSave", TMenuShortcut::Save, TMenu::Game, false, false},
    {TMenuItem::Paste, texts::menuPaste, "menuPaste", TMenuShortcut::Paste, TMenu::Game, false,
     true},
    {TMenuItem::CopyPuzzle, texts::menuCopyPuzzle, "menuCopyPuzzle", TMenuShortcut::Copy,
     TMenu::Game, false, false},
    {TMenuItem::CopyPosition, texts::menuCopyPosition, "menuCopyPosition", TMenuShortcut::None,
     TMenu::Game, false, false},
    {TMenuItem::CountSolutions, texts::menuCount, "menuCount", TMenuShortcut::None, TMenu::Game,
     false, true},
    {TMenuItem::Quit, texts::menuQuit, "menuQuit", TMenuShortcut::Quit, TMenu::Game, false, true},
    {TMenuItem::Help, texts::menuHelp, "menuHelp", TMenuShortcut::Help, TMenu::Help, false, false},
    {TMenuItem::About, texts::menuAbout, "menuAbout", TMenuShortcut::None, TMenu::Help, false,
     false},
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
// The givens of a puzzle as text that Play mode takes; for any other text, nothing, and the
// message line says where it went wrong.
std::optional<PuzzleGrid> playablePuzzleText(TForm1& form, std::string_view text);
// Givens on the board, Play mode, the chain empty; the game counts as kept, as after an open.
void enterGivens(TForm1& form, const PuzzleGrid& givens, std::string_view name,
                 std::string_view message);
// Every item but those of the buttons and the window: Open, Save, Help and Quit.
void doMenuItem(TForm1& form, TMenuItem item);
