// menus: the window's menus as data. Every item once, with its text, object name, place and the
// editions that show it; and one walk of them into rows (items, separators, the submenu's begin
// and end) that each front end only renders. A front end invents no item and decides no
// separator. The items' work is puzzle_menu's; their shortcuts are in the key table (keys.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/translate.h"
#include "ui/window_texts.h"

// The editions of the window, as flags: a menu item or a key is for those it names.
using TEditions = uint8_t;
namespace edition {
inline constexpr TEditions qt = 1;       // the desktop window on Qt
inline constexpr TEditions windows = 2;  // the Win32 window
inline constexpr TEditions browser = 4;  // the page in a browser
inline constexpr TEditions every = qt | windows | browser;
}  // namespace edition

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
  CopyLink,  // the address that opens the puzzle's givens, where the edition has one
  CountSolutions,
  Quit,
  Help,
  About,
};

// The menu bar's menus. The context menu holds the same items: the first menu's, a separator,
// the second's.
enum class TMenu : uint8_t { Game, Help };

struct TMenuEntry {
  TMenuItem item;
  Text text;              // translated when shown
  std::string_view name;  // the object name, as tests and drivers find the item
  TMenu menu;
  bool inNewPuzzleMenu;  // in the submenu of new puzzles, which shows where its first item would
  bool separatorBefore;  // opens a group within its menu or submenu
  TEditions editions = edition::every;
};

// Every item in the order it shows.
inline constexpr TMenuEntry menuEntries[] = {
    {TMenuItem::NewAgain, texts::menuNewAgain, "menuNewAgain", TMenu::Game, true, false},
    {TMenuItem::NewEasy, texts::menuGradeItems[0], "menuNewEasy", TMenu::Game, true, true},
    {TMenuItem::NewMedium, texts::menuGradeItems[1], "menuNewMedium", TMenu::Game, true, false},
    {TMenuItem::NewHard, texts::menuGradeItems[2], "menuNewHard", TMenu::Game, true, false},
    {TMenuItem::NewExpert, texts::menuGradeItems[3], "menuNewExpert", TMenu::Game, true, false},
    {TMenuItem::Open, texts::menuOpen, "menuOpen", TMenu::Game, false, false},
    {TMenuItem::Save, texts::menuSave, "menuSave", TMenu::Game, false, false},
    {TMenuItem::Paste, texts::menuPaste, "menuPaste", TMenu::Game, false, true},
    {TMenuItem::CopyPuzzle, texts::menuCopyPuzzle, "menuCopyPuzzle", TMenu::Game, false, false},
    {TMenuItem::CopyPosition, texts::menuCopyPosition, "menuCopyPosition", TMenu::Game, false,
     false},
    // Only a page has an address to share.
    {TMenuItem::CopyLink, texts::menuCopyLink, "menuCopyLink", TMenu::Game, false, false,
     edition::browser},
    {TMenuItem::CountSolutions, texts::menuCount, "menuCount", TMenu::Game, false, true},
    // A tab closes with the browser.
    {TMenuItem::Quit, texts::menuQuit, "menuQuit", TMenu::Game, false, true,
     edition::qt | edition::windows},
    {TMenuItem::Help, texts::menuHelp, "menuHelp", TMenu::Help, false, false},
    {TMenuItem::About, texts::menuAbout, "menuAbout", TMenu::Help, false, false},
};

// A menu of the bar: its title ("&" marks the key that opens it with Alt) and object name.
struct TMenuTitle {
  TMenu menu;
  Text title;
  std::string_view name;
};
inline constexpr TMenuTitle menuBar[] = {{TMenu::Game, texts::menuGame, "gameMenu"},
                                         {TMenu::Help, texts::menuHelpTitle, "helpMenu"}};
// The submenu of new puzzles.
inline constexpr std::string_view newPuzzleMenuName = "newPuzzleMenu";
// The context menu's object name.
inline constexpr std::string_view contextMenuName = "puzzleMenu";

// Beside the items, the touch layout's sheet holds the controls that layout leaves out: a button
// (its click through the door), a row of the size list, and, in the browser, the page's language.
enum class TMenuRowKind : uint8_t {
  Item,
  Separator,
  SubmenuBegin,
  SubmenuEnd,
  Control,
  SizeRow,
  Language
};

// One row of a menu as a front end renders it.
struct TMenuRow {
  TMenuRowKind kind;
  const TMenuEntry* entry = nullptr;  // the item of an Item row
  Text text = {};                     // the item's text, or the submenu's title
  std::string_view name = {};         // the item's or the submenu's object name
  std::string_view keys = {};         // the item's shortcut as its menu shows it; empty: none
  int sizeRow = -1;                   // a SizeRow's row of the size list
};

// The rows of one menu of the bar in an edition: only the items it shows, a separator only
// between rows, a submenu's items between its begin and end rows.
std::vector<TMenuRow> menuRows(TMenu menu, TEditions shownIn);
// The context menu's rows: every menu of the bar in turn, a separator between them.
std::vector<TMenuRow> contextMenuRows(TEditions shownIn);
// The touch layout's menu sheet: the context menu's rows without shortcuts (a finger has no
// keys), and after the file items the size list as a submenu and the buttons "clear" and "org",
// after the help the logo's page; in the browser last the page's language (Control rows are
// named by their layout names).
std::vector<TMenuRow> sheetRows(TEditions shownIn);
inline constexpr std::string_view sizeMenuName = "sizeMenu";
// The entry of an item.
const TMenuEntry& menuEntry(TMenuItem item);
// A menu's text without the mark of its access key, for a place that shows none (a box's title,
// the page's menus).
std::string withoutAccessKey(std::string_view text);
