// form_fixture: a window as the program starts it, on the headless port.
#pragma once

#include "frontends/headless/headless_port.h"
#include "storage/io_unit.h"
#include "ui/Unit1.h"
#include "ui/door.h"
#include "ui/layout.h"

// The window after FormCreate, with nothing recorded yet. A new form holds a new game: nothing
// of an earlier test's is left.
struct Window {
  HeadlessPort port;
  TForm1 form{port};

  Window() {
    createWindow(form);
    port.board.calls.clear();
    port.window.calls.clear();
  }

  void setSize(uint8_t n) {
    chooseSizeRow(form, sizeRow(n));
    port.board.calls.clear();
  }
};
