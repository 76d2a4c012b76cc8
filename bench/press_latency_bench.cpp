// press_latency_bench: from a mouse press on the board to the changed pixels, in the backing
// image (the immediate drawing) and on to the window's own backing store (the repaint that
// follows). Goal: under 1 ms. The window runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "frontends/qt/main_window.h"

namespace {

// A New-mode press cycles the cell empty -> 0 -> 1 -> empty: every press changes its pixels.
constexpr int pressX = 4 * cellPixels + 20, pressY = 3 * cellPixels + 20;
constexpr int probeX = 4 * cellPixels + 12 + 7, probeY = 3 * cellPixels + 20;  // in the digit

struct Window {
  Window() {
    window.show();
    QApplication::processEvents();
    board = window.findChild<QWidget*>(QStringLiteral("gamebox"));
  }
  void press() {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(pressX, pressY),
                      board->mapToGlobal(QPointF(pressX, pressY)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(board, &event);
  }
  QRgb probe() const { return window.boardImage().pixel(probeX, probeY); }

  MainWindow window;
  QWidget* board = nullptr;
};

// Made by the first benchmark that needs it and ended in main while the application still is: a
// window outliving its QApplication crashes at exit.
std::unique_ptr<Window> sharedWindow;

Window& theWindow() {
  if (!sharedWindow) sharedWindow = std::make_unique<Window>();
  return *sharedWindow;
}

void BM_PressToBackingImage(benchmark::State& state) {
  Window& w = theWindow();
  int changes = 0;
  for (auto _ : state) {
    const QRgb before = w.probe();
    w.press();
    changes += w.probe() != before ? 1 : 0;
  }
  // Empty -> 0 -> 1 -> empty: two presses in three change the probe pixel at least.
  if (changes == 0) state.SkipWithError("the press changed no pixel");
  QApplication::processEvents();
}
BENCHMARK(BM_PressToBackingImage);

void BM_PressToWindowRepaint(benchmark::State& state) {
  Window& w = theWindow();
  for (auto _ : state) {
    w.press();
    QApplication::processEvents();  // the update it asked for: painted and flushed
  }
}
BENCHMARK(BM_PressToWindowRepaint);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  sharedWindow.reset();
  return 0;
}
