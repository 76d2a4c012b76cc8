// form_fixture: a window as the program starts it, on the headless port.
#pragma once

#include "Unit1.h"
#include "headless_port.h"

// The unit state as the program starts: built before the window, as a base.
struct StartState {
  StartState() {
    board = TBoard{};
    rows = cols = TLines{};
    lastMove = ringCell = noCell;
    playMode = pmNew;
  }
};

// The window after FormCreate, with nothing recorded yet.
struct Window : StartState {
  HeadlessPort port;
  TForm1 form{port};

  Window() {
    form.FormCreate();
    port.board.calls.clear();
    port.window.calls.clear();
  }

  void setSize(uint8_t n) {
    form.sizebox.setItemIndex((n - minGameSize) / 2);
    form.sizeboxClick();
    port.board.calls.clear();
  }
};
