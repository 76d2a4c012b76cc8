// interrupt: the handler does nothing but store to a lock-free atomic, which is safe in a
// signal handler.
#include "cli/interrupt.h"

#include <atomic>
#include <iterator>

namespace {

std::atomic<int> signalSeen{0};  // the first signal that came, or 0
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onSignal(int number) {
  int none = 0;
  signalSeen.compare_exchange_strong(none, number);
}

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

bool InterruptGuard::interrupted() { return signalSeen.load() != 0; }

int InterruptGuard::exitStatus() { return 128 + signalSeen.load(); }
