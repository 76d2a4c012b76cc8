// progress: the progress bar of a long run, drawn on standard error only when that is a
// terminal: done/total, the rate and the time left, redrawn in place a few times a second.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

class ProgressBar {
 public:
  using Clock = std::chrono::steady_clock;

  // Draws nothing unless shown.
  ProgressBar(std::ostream& out, int total, bool shown);

  // done of total are finished; drawn when enough time has passed, and always at the end.
  void update(int done);
  // Ends the bar's line, so that what follows starts on a line of its own.
  void finish();

  // The bar's text for done of total after elapsed seconds, without the carriage return.
  static std::string text(int done, int total, double elapsed);

 private:
  std::ostream& out_;
  int total_;
  bool shown_;
  bool drawn_ = false;
  Clock::time_point start_ = Clock::now();
  Clock::time_point lastDraw_{};
};
