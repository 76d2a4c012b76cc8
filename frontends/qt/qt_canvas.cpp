// qt_canvas: the board view's drawing operations on a QPainter.
#include "frontends/qt/qt_canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Metric twins: the same advance widths, so texts measure as the layout expects. A pair also
// shares its character cell (ascent + descent, from the fonts' own tables) as a share of the em,
// which turns a positive height into pixels without loading the face at a probe size.
struct FaceTwin {
  std::string_view face;
  const char* twin;
  double cellPerEm;
};
constexpr double emUnits = 2048;
constexpr FaceTwin faceTwins[] = {{"Arial", "Liberation Sans", (1854 + 434) / emUnits},
                                  {"Courier New", "Liberation Mono", (1705 + 615) / emUnits}};

const FaceTwin* twinOf(std::string_view face) {
  for (const FaceTwin& pair : faceTwins)
    if (pair.face == face) return &pair;
  return nullptr;
}

// The cell of a face without a twin, measured on a probe size large enough that rounding of
// the metrics does not matter.
double measuredCellPerEm(const QFont& face) {
  constexpr int probeSize = 100;
  QFont probe = face;
  probe.setPixelSize(probeSize);
  const QFontMetricsF metrics(probe);
  return (metrics.ascent() + metrics.descent()) / probeSize;
}

// The pixels from a to b, both included, in whichever order they come. (QRect::normalized()
// shifts reversed inclusive bounds by one.)
QRect spanning(QPoint a, QPoint b) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

}  // namespace

QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor toQColor(TColor color) {
  if (isSystemColor(color)) {
    const QPalette palette = QGuiApplication::palette();
    return color == clBtnFace ? palette.color(QPalette::Button)
                              : palette.color(QPalette::WindowText);
  }
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QFont faceFont(std::string_view face) {
  QFont font;
  QStringList families{qText(face)};
  if (const FaceTwin* pair = twinOf(face)) families << QString::fromLatin1(pair->twin);
  font.setFamilies(families);
  // Every text in the window is the program's own ASCII, which both faces hold, set glyph by
  // glyph at its advance width, unkerned, as the layout was measured. So no fallback faces and no
  // shaping: start-up then neither searches all fonts per face nor loads the shaping tables.
  font.setStyleStrategy(
      QFont::StyleStrategy(QFont::PreferMatch | QFont::NoFontMerging | QFont::PreferNoShaping));
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

int pixelSizeFor(const QFont& face, int height) {
  if (height < 0) return -height;
  if (height == 0) return QFontMetrics(face).height();
  // The cell height (ascent + descent) grows in step with the pixel size.
  const FaceTwin* pair = twinOf(face.families().value(0).toStdString());
  const double cellPerEm = pair != nullptr ? pair->cellPerEm : measuredCellPerEm(face);
  return std::max(1, static_cast<int>(std::lround(height / cellPerEm)));
}

QFont layoutFont(const TFontSpec& wanted) {
  const TFontSpec& own = wanted.face.empty() ? formFont : wanted;
  QFont font = faceFont(own.face);
  font.setPixelSize(pixelSizeFor(font, own.height));
  font.setBold(own.style == fsBold);
  return font;
}

QtCanvas::QtCanvas(std::string_view face) : face_(faceFont(face)) {}

QFont QtCanvas::currentFont() {
  if (!cacheValid_ || cachedHeight_ != Font.Height || cachedStyle_ != Font.Style) {
    cachedFont_ = face_;
    cachedFont_.setPixelSize(pixelSizeFor(face_, Font.Height));
    cachedFont_.setBold(Font.Style == fsBold);
    cachedHeight_ = Font.Height;
    cachedStyle_ = Font.Style;
    cacheValid_ = true;
  }
  return cachedFont_;
}

void QtCanvas::setZoom(double zoom) { pixels_ = PixelMap(zoom); }

namespace {
QRect toQRect(const PixelRect& r) { return QRect(r.x, r.y, r.width, r.height); }
}  // namespace

QRect QtCanvas::span(int left, int top, int right, int bottom) const {
  return toQRect(pixels_.span(left, top, right, bottom));
}

void QtCanvas::paint(const QRect& area, const std::function<void(QPainter&)>& draw) {
  if (active_ != nullptr) {
    draw(*active_);
    return;
  }
  QPaintDevice* target = device ? device() : nullptr;
  if (target == nullptr) return;
  QPainter painter(target);
  draw(painter);
  painter.end();
  if (drawn) drawn(area);
}

void QtCanvas::FillRect(const TRect& rect) {
  if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  const QRect area = toQRect(pixels_.fillSpan(rect.Left, rect.Top, rect.Right, rect.Bottom));
  const QColor color = toQColor(Brush.Color);
  paint(area, [&](QPainter& painter) { painter.fillRect(area, color); });
}

void QtCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void QtCanvas::plotLine(QPainter& painter, QPoint from, QPoint to) const {
  const QColor color = toQColor(Pen.Color);
  pixels_.linePixels(from.x(), from.y(), to.x(), to.y(),
                     [&](const PixelRect& pixels) { painter.fillRect(toQRect(pixels), color); });
}

void QtCanvas::LineTo(int x, int y) {
  const QPoint from = penPos_, to(x, y);
  penPos_ = to;
  if (from == to) return;
  const int width = std::max(1, Pen.Width);
  const QRect box = spanning(from, to).adjusted(-width, -width, width, width);
  const QRect area = span(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
  paint(area, [&](QPainter& painter) {
    if (width == 1) {
      plotLine(painter, from, to);
      return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(toQColor(Pen.Color), std::max(1, at(width)), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPoint(at(from.x()), at(from.y())), QPoint(at(to.x()), at(to.y())));
  });
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const int width = std::max(1, at(std::max(1, Pen.Width)));
  // The outline lies inside the box, whose right and bottom bounds are exclusive.
  const QRect box = span(x1, y1, x2, y2);
  const QColor pen = toQColor(Pen.Color);
  const bool filled = Brush.Style != bsClear;
  const QColor fill = filled ? toQColor(Brush.Color) : QColor();
  paint(box, [&](QPainter& painter) {
    ellipsePixels(
        {box.x(), box.y(), box.width(), box.height()}, width,
        [&](const PixelRect& run) { painter.fillRect(toQRect(run), pen); },
        [&](const PixelRect& run) {
          if (filled) painter.fillRect(toQRect(run), fill);
        });
  });
}

void QtCanvas::TextOut(int x, int y, std::string_view text) {
  const QString s = qText(text);
  const QFontMetrics layoutMetrics(currentFont());
  const QRect box = span(x, y, x + layoutMetrics.horizontalAdvance(s), y + layoutMetrics.height());
  // Drawn at the target's size, not scaled from the layout's: sharp at every zoom.
  QFont font = currentFont();
  if (pixels_.scale() != 1) font.setPixelSize(std::max(1, at(font.pixelSize())));
  const QFontMetrics metrics(font);
  paint(box, [&](QPainter& painter) {
    if (Brush.Style == bsSolid) painter.fillRect(box, toQColor(Brush.Color));
    painter.setFont(font);
    painter.setPen(toQColor(Font.Color));
    painter.drawText(QPoint(box.left(), box.top() + metrics.ascent()), s);
  });
}

int QtCanvas::TextWidth(std::string_view text) {
  return QFontMetrics(currentFont()).horizontalAdvance(qText(text));
}
