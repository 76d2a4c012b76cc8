// first_frame_probe_win32: linked into a Windows program for the start-up benchmark. Once a
// top-level window has been painted for the first time it writes "frame" and the process's peak
// working set in bytes to stdout and ends the process at once: the parent sees the time to the
// first frame.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <cstdio>

namespace {

// The first paint comes either as a WM_PAINT that UpdateWindow sends, which the hook on sent
// messages sees once it has been handled, or as a dispatched one, which that hook never sees: it
// has been handled when the thread takes its next message.
HHOOK sentHook = nullptr;
HHOOK takenHook = nullptr;
bool painted = false;

void reportAndEnd() {
  GdiFlush();
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  std::printf("frame %llu\n", static_cast<unsigned long long>(counters.PeakWorkingSetSize));
  std::fflush(stdout);
  ExitProcess(0);
}

bool isTopLevel(HWND window) { return window != nullptr && GetAncestor(window, GA_ROOT) == window; }

LRESULT CALLBACK afterSent(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == WM_PAINT && isTopLevel(message->hwnd))
    reportAndEnd();
  return CallNextHookEx(sentHook, code, wParam, lParam);
}

// A dispatched WM_PAINT has been handled when the thread takes its next message.
LRESULT CALLBACK onTaken(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && painted) reportAndEnd();
  if (code == HC_ACTION && message->message == WM_PAINT && isTopLevel(message->hwnd))
    painted = true;
  return CallNextHookEx(takenHook, code, wParam, lParam);
}

const bool installed = [] {
  sentHook = SetWindowsHookExW(WH_CALLWNDPROCRET, afterSent, nullptr, GetCurrentThreadId());
  takenHook = SetWindowsHookExW(WH_GETMESSAGE, onTaken, nullptr, GetCurrentThreadId());
  return sentHook != nullptr && takenHook != nullptr;
}();

}  // namespace
