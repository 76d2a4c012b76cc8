// interrupt: Ctrl-C during a long run. While a guard lives, SIGINT only sets a flag that the
// work reads between its steps, so that the run can stop at once yet leave only complete files.
#pragma once

#include <csignal>

class InterruptGuard {
 public:
  // Installs the handler and clears the flag.
  InterruptGuard();
  // Puts back the handler that was there before.
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

  // True once SIGINT came while a guard lived.
  static bool interrupted();

 private:
  struct sigaction previous_ {};
};
