// progress: one line, rewritten after a carriage return; the rest of the old line is erased.
#include "cli/progress.h"

#include <cstdio>
#include <ostream>

#include "i18n/translate.h"

namespace {

constexpr int barWidth = 30;
constexpr auto redrawEvery = std::chrono::milliseconds(100);
constexpr std::string_view eraseToEnd = "\x1b[K";
constexpr int secondsPerMinute = 60;

std::string clock(double seconds) {
  // Rounds to whole seconds before splitting, so 59.6 shows as 1:00 and not 0:60.
  const long whole = static_cast<long>(seconds + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", whole / secondsPerMinute, whole % secondsPerMinute);
  return text;
}

}  // namespace

ProgressBar::ProgressBar(std::ostream& out, int total, bool shown)
    : out_(out), total_(total), shown_(shown) {}

std::string ProgressBar::text(int done, int total, double elapsed) {
  // Rounds down, so 7 of 20 fills 10 of 30 cells and the bar is full only at the end; a total of 0
  // counts as full instead of dividing by zero.
  const int filled = total > 0 ? done * barWidth / total : barWidth;
  std::string bar(1, '[');
  bar.append(filled, '#').append(barWidth - filled, '-').append("] ");
  bar += std::to_string(done) + "/" + std::to_string(total);
  // Both are divisors below: elapsed for the rate, the rate for the time left.
  if (done == 0 || elapsed <= 0) return bar;
  const double rate = done / elapsed;
  char rateText[32];
  std::snprintf(rateText, sizeof rateText, "  %.1f/s", rate);
  bar += rateText;
  // 20 of 50 after 10 s is 2.0/s, so 0:15 left; a finished run shows its elapsed time instead.
  bar += "  " + (done < total ? fill(tr("{time} left"), {{"time", clock((total - done) / rate)}})
                              : clock(elapsed));
  return bar;
}

void ProgressBar::update(int done) {
  if (!shown_) return;
  const Clock::time_point now = Clock::now();
  // The first and the final draw skip the time limit.
  if (done < total_ && drawn_ && now - lastDraw_ < redrawEvery) return;
  const std::chrono::duration<double> elapsed = now - start_;
  out_ << '\r' << text(done, total_, elapsed.count()) << eraseToEnd << std::flush;
  drawn_ = true;
  lastDraw_ = now;
}

void ProgressBar::finish() {
  // Clearing drawn_ afterwards keeps a second call from adding an empty line.
  if (shown_ && drawn_) out_ << "\n" << std::flush;
  drawn_ = false;
}
