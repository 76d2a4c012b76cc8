// window_caption.exe CLASS: waits for a shown window of the class CLASS (at most 60 s), prints its
// caption as UTF-8 on one line, asks it to close (WM_CLOSE) and waits until it has gone. The
// installer's test reads with it what the installed program shows once started on a file.
// Exit status 1 when no such window came or it did not go.
#include <windows.h>

#include <cstdio>
#include <string>

#include "i18n/utf16.h"

namespace {

constexpr DWORD waitStepMs = 100;
constexpr int waitSteps = 600;

// The program sets its caption before it shows the window: a shown one has its final caption.
HWND shownWindow(const wchar_t* windowClass) {
  for (int step = 0; step < waitSteps; ++step) {
    const HWND window = FindWindowW(windowClass, nullptr);
    if (window && IsWindowVisible(window)) return window;
    Sleep(waitStepMs);
  }
  return nullptr;
}

bool closed(HWND window) {
  PostMessageW(window, WM_CLOSE, 0, 0);
  for (int step = 0; step < waitSteps; ++step) {
    if (!IsWindow(window)) return true;
    Sleep(waitStepMs);
  }
  return false;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: window_caption CLASS\n", stderr);
    return 2;
  }
  const HWND window = shownWindow(argv[1]);
  if (!window) {
    std::fputs("no shown window of that class\n", stderr);
    return 1;
  }
  std::wstring caption(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  caption.resize(static_cast<size_t>(
      GetWindowTextW(window, caption.data(), static_cast<int>(caption.size()))));
  std::printf("%s\n", utf8Of(caption).c_str());
  std::fflush(stdout);
  if (!closed(window)) {
    std::fputs("the window did not close\n", stderr);
    return 1;
  }
  return 0;
}
