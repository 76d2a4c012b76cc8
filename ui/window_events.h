// window_events: the one door for every front end's events. The Qt window, the scenario driver,
// the tests and the tools hand a click, a mouse-up, a size-list row, a key or a press on the board
// to these routines, which decide what it means (group rules, enabled state, bounds) and call
// the form's handler. No front end calls a handler itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Unit1.h"

// A click of the left button on the control with that layout name. Only a control whose layout
// row takes clicks, while enabled, reacts; a grouped speed button follows its group's rules first.
void clickControl(TForm1& form, std::string_view name);
// The release of any mouse button over the control with that layout name; only a control whose
// layout row takes mouse-ups, while enabled, reacts.
void mouseUpControl(TForm1& form, std::string_view name);
// A double click: on a picture one click, as a Windows picture control takes it; on any other
// control two clicks.
void doubleClickControl(TForm1& form, std::string_view name);
// A click on row `row` of the size list (0 for the smallest size); ignored while it is disabled.
void chooseSizeRow(TForm1& form, int row);
// A press on row `from` of the size list, dragged to row `to` and released: as a Windows list
// box, the selection follows the pointer and the release applies the row it ends on.
void dragSizeList(TForm1& form, int from, int to);
// A key pressed while the window is active, by its Windows key code.
void pressKey(TForm1& form, uint16_t code);
// A press of any mouse button on the board at (x, y) of its area; outside the area it is
// ignored.
void pressBoard(TForm1& form, int x, int y);
// A double click on the board: two presses, the second one the double click's.
void doublePressBoard(TForm1& form, int x, int y);

// A puzzle file named when the program starts, opened as the "open" button opens a file chosen
// in its dialog; a file in the text form (no "BIN_" mark) enters as a pasted puzzle does.
TFileOutcome openFileAtStart(TForm1& form, const std::string& path);
// The context menu's items (puzzle_menu.h): chooseMenuItem.
// The window is about to close: true lets it.
bool closeWindow(TForm1& form);

// The key code of a key that the drivers name: "backspace", "enter", "escape", "space".
std::optional<uint16_t> namedKey(std::string_view name);
// The name of the control that takes clicks and shows this caption (as written, whatever the
// language) or picture ("nieuw", "hint", "logo" ...), as the drivers name controls; nothing for
// any other word.
std::optional<std::string_view> clickableControl(std::string_view word);
