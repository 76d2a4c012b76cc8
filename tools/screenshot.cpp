// screenshot: renders the README's picture of the window: Play mode, a few moves, a hint
// highlighted. It runs on the offscreen platform and plays through the form's own handlers, in
// the language asked for, with the catalogues of the build it belongs to.
//   kwadrix_screenshot LANG docs/screenshot.png [docs/menu.png]
//   kwadrix_screenshot LANG docs/qt-touch.png --touch   (the window 360 x 720: the touch layout)
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTextStream>
#include <array>

#include "frontends/qt/main_window.h"
#include "frontends/qt/qt_language.h"
#include "i18n/language.h"
#include "ui/door.h"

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

// The menu bar's Game menu opened, its submenu of new puzzles open too, drawn over the window
// where they stand.
bool saveMenuPicture(MainWindow& window, const QString& out) {
  auto* bar = window.findChild<QMenuBar*>(QStringLiteral("menuBar"));
  QMenu* menu = bar->actions().value(0)->menu();
  menu->popup(bar->mapToGlobal(bar->actionGeometry(bar->actions().value(0)).bottomLeft()));
  QApplication::processEvents();
  menu->setActiveAction(menu->actions().value(0));
  auto* grades = menu->findChild<QMenu*>(QStringLiteral("newPuzzleMenu"));
  grades->popup(menu->pos() + QPoint(menu->sizeHint().width() - 4, 0));
  QApplication::processEvents();
  QImage picture = window.grab().toImage();
  QPainter painter(&picture);
  for (QMenu* shown : {menu, grades})
    painter.drawPixmap(window.mapFromGlobal(shown->pos()), shown->grab());
  painter.end();
  const bool ok = picture.save(out, "PNG");
  if (!ok) QTextStream(stderr) << "cannot write " << out << "\n";
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 3 || !isKnownLanguage(argv[1])) {
    QTextStream(stderr) << "usage: kwadrix_screenshot LANG SCREENSHOT.png [MENU.png | --touch]\n";
    return 2;
  }
  // Before the window: its captions are set when the form is built.
  speakLanguage(argv[1]);
  const QString out = QString::fromLocal8Bit(argv[2]);

  const bool touch = argc > 3 && QString::fromLocal8Bit(argv[3]) == QStringLiteral("--touch");
  MainWindow window;
  if (touch) window.resize(360, 720);  // a phone's screen upright
  window.show();
  QApplication::processEvents();
  TForm1& form = window.form();
  for (int row = 1; row <= 10; ++row)
    for (int column = 1; column <= 10; ++column) {
      const char given = givens[row - 1][column - 1];
      if (given != '.') pressCell(form, column, row, given == '0' ? 1 : 2);
    }
  clickControl(form, "playBtn");
  pressCell(form, 2, 1, 1);    // a played 0
  pressCell(form, 4, 1, 2);    // a played 1
  pressKey(form, TKey::Hint);  // the hint, highlighted, with its message
  QApplication::processEvents();

  bool ok = window.grab().toImage().save(out, "PNG");
  if (!ok) QTextStream(stderr) << "cannot write " << out << "\n";
  if (argc > 3 && !touch) ok = saveMenuPicture(window, QString::fromLocal8Bit(argv[3])) && ok;
  return ok ? 0 : 1;
}
