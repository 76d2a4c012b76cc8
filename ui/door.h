// door: the one door for every front end's events. The front ends, the scenario drivers,
// kwadrix-cli's window session, the tests and the tools hand a click, a mouse-up, a size-list
// row, a key's meaning, a press on a cell of the board, a menu item, a game to reopen or a paint
// request to these routines, which decide what it means (group rules, enabled state, bounds) and
// raise the form's handler; what it came to comes back from here. The handlers are the form's
// private members: nothing else can call one. What the window shows is read through windowView.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "solver/puzzle_grid.h"
#include "solver/text_form.h"
#include "ui/Unit1.h"
#include "ui/keys.h"
#include "ui/puzzle_menu.h"

// The window created, as the toolkit shows it for the first time: FormCreate.
void createWindow(TForm1& form);
// The window's client area is width x height device-independent pixels: the layout for that
// shape (layoutKindFor) applied, where it is not already; the layout in use.
const TWindowLayout& layOutWindow(TForm1& form, int width, int height);
// A first start without a game to show: the start offer over the board (an edition's choice;
// the scenario drivers start without it).
void offerStartChoice(TForm1& form);
// The toolkit asks for the window's, or the board area's, whole picture.
void paintWindow(TForm1& form);
void paintBoard(TForm1& form);

// A click of the left button on the control with that layout name. Only a control whose layout
// row takes clicks, while enabled, reacts; a grouped speed button follows its group's rules first.
TEventOutcome clickControl(TForm1& form, std::string_view name);
// The release of any mouse button over the control with that layout name; only a control whose
// layout row takes mouse-ups, while enabled, reacts.
TEventOutcome mouseUpControl(TForm1& form, std::string_view name);
// A double click: on a picture one click, as a Windows picture control takes it; on any other
// control two clicks.
void doubleClickControl(TForm1& form, std::string_view name);
// A click on row `row` of the size list (0 for the smallest size); ignored while it is disabled.
void chooseSizeRow(TForm1& form, int row);
// A press on row `from` of the size list, dragged to row `to` and released: as a Windows list
// box, the selection follows the pointer and the release applies the row it ends on.
void dragSizeList(TForm1& form, int from, int to);
// A key pressed while the window is active, by what it means (keys.h); a hint request tells what
// it came to.
TEventOutcome pressKey(TForm1& form, TKey key);
// A key of the table: the window's own key, or its menu item.
TEventOutcome pressKey(TForm1& form, const TKeyRow& key);
// A press of any mouse button on cell (column, row) of the board, counted from 1, as a front end
// with cells of any size raises it: the message line and caption are emptied as for every press,
// and a place off the board's cells changes nothing else.
void pressCell(TForm1& form, int column, int row);
// Where a press on the board area lands on cell (column, row), counted from 1, in the area's
// layout pixels: the cell with the grid line left of and above it.
TRect cellPressArea(int column, int row);
// Where cell (column, row) lies on the window, in the layout's pixels, as the layout shows the
// board: its press area (cellPressArea) zoomed into the board's place.
TRect cellPlace(const TForm1& form, int column, int row);
// A press of any mouse button at (x, y) of the board area, in the layout's pixels: the press on
// the cell there. Outside the area it is ignored.
void pressBoard(TForm1& form, int x, int y);
// A double click on the board: two presses, the second one the double click's.
void doublePressBoard(TForm1& form, int x, int y);

// A file named when the program starts, as the front end read it (readChosenFile), opened as the
// "open" button opens a file chosen in its dialog: a puzzle file, or a puzzle in the text form,
// which enters as a pasted one does.
TFileOutcome openFileAtStart(TForm1& form, const TChosenFile& file);
// A menu item chosen (from the menu or by its shortcut). A new puzzle is made in the background
// (puzzle_menu.h).
void chooseMenuItem(TForm1& form, TMenuItem item);
// A new puzzle asked for when the program starts.
void newPuzzleAtStart(TForm1& form, const TNewPuzzle& request);
// A puzzle read elsewhere (kwadrix-cli's operand) entered as a pasted one is, named name.
void enterPuzzle(TForm1& form, const PuzzleGrid& givens, std::string_view name);
// A puzzle file read elsewhere, opened as the "open" button opens it: its first bytes and the
// path it was read from.
TFileOutcome openFileBytes(TForm1& form, std::string_view path, std::span<const uint8_t> bytes);
// A game kept by the front end (the browser keeps the game across visits) opened again as a
// puzzle file, with its chain of moves and the ring as it left them; changedSinceKept: it had
// changed since it was last saved or opened, so that throwing it away asks first, as it did
// before. One that does not open is reported as keptGameUnreadable reports it, its name unshown.
TFileOutcome reopenKeptGame(TForm1& form, std::string_view path, std::span<const uint8_t> bytes,
                            bool changedSinceKept);
// The front end could not read back the game it kept (it keeps the copy aside): the message line
// says so, and the board stays as it is.
void keptGameUnreadable(TForm1& form);
// The front end could not keep the game (its storage is full or refused): the message line says
// so, and that a save keeps it.
void gameNotKept(TForm1& form);
// A puzzle in the text form that a link brought, entered in Play mode as a pasted one is, once a
// changed game may be thrown away; a text that is no playable puzzle says why and replaces
// nothing.
void enterLinkedPuzzle(TForm1& form, std::string_view text);
// The longest part after a link's '#' that can carry a puzzle: the longest text the readers take,
// every byte of it escaped as %XX. A front end refuses a longer one before it decodes anything.
inline constexpr std::size_t maxLinkFragmentChars = 3 * maxPuzzleTextBytes;
// A link longer than that: refused as a link that holds no puzzle is, replacing nothing.
void refuseLongLink(TForm1& form);
// The check that follows every click on the board, on the board as it is, with the message line
// emptied first as a click empties it.
void recheckBoard(TForm1& form);
// The window is about to close: decided(true) lets it, now or once the user has answered.
void closeWindow(TForm1& form, std::function<void(bool)> decided);

// ---- Reading the window ----

// What the window shows and holds, for the front ends and drivers that read it.
struct TWindowView {
  std::string message;  // the message line
  std::string caption;
  std::string puzzleName;  // the name of the puzzle last saved, opened or entered
  bool newDown, playDown;  // the mode buttons
  bool listEnabled, hintEnabled;
  int listRow;            // the size list's selected row, -1 for none
  int mode;               // a TPlayMode
  int last;               // the head of the move chain, a TPos
  int ring;               // the ringed cell, a TPos
  bool changedSinceKept;  // the game differs from the one last saved or opened
  std::string keptName;   // the name of that game, which a failed open or save leaves
};
TWindowView windowView(const TForm1& form);
// The game as a puzzle file keeps it, in Play mode; nothing in New mode, which a file cannot hold.
std::vector<uint8_t> playedGameFile(const TForm1& form);

// The board's cells as the scenario drivers print them: a line per row, each cell as
// kind,digit,hintMark,prevMove.
std::string boardLines(const TGame& game);

// The name of the control that takes clicks and shows this caption (as written, whatever the
// language) or picture ("nieuw", "hint", "logo" ...), as the drivers name controls; nothing for
// any other word.
std::optional<std::string_view> clickableControl(std::string_view word);
