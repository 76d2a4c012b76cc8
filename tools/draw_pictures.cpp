// draw_pictures: draws the window's two pictures and the program's icon (PNGs in the desktop's
// sizes to install, a bitmap for the window). Run by hand when a picture should change; its output
// is committed in ui/pictures/:
//   draw_pictures ui/pictures
// The logo and the hint picture are 24-bit bitmaps whose bottom-left pixel gives the colour
// that the window shows transparent; the drawing keeps clear of that colour.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QColor keyColor(240, 240, 240);  // near the window's face, so smoothed edges blend in
const QColor navy(0, 0, 128);
const QColor maroon(128, 0, 0);
const QColor bulbYellow(255, 224, 0);
const QColor rayOrange(255, 128, 0);
const QColor socketGray(128, 128, 128);
const QColor hintGray(160, 160, 160);

QFont boldFont(const char* family, int pixels) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// 79 x 19 times scale: a small 2 x 2 board beside the program's name.
QImage drawLogo(int scale) {
  QImage image(79 * scale, 19 * scale, QImage::Format_RGB888);
  image.fill(keyColor);
  QPainter p(&image);
  p.scale(scale, scale);
  const QColor squares[] = {navy, rayOrange, rayOrange, navy};
  for (int i = 0; i < 4; ++i) p.fillRect(1 + 8 * (i % 2), 2 + 8 * (i / 2), 7, 7, squares[i]);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(boldFont("Liberation Sans", 14));
  p.setPen(navy);
  p.drawText(QRect(19, 0, 60, 19), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kwadrix"));
  return image;
}

// 80 x 41 times scale: a light bulb with rays, and the word "hint" beside it.
QImage drawHint(int scale) {
  QImage image(80 * scale, 41 * scale, QImage::Format_RGB888);
  image.fill(keyColor);
  QPainter p(&image);
  p.scale(scale, scale);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(17, 15);
  constexpr double glass = 8, rayFrom = 10.5, rayTo = 14;
  p.setPen(QPen(rayOrange, 2, Qt::SolidLine, Qt::RoundCap));
  for (int step = -3; step <= 3; ++step) {  // a fan over the top, none under the socket
    const double angle = std::numbers::pi / 2 + step * std::numbers::pi / 6;
    const QPointF dir(std::cos(angle), -std::sin(angle));
    p.drawLine(centre + dir * rayFrom, centre + dir * rayTo);
  }
  QPainterPath bulb;
  bulb.addEllipse(centre, glass, glass);
  bulb.addRect(QRectF(centre.x() - 4, centre.y() + 4, 8, 6));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(bulbYellow);
  p.drawPath(bulb.simplified());
  p.setPen(Qt::NoPen);
  p.setBrush(socketGray);
  p.drawRoundedRect(QRectF(centre.x() - 4, centre.y() + 11, 8, 7), 1.5, 1.5);
  p.setPen(QPen(Qt::white, 1));
  p.drawLine(QPointF(centre.x() - 4, centre.y() + 13.5),
             QPointF(centre.x() + 4, centre.y() + 13.5));
  p.drawLine(QPointF(centre.x() - 4, centre.y() + 15.5),
             QPointF(centre.x() + 4, centre.y() + 15.5));
  p.setFont(boldFont("Liberation Sans", 20));
  p.setPen(Qt::black);
  p.drawText(QRect(35, 0, 45, 41), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("hint"));
  return image;
}

// The icon's sizes in the desktop's hicolor theme. The 128 is also the window's icon.
constexpr int iconSizes[] = {16, 24, 32, 48, 64, 128, 256};

struct IconDigit {
  int column, row;
  const char* text;
  QColor color;
};
// The icon's 4 x 4 board: givens, a played digit with the ring (the last), a hint at (2, 1).
const IconDigit iconDigits[] = {{0, 0, "1", maroon},    {1, 0, "0", maroon},   {3, 1, "0", maroon},
                                {0, 2, "0", Qt::black}, {2, 1, "1", hintGray}, {1, 3, "1", maroon},
                                {3, 3, "1", Qt::black}};
constexpr int hintColumn = 2, hintRow = 1, ringColumn = 3, ringRow = 3;

// 48 x 48 and up: the board with its digits, drawn for each size rather than scaled.
QImage drawIconWithDigits(int side) {
  const double k = side / 128.0;
  const int cell = (side - 2 * (side / 16)) / 4;
  const int margin = (side - 4 * cell) / 2;
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(96, 96, 96), 3 * k));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(margin - 4 * k, margin - 4 * k, 4 * cell + 8 * k, 4 * cell + 8 * k),
                    10 * k, 10 * k);
  p.fillRect(QRect(margin + hintColumn * cell, margin + hintRow * cell, cell, cell), bulbYellow);
  p.setPen(QPen(Qt::black, 1.5 * k));
  for (int i = 1; i < 4; ++i) {
    p.drawLine(QPointF(margin + i * cell, margin), QPointF(margin + i * cell, margin + 4 * cell));
    p.drawLine(QPointF(margin, margin + i * cell), QPointF(margin + 4 * cell, margin + i * cell));
  }
  p.setFont(boldFont("Liberation Mono", static_cast<int>(std::lround(22 * k))));
  for (const IconDigit& d : iconDigits) {
    p.setPen(d.color);
    p.drawText(QRect(margin + d.column * cell, margin + d.row * cell, cell, cell), Qt::AlignCenter,
               QString::fromLatin1(d.text));
  }
  p.setPen(QPen(rayOrange, 3 * k));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(margin + ringColumn * cell + 3 * k, margin + ringRow * cell + 3 * k,
                       cell - 6 * k, cell - 6 * k));
  return image;
}

// Under 48 pixels a digit cannot be read: each becomes a block of its colour, on whole pixels
// without smoothing, with a pixel's gap between blocks and the ring as an outline in the gap.
QImage drawSmallIcon(int side) {
  const int pitch = (side - 3) / 4;  // a block and the gap before it
  const int block = pitch - 1;
  const int frame = (side - (4 * pitch + 3)) / 2;
  const int inner = 4 * pitch + 2;  // from one side of the frame to the other
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  // Filled rectangles only: they cover exactly the pixels they name, unlike pen outlines.
  const QRect board(frame, frame, inner + 1, inner + 1);
  p.fillRect(board, QColor(96, 96, 96));
  p.fillRect(board.adjusted(1, 1, -1, -1), Qt::white);
  for (const QPoint corner : {board.topLeft(), board.topRight(), board.bottomLeft(),
                              board.bottomRight()})  // rounded just enough
    image.setPixel(corner, qRgba(0, 0, 0, 0));
  const auto blockAt = [&](int column, int row) {
    return QRect(frame + 2 + column * pitch, frame + 2 + row * pitch, block, block);
  };
  p.fillRect(blockAt(ringColumn, ringRow).adjusted(-1, -1, 1, 1), rayOrange);
  for (const IconDigit& d : iconDigits) {
    const QRect box = blockAt(d.column, d.row);
    if (d.column == hintColumn && d.row == hintRow) {
      p.fillRect(box, bulbYellow);
      if (block >= 4) p.fillRect(box.adjusted(1, 1, -1, -1), d.color);
    } else {
      p.fillRect(box, d.color);
    }
  }
  return image;
}

QImage drawIcon(int side) { return side >= 48 ? drawIconWithDigits(side) : drawSmallIcon(side); }

// The icon as the window reads it at start-up: a 32-bit bitmap with an alpha mask (version 4
// header), which Qt reads without an image library. Qt's own writer would drop the alpha.
bool saveBitmapWithAlpha(const QImage& picture, const QString& path) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);  // B, G, R, A in memory
  constexpr quint32 fileHeaderSize = 14, infoHeaderSize = 108;
  constexpr quint32 bitFields = 3, sRgbSpace = 0x73524742;  // "sRGB"
  constexpr quint32 pixelsPerMetre = 2835;                  // 72 dots per inch
  const auto pixelBytes = static_cast<quint32>(image.width() * image.height() * 4);
  QByteArray bytes;
  const auto put = [&bytes](auto value) {
    char little[sizeof value];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof value);
  };
  bytes.append("BM");
  put(fileHeaderSize + infoHeaderSize + pixelBytes);
  put(quint32{0});
  put(fileHeaderSize + infoHeaderSize);
  put(infoHeaderSize);
  put(qint32(image.width()));
  put(qint32(image.height()));  // positive: the bottom row comes first
  put(quint16{1});
  put(quint16{32});
  put(bitFields);
  put(pixelBytes);
  put(pixelsPerMetre);
  put(pixelsPerMetre);
  put(quint32{0});
  put(quint32{0});
  for (const quint32 mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) put(mask);
  put(sRgbSpace);
  bytes.append(infoHeaderSize - 60, '\0');  // end points and gammas, unused in sRGB
  for (int y = image.height() - 1; y >= 0; --y)
    bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  const QImage icon = drawIcon(128);
  bool ok = icon.save(out.filePath(QStringLiteral("kwadrix.png")), "PNG") &&
            saveBitmapWithAlpha(icon, out.filePath(QStringLiteral("kwadrix.bmp")));
  // The window's pictures at 1x, and at 2x and 3x for zoomed windows and dense screens.
  for (const int scale : {1, 2, 3}) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    ok = ok &&
         drawLogo(scale).save(out.filePath(QStringLiteral("logo%1.bmp").arg(suffix)), "BMP") &&
         drawHint(scale).save(out.filePath(QStringLiteral("hint%1.bmp").arg(suffix)), "BMP");
  }
  // The other sizes for the desktop; the 128 is kwadrix.png above, kept under the name the
  // window's test and older installs know.
  for (const int side : iconSizes)
    if (side != 128)
      ok = ok &&
           drawIcon(side).save(out.filePath(QStringLiteral("kwadrix-%1.png").arg(side)), "PNG");
  if (!ok) QTextStream(stderr) << "cannot write the pictures into " << out.path() << "\n";
  return ok ? 0 : 1;
}
