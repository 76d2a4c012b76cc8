// interrupt: the handler does nothing but store to a lock-free atomic, which is safe in a
// signal handler.
#include "interrupt.h"

#include <atomic>

namespace {

std::atomic<bool> interruptFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onInterrupt(int) { interruptFlag.store(true); }

}  // namespace

InterruptGuard::InterruptGuard() {
  interruptFlag.store(false);
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previous_);
}

InterruptGuard::~InterruptGuard() { sigaction(SIGINT, &previous_, nullptr); }

bool InterruptGuard::interrupted() { return interruptFlag.load(); }
