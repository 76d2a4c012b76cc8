// fresh_window: a window as the program makes it, with a game of its own, not yet shown.
#pragma once

#include <memory>

#include "frontends/qt/main_window.h"

inline std::unique_ptr<MainWindow> freshWindow() { return std::make_unique<MainWindow>(); }
