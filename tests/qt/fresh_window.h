// fresh_window: a window as the program makes it, on units whose state starts afresh (it outlives
// a window in a test process), not yet shown.
#pragma once

#include <memory>

#include "storage/io_unit.h"
#include "ui/qt/main_window.h"

inline std::unique_ptr<MainWindow> freshWindow() {
  resetEngineState();
  resetFileState();
  resetWindowState();
  return std::make_unique<MainWindow>();
}
