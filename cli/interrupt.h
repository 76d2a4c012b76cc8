// interrupt: Ctrl-C, SIGTERM and SIGHUP during a long run (on Windows: Ctrl-C and Ctrl-Break in
// the console, recorded as SIGINT). While a guard lives, these signals only record which one
// came, for the work to read between its steps, so that the run can stop at once yet leave only
// complete files.
#pragma once

#include <csignal>
#include <iterator>

class InterruptGuard {
 public:
  // Installs the handler and forgets any earlier signal.
  InterruptGuard();
  // Puts back the handlers that were there before.
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

  // True once one of the signals came while a guard lived.
  static bool interrupted();
  // The exit status a shell expects of a program ended by that signal: 128 + its number.
  static int exitStatus();

 private:
#ifndef _WIN32
  static constexpr int signals[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction previous_[std::size(signals)]{};
#endif
};
