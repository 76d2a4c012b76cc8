// screen_test: the window on the screen it opens on, whatever that screen's size and pixel ratio
// (the test runs once for each screen its CTest entry sets up): the whole window shows, frame and
// menu bar included, at zoom 1 and the layout's place when it fits there, else at the largest
// zoom that fits, never with scroll bars; and the board is drawn sharp in the screen's own
// pixels.
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include "frontends/qt/main_window.h"
#include "tests/qt/fresh_window.h"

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
  window->fitToScreen();  // as the program opens it
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  QTest::qWait(50);  // the second fit, once the frame is known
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
  QVERIFY(window->findChildren<QScrollBar*>().isEmpty());
  const int bar = window->findChild<QWidget*>(QStringLiteral("menuBar"))->height();
  const QSize frameExtra = frame.size() - window->size();
  const bool fitsAtOne = formClientWidth + frameExtra.width() <= available.width() &&
                         formClientHeight + bar + frameExtra.height() <= available.height();
  if (fitsAtOne) {
    QCOMPARE(window->zoom(), 1.0);
    const QRect designed(QPoint(formLeft, formTop), frame.size());
    if (available.contains(designed)) QCOMPARE(frame.topLeft(), QPoint(formLeft, formTop));
  } else {
    // The largest zoom that fits: a pixel more of zoom would not.
    QVERIFY(window->zoom() < 1);
    const double next = window->zoom() + 2.0 / formClientHeight;
    QVERIFY(formClientWidth * next + frameExtra.width() > available.width() ||
            formClientHeight * next + bar + frameExtra.height() > available.height());
  }
  // The client area whole below the menu bar, every control inside it.
  const QWidget* client = window->findChild<QWidget*>(QStringLiteral("clientArea"));
  QVERIFY(window->rect().contains(client->geometry()));
  QVERIFY(client->geometry().top() >= bar);
  const QWidget* line = window->findChild<QWidget*>(QStringLiteral("msglabel"));
  QVERIFY(client->rect().contains(line->geometry()));
}

void ScreenTest::boardIsDrawnInTheScreensOwnPixels() {
  const qreal ratio = window->screen()->devicePixelRatio();
  QWidget* board = window->findChild<QWidget*>(QStringLiteral("gamebox"));
  board->repaint();  // the fit after show may have resized it since its last paint
  const QImage& image = window->boardImage();
  QCOMPARE(image.devicePixelRatio(), ratio);
  QCOMPARE(image.size(), (QSizeF(board->size()) * ratio).toSize());

  // Across the middle of row 1: white cells and black grid lines, nothing in between, and no
  // line thinner than a pixel whatever the zoom.
  const int y = static_cast<int>(cellPixels / 2 * window->zoom() * ratio);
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
  const double scale = ratio * std::max(1.0, window->zoom());
  for (int width : lineWidths) QVERIFY(width >= 1 && width <= static_cast<int>(std::ceil(scale)));
  if (ratio == 2 && window->zoom() == 1) {  // each line exactly where its logical pixel lies
    QCOMPARE(image.pixel(80, y) & 0xFFFFFF, 0u);
    QCOMPARE(image.pixel(81, y) & 0xFFFFFF, 0u);
    QCOMPARE(image.pixel(82, y) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(image.pixel(79, y) & 0xFFFFFF, 0xFFFFFFu);
  }
}

QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
