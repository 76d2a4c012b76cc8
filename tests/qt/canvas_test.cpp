// canvas_test: the Qt canvas keeps the pixel rules the board view counts on.
#include <QImage>
#include <QtTest>

#include "frontends/qt/main_window.h"
#include "frontends/qt/qt_canvas.h"

namespace {

// QImage::pixel gives alpha, red, green and blue from the high byte down, and a Format_RGB32 image
// reads as opaque, so both constants carry a full alpha byte; without it no comparison would
// match.
constexpr QRgb whiteRgb = 0xFFFFFFFF, blackRgb = 0xFF000000;

// A white image with a canvas drawing on it in Arial.
struct Sheet {
  // A new QImage holds uninitialised memory, so the fill in the body is what makes the pixel
  // counts meaningful.
  Sheet() : image(60, 60, QImage::Format_RGB32), canvas("Arial") {
    image.fill(Qt::white);
    // The lambda keeps this Sheet's address: a sheet that was copied or moved would go on drawing
    // into the old image, so the tests build each one in place.
    canvas.device = [this]() -> QPaintDevice* { return &image; };
  }
  // Counts exact matches only, so a pixel blended between two colours is left out.
  int count(QRgb color) const {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == color ? 1 : 0;
    return n;
  }
  // Declared before the canvas so that it is destroyed after it, and the device the canvas asks
  // for exists as long as the canvas does.
  QImage image;
  QtCanvas canvas;
};

}  // namespace

class CanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void fillRectLeavesRightAndBottomOut();
  void lineLeavesItsEndPixelOut_data();
  void lineLeavesItsEndPixelOut();
  void ringStaysInsideItsBox();
  void clearBrushWritesTextWithoutABox();
  void portColoursKeepRedInTheLowByte();
  void cellHeightIsMeasuredWithLeading_data();
  void cellHeightIsMeasuredWithLeading();
  void textIsSetAtAdvanceWidths();
};

void CanvasTest::fillRectLeavesRightAndBottomOut() {
  Sheet sheet;
  sheet.canvas.Brush = TBrush{clBlack, bsSolid};
  sheet.canvas.FillRect(TRect{1, 1, 40, 40});
  // Columns and rows 1 to 39 are filled, 39 each way. The count alone would accept a square that
  // is shifted, so the corner pixels below fix its place.
  QCOMPARE(sheet.count(blackRgb), 39 * 39);
  QCOMPARE(sheet.image.pixel(1, 1), blackRgb);
  QCOMPARE(sheet.image.pixel(39, 39), blackRgb);
  QCOMPARE(sheet.image.pixel(40, 39), whiteRgb);
  QCOMPARE(sheet.image.pixel(39, 40), whiteRgb);
}

// The start pixel is drawn and the end pixel is not: rightwards covers x 0 to 39, leftwards x 40
// down to 1, 40 pixels either way. The diagonal takes one pixel a step, (0, 0) to (9, 9), so 10.
void CanvasTest::lineLeavesItsEndPixelOut_data() {
  QTest::addColumn<QPoint>("from");
  QTest::addColumn<QPoint>("to");
  QTest::addColumn<int>("pixels");
  QTest::newRow("rightwards") << QPoint(0, 5) << QPoint(40, 5) << 40;
  QTest::newRow("leftwards") << QPoint(40, 5) << QPoint(0, 5) << 40;
  QTest::newRow("downwards") << QPoint(5, 0) << QPoint(5, 40) << 40;
  QTest::newRow("upwards") << QPoint(5, 40) << QPoint(5, 0) << 40;
  QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(10, 10) << 10;
}

void CanvasTest::lineLeavesItsEndPixelOut() {
  QFETCH(QPoint, from);
  QFETCH(QPoint, to);
  QFETCH(int, pixels);
  Sheet sheet;
  sheet.canvas.Pen = TPen{clBlack, 1};
  sheet.canvas.MoveTo(from.x(), from.y());
  sheet.canvas.LineTo(to.x(), to.y());
  QCOMPARE(sheet.count(blackRgb), pixels);
  QCOMPARE(sheet.image.pixel(from), blackRgb);
  QCOMPARE(sheet.image.pixel(to), whiteRgb);
}

void CanvasTest::ringStaysInsideItsBox() {
  // The ring of cell (1, 1): box (4, 4) to (37, 37), pen 2, no fill.
  Sheet sheet;
  const QRgb orange = qRgb(255, 128, 0);
  // The canvas takes colours with red in the low byte: 0x0080FF is red 255, green 128, blue 0, the
  // same orange that qRgb spells from red to blue.
  sheet.canvas.Pen = TPen{0x0080FF, 2};
  sheet.canvas.Brush.Style = bsClear;
  sheet.canvas.Ellipse(4, 4, 37, 37);
  // A canvas that drew nothing would pass the loop below, so some orange must be there first.
  QVERIFY(sheet.count(orange) > 0);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (sheet.image.pixel(x, y) == orange) {
        QVERIFY2(x >= 4 && x < 37 && y >= 4 && y < 37,
                 qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
      }
  QCOMPARE(sheet.image.pixel(20, 20), whiteRgb);  // the inside stays as it was
}

void CanvasTest::clearBrushWritesTextWithoutABox() {
  Sheet clear, solid;
  for (Sheet* sheet : {&clear, &solid}) {
    // Yellow differs from both the black text and the white brush. As yellow and black both have
    // no blue, smoothed edges between them cannot come out white either, and a white pixel can
    // only be the box.
    sheet->image.fill(QColor(255, 224, 0));
    sheet->canvas.Font = TFont{clBlack, -24, fsBold};
    sheet->canvas.Brush = TBrush{clWhite, sheet == &clear ? bsClear : bsSolid};
    sheet->canvas.TextOut(10, 10, "1");
  }
  QCOMPARE(clear.count(whiteRgb), 0);  // the yellow shows round the digit
  QVERIFY(clear.count(blackRgb) > 0);
  QVERIFY(solid.count(whiteRgb) > 0);  // the box in the brush colour
  QCOMPARE(clear.image.pixel(10, 10), qRgb(255, 224, 0));
}

void CanvasTest::portColoursKeepRedInTheLowByte() {
  QCOMPARE(toQColor(0x0080FF), QColor(255, 128, 0));
  QCOMPARE(toQColor(0x00E0FF), QColor(255, 224, 0));
  // Maroon and blue are each strong in one end byte only, so swapping red and blue would show at
  // once.
  QCOMPARE(toQColor(clMaroon), QColor(128, 0, 0));
  QCOMPARE(toQColor(clBlue), QColor(0, 0, 255));
}

void CanvasTest::cellHeightIsMeasuredWithLeading_data() {
  QTest::addColumn<QString>("face");
  QTest::newRow("Arial") << QStringLiteral("Arial");
  QTest::newRow("Courier New") << QStringLiteral("Courier New");
}

void CanvasTest::cellHeightIsMeasuredWithLeading() {
  // A positive height counts the internal leading too, so its characters come out smaller. The
  // sizes come from the twins' own metrics: measure the installed face to check them.
  QFETCH(QString, face);
  const QFont font = faceFont(face.toStdString());
  QCOMPARE(pixelSizeFor(font, -14), 14);
  QFont probe = font;
  // At 1000 pixels the rounding of the metrics hardly counts, which gives a close ratio of cell
  // height to pixel size for this face.
  probe.setPixelSize(1000);
  const QFontMetricsF metrics(probe);
  const double cellPerPixel = (metrics.ascent() + metrics.descent()) / 1000;
  // Dividing by the ratio turns a cell height into a pixel size: were the ratio 1.15, a height of
  // 14 would give 12.17, rounded to 12. A negative height, as above, is the pixel size itself.
  for (const int height : {8, 14, 24, 40})
    QCOMPARE(pixelSizeFor(font, height), qRound(height / cellPerPixel));
  QVERIFY(pixelSizeFor(font, 14) < 14);
}

void CanvasTest::textIsSetAtAdvanceWidths() {
  // Pairs that the faces kern: the layout counts on the plain sum of the letters' widths.
  Sheet sheet;
  sheet.canvas.Font.Height = -16;
  for (const char* pair : {"AV", "Te", "Yo"}) {
    const std::string text(pair);
    // Kerning would pull the second letter under the first and make the pair narrower than the
    // sum, so equality holds only while it is off.
    QCOMPARE(sheet.canvas.TextWidth(text),
             sheet.canvas.TextWidth(text.substr(0, 1)) + sheet.canvas.TextWidth(text.substr(1)));
  }
}

QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
