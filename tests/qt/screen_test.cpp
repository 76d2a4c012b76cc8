// screen_test: the window on the screen it opens on, whatever that screen's size and pixel ratio
// (the test runs once for each screen its CTest entry sets up): the whole window shows, at the
// layout's place when it fits there, and the board is drawn in the screen's own pixels.
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include "tests/qt/fresh_window.h"
#include "ui/qt/main_window.h"

class ScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window.reset(); }
  void wholeWindowShowsAtTheLayoutsPlaceWhenItFits();
  void boardIsDrawnInTheScreensOwnPixels();

 private:
  std::unique_ptr<MainWindow> window;
};

void ScreenTest::init() {
  window = freshWindow();
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  QTest::qWait(50);  // the second placement, once the frame is known
}

void ScreenTest::wholeWindowShowsAtTheLayoutsPlaceWhenItFits() {
  const QRect available = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                     .arg(frame.x())
                                                     .arg(frame.y())
                                                     .arg(frame.width())
                                                     .arg(frame.height())
                                                     .arg(available.width())
                                                     .arg(available.height())));
  const QRect designed(QPoint(formLeft, formTop), frame.size());
  if (available.contains(designed)) QCOMPARE(frame.topLeft(), QPoint(formLeft, formTop));

  // Too small a screen: the fixed layout scrolls inside the window, every control still there.
  const bool fits = frame.height() - window->height() + formClientHeight <= available.height() &&
                    frame.width() - window->width() + formClientWidth <= available.width();
  auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("clientScroll"));
  QCOMPARE(scroll == nullptr, fits);
  if (!fits) QCOMPARE(scroll->widget()->size(), QSize(formClientWidth, formClientHeight));
  QVERIFY(window->findChild<QWidget*>(QStringLiteral("msglabel")) != nullptr);
}

void ScreenTest::boardIsDrawnInTheScreensOwnPixels() {
  const qreal ratio = window->screen()->devicePixelRatio();
  QWidget* board = window->findChild<QWidget*>(QStringLiteral("gamebox"));
  const QImage& image = window->boardImage();
  QCOMPARE(image.devicePixelRatio(), ratio);
  QCOMPARE(image.size(), (QSizeF(board->size()) * ratio).toSize());

  // Across the middle of row 1: white cells and black grid lines, nothing in between.
  const int y = static_cast<int>(cellPixels / 2 * ratio);
  QList<int> lineWidths;
  int run = 0;
  for (int x = 0; x < image.width(); ++x) {
    const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
    QVERIFY2(pixel == 0 || pixel == 0xFFFFFF, qPrintable(QStringLiteral("grey at %1").arg(x)));
    if (pixel == 0) ++run;
    if ((pixel != 0 || x == image.width() - 1) && run > 0) {
      lineWidths << run;
      run = 0;
    }
  }
  QCOMPARE(lineWidths.size(), window->form().game.gameSize + 1);
  for (int width : lineWidths) {
    QVERIFY(width >= static_cast<int>(ratio) && width <= static_cast<int>(std::ceil(ratio)));
    if (ratio == 2) QCOMPARE(width, 2);
  }
  if (ratio == 2) {  // each line exactly where its logical pixel lies, doubled
    QCOMPARE(image.pixel(80, y) & 0xFFFFFF, 0u);
    QCOMPARE(image.pixel(81, y) & 0xFFFFFF, 0u);
    QCOMPARE(image.pixel(82, y) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(image.pixel(79, y) & 0xFFFFFF, 0xFFFFFFu);
  }
}

QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
