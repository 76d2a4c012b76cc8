// screenshot: renders the README's picture of the window: Play mode, a few moves, a hint
// highlighted. It runs on the offscreen platform and plays through the form's own handlers.
//   kwadrix_screenshot docs/screenshot.png
#include <QApplication>
#include <QImage>
#include <QTextStream>
#include <array>

#include "main_window.h"
#include "window_events.h"

namespace {

constexpr int cell = cellPixels, middle = cellPixels / 2;
// The givens of a 10 x 10 puzzle; "." is an empty cell.
constexpr std::array<const char*, 10> givens = {
    "1.0..00.01", ".....1....", ".0..10....", ".......100", "...0..0...",
    ".....0....", ".0..11..1.", ".11..1.0.1", "....10.10.", ".01.0..0.."};

void pressCell(TForm1& form, int column, int row, int times = 1) {
  for (int i = 0; i < times; ++i)
    pressBoard(form, (column - 1) * cell + middle, (row - 1) * cell + middle);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshot.png");

  MainWindow window;
  window.show();
  QApplication::processEvents();
  TForm1& form = window.form();
  for (int row = 1; row <= 10; ++row)
    for (int column = 1; column <= 10; ++column) {
      const char given = givens[row - 1][column - 1];
      if (given != '.') pressCell(form, column, row, given == '0' ? 1 : 2);
    }
  clickControl(form, "playBtn");
  pressCell(form, 2, 1, 1);  // a played 0
  pressCell(form, 4, 1, 2);  // a played 1
  pressKey(form, vkSpace);   // the hint, highlighted, with its message
  QApplication::processEvents();

  const bool ok = window.grab().toImage().save(out, "PNG");
  if (!ok) QTextStream(stderr) << "cannot write " << out << "\n";
  return ok ? 0 : 1;
}
