// keys: every key the window knows, in one table: the window's own keys, the menus' shortcuts,
// and the keys an edition keeps from its toolkit, each with what it means, the text a menu
// shows for it and the codes a front end maps from. Windows' virtual-key codes are the port's
// common tongue (browsers give the same numbers as keyCode); Qt reads the key's text; a driver
// that types into a browser sends the key's DOM name. A front end derives its map from here and
// hands the meaning to the door (door.h); nothing else names a key code.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/menus.h"

// What a key does.
enum class TKey : uint8_t {
  None,       // nothing, but the edition keeps the key from its toolkit (a browser would scroll)
  Undo,       // undoMove, in Play mode
  Hint,       // hintStep, in Play mode
  StopHints,  // stopHints, in either mode
  MenuItem,   // the row's menu item
  // The focus to the next or the previous control, for a front end that shows one (the Windows
  // window); the window's logic has no focus of its own.
  NextControl,
  PreviousControl,
};

// Modifier keys, as flags.
using TKeyModifiers = uint8_t;
namespace modifier {
inline constexpr TKeyModifiers none = 0, shift = 1, ctrl = 2, alt = 4;
}

struct TKeyRow {
  std::string_view name;  // the scenario scripts' word for a key without modifiers
  // The key as a menu shows it ("Ctrl+N"), written as Qt's portable text reads it.
  std::string_view keys;
  uint16_t windowsCode;  // Windows' virtual-key code
  // What the key needs held with it: a shortcut exactly its own, and so does any key given some;
  // the window's own keys given none take any.
  TKeyModifiers modifiers;
  std::string_view domKey;  // KeyboardEvent.key, as a browser names the key
  TKey meaning;
  TMenuItem item = TMenuItem::Help;  // with TKey::MenuItem
  TEditions editions = edition::every;
};

// clang-format off
inline constexpr TKeyRow keyTable[] = {
    // The window's own keys: the key alone counts, whatever modifiers are held with it.
    {"backspace", "Backspace", 8, modifier::none, "Backspace", TKey::Undo},
    {"enter", "Return", 13, modifier::none, "Enter", TKey::Hint},
    {"keypadenter", "Enter", 13, modifier::none, "Enter", TKey::Hint},  // Qt tells it apart
    {"escape", "Esc", 27, modifier::none, "Escape", TKey::StopHints},
    {"space", "Space", 32, modifier::none, " ", TKey::Hint},
    // The menus' shortcuts: their modifiers exactly. An item's first row is the one its menu shows.
    {"", "Ctrl+N", 'N', modifier::ctrl, "n", TKey::MenuItem, TMenuItem::NewAgain},
    {"", "Ctrl+O", 'O', modifier::ctrl, "o", TKey::MenuItem, TMenuItem::Open},
    {"", "Ctrl+S", 'S', modifier::ctrl, "s", TKey::MenuItem, TMenuItem::Save},
    {"", "Ctrl+V", 'V', modifier::ctrl, "v", TKey::MenuItem, TMenuItem::Paste},
    {"", "Ctrl+C", 'C', modifier::ctrl, "c", TKey::MenuItem, TMenuItem::CopyPuzzle},
    // The desktop's other bindings for paste and copy, as its platform has them.
    {"", "Shift+Ins", 45, modifier::shift, "Insert", TKey::MenuItem, TMenuItem::Paste, edition::qt},
    {"", "Ctrl+Ins", 45, modifier::ctrl, "Insert", TKey::MenuItem, TMenuItem::CopyPuzzle, edition::qt},
    {"f1", "F1", 112, modifier::none, "F1", TKey::MenuItem, TMenuItem::Help},
    {"", "Ctrl+Q", 'Q', modifier::ctrl, "q", TKey::MenuItem, TMenuItem::Quit},
    // Undo as every program has it, beside the window's own Backspace.
    {"", "Ctrl+Z", 'Z', modifier::ctrl, "z", TKey::Undo},
    // Windows' way over the controls, which its window shows with a focus of its own.
    {"", "Tab", 9, modifier::none, "Tab", TKey::NextControl, TMenuItem::Help, edition::windows},
    {"", "Shift+Tab", 9, modifier::shift, "Tab", TKey::PreviousControl, TMenuItem::Help,
     edition::windows},
    // Keys a browser acts on (focus, scrolling, going back): the page keeps them for the window,
    // as the desktop's window takes every key.
    {"tab", "Tab", 9, modifier::none, "Tab", TKey::None, TMenuItem::Help, edition::browser},
    {"pageup", "PgUp", 33, modifier::none, "PageUp", TKey::None, TMenuItem::Help, edition::browser},
    {"pagedown", "PgDown", 34, modifier::none, "PageDown", TKey::None, TMenuItem::Help, edition::browser},
    {"end", "End", 35, modifier::none, "End", TKey::None, TMenuItem::Help, edition::browser},
    {"home", "Home", 36, modifier::none, "Home", TKey::None, TMenuItem::Help, edition::browser},
    {"left", "Left", 37, modifier::none, "ArrowLeft", TKey::None, TMenuItem::Help, edition::browser},
    {"up", "Up", 38, modifier::none, "ArrowUp", TKey::None, TMenuItem::Help, edition::browser},
    {"right", "Right", 39, modifier::none, "ArrowRight", TKey::None, TMenuItem::Help, edition::browser},
    {"down", "Down", 40, modifier::none, "ArrowDown", TKey::None, TMenuItem::Help, edition::browser},
};
// clang-format on

// The row of a key pressed in an edition with these modifiers held: a row that needs exactly them
// (every shortcut, and the keys given modifiers), else one of the window's own keys or the keys
// it keeps, whatever the modifiers; nothing for a key the edition does not know.
const TKeyRow* keyPressed(uint16_t windowsCode, TKeyModifiers held, TEditions in);
// The row of a key pressed without modifiers, in any edition, by its code or its word: the keys
// the scenario scripts name, which are the rows with a word.
const TKeyRow* plainKey(uint16_t windowsCode);
const TKeyRow* keyNamed(std::string_view name);
// An item's shortcuts in an edition, the one its menu shows first.
std::vector<const TKeyRow*> shortcutsOf(TMenuItem item, TEditions in);
// The rows of the window's own keys and the kept ones in an edition (the keys given modifiers
// among them), which a toolkit that handles the menus' shortcuts itself looks keys up in.
std::vector<const TKeyRow*> windowKeys(TEditions in);
// Whether a row counts only with exactly its modifiers.
bool isExactKey(const TKeyRow& row);
