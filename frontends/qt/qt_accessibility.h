// qt_accessibility: the window's controls as assistive technology (a screen reader) sees them:
// each with a role and a name in the window's language, the size list with its rows, the board
// as a table of cells, and the message line as a status line that announces what it says. Qt
// makes an interface when a client, or an event about the widget, first asks for it.
#pragma once

class QWidget;
struct TControlSpec;

// As each control's widget is made, once it has its name: the names of the controls that show
// no text of their own (the pictures, the board, the size list). The first call installs the
// factory of our widgets' accessible interfaces.
void makeAccessible(QWidget* widget, const TControlSpec& row);

// After each change of the control's state that the widget shows: tells assistive technology
// what changed that it could not see for itself (the message line's status, the list's selected
// row, the board's size).
void announceChange(QWidget* widget);
