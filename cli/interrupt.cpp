// interrupt: the handler does nothing but store to a lock-free atomic, which is safe in a
// signal handler.
#include "cli/interrupt.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <atomic>
#include <iterator>

namespace {

std::atomic<int> signalSeen{0};  // the first signal that came, or 0
static_assert(std::atomic<int>::is_always_lock_free);

void record(int number) {
  int none = 0;
  signalSeen.compare_exchange_strong(none, number);
}

#ifdef _WIN32

// Runs on a thread of its own that Windows starts for the console's event.
BOOL WINAPI onConsoleEvent(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;  // closing: as before
  record(SIGINT);
  return TRUE;
}

}  // namespace

InterruptGuard::InterruptGuard() {
  signalSeen.store(0);
  SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

InterruptGuard::~InterruptGuard() { SetConsoleCtrlHandler(onConsoleEvent, FALSE); }

#else

extern "C" void onSignal(int number) { record(number); }

}  // namespace

InterruptGuard::InterruptGuard() {
  signalSeen.store(0);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  for (std::size_t k = 0; k < std::size(signals); ++k)
    sigaction(signals[k], &action, &previous_[k]);
}

InterruptGuard::~InterruptGuard() {
  for (std::size_t k = 0; k < std::size(signals); ++k)
    sigaction(signals[k], &previous_[k], nullptr);
}

#endif

bool InterruptGuard::interrupted() { return signalSeen.load() != 0; }

int InterruptGuard::exitStatus() { return 128 + signalSeen.load(); }
