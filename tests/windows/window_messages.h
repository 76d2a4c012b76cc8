// window_messages: the Windows tests' and the script driver's way to let a window take in what it
// was sent: every message waiting handled, then the window painted.
#pragma once

#include "frontends/win32/win32_api.h"

inline void settle(HWND window) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  UpdateWindow(window);
}
