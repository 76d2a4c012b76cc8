// drawn_controls: the window's controls for a front end that draws its own pixels (the
// browser's canvas, Windows' GDI): speed buttons with the desktop's bevels, labels, pictures and,
// unless the toolkit has a list box of its own, the size list; and the mouse on them: a press
// that sinks a button until it is let go, clicks, a drag through the list. The board is the
// form's own to draw; every click goes through the one door.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/drawn/pixel_canvas.h"
#include "ui/Unit1.h"
#include "ui/layout.h"

// A text broken at its blanks into lines no wider than width in that font (a word wider than
// that stands alone on its line).
std::vector<std::string> wrappedLines(const TFontSpec& font, std::string_view text, int width);

class DrawnControls {
 public:
  struct Hooks {
    // The controls must be drawn again.
    std::function<void()> invalidate;
    // A picture of the layout's (its name in formControls) drawn from one of its drawings
    // (pictureDrawing) at the canvas's pixels.
    std::function<void(std::string_view picture, int drawing, const PixelRect& pixels)> picture;
  };

  // listDrawn: this front end draws the size list and takes its mouse; else the toolkit does.
  DrawnControls(TForm1& form, PixelCanvas& canvas, Hooks hooks, bool listDrawn);

  // Every control but the board, on the canvas: those beside it, or (overBoard) those that lie
  // over it (the start offer) and the focus.
  void paint(bool overBoard);

  // The mouse in layout pixels: buttons as the DOM numbers them (0 left, 2 right); a press's
  // click count tells the second press of a double click.
  void mouseDown(int x, int y, int button, int clickCount);
  void mouseMove(int x, int y);
  void mouseUp(int x, int y, int button);
  // A press on cell (column, row) of the board, counted from 1, and a click on the control with
  // that layout name: what a screen reader asks for where the mouse would press or click there,
  // taken as the mouse's (the focus goes; a disabled control takes nothing). A click on a button
  // that answers to the mouse's release is that release.
  void pressCell(int column, int row);
  void click(std::string_view name);
  // The size list's row, in layout pixels, as it is drawn and pressed.
  TRect listRowArea(int row) const;
  // Whether a right click at (x, y) opens the menu: on the free area and the labels.
  bool menuAt(int x, int y) const;
  // Whether the pointer at (x, y) shows the hand.
  bool handAt(int x, int y) const;

  // ---- The keyboard's focus, for a front end that moves it over the controls (Tab) ----
  // The window's logic has none: a focus shows only once the keyboard has moved it, and goes
  // with the mouse's next press or the logic's clearFocus.

  // The focus to the next (or previous) enabled control that takes clicks or presses, in reading
  // order (the board and the size list among them), round from the last to the first; from none
  // to the first (or the last).
  void moveFocus(bool forward);
  void clearFocus();
  // The name of the control that has the focus; empty for none.
  std::string_view focused() const;
  // Space or Enter with the focus on a button or a picture: its click (or, for a button that
  // answers to the mouse's release, that release) through the door; false where the focus is
  // on none of them, where the key is the window's own.
  bool activateFocused();

 private:
  void drawControl(const TControlSpec& row);
  void drawSpeedButton(const TControlSpec& row, const TSpeedButton& button);
  void drawListBox(const TControlSpec& row);
  void drawLabel(const TControlSpec& row, const TLabel& label);
  const TControlSpec* controlAt(int x, int y) const;
  static bool inside(const TControl& control, int x, int y);
  static bool insideRect(const TRect& r, int x, int y);
  int listRowAt(int y, bool nearest) const;
  // Whether the control of that row took the click.
  bool clickRow(const TControlSpec& row);

  TForm1& form_;
  PixelCanvas& canvas_;
  Hooks hooks_;
  bool listDrawn_;

  // The control a press of the left button began on, and whether a list drag runs.
  const TControlSpec* pressed_ = nullptr;
  int pressedButton_ = 0;
  bool pressedInside_ = false;
  bool listDragging_ = false;
  int dragRow_ = -1;

  // The control with the focus, or none.
  const TControlSpec* focus_ = nullptr;
  void drawFocus(const TControlSpec& row);
};
