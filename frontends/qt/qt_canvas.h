// qt_canvas: the port's Canvas on Qt, with the pixel rules the board view relies on: a line
// leaves out its end pixel, FillRect excludes Right and Bottom, a clear brush draws no text box.
// It paints on a QImage (the board's backing image) or, inside a paint event, on a widget. The
// callers' coordinates are the layout's; a zoom maps them to whole pixels of the target, so that
// lines and edges stay sharp and no line is ever thinner than one pixel.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <functional>
#include <string>
#include <string_view>

#include "ui/layout.h"
#include "ui/pixel_map.h"
#include "ui/port.h"

class QPaintDevice;
class QPainter;
class QColor;

// A text of the port (UTF-8) as Qt shows it: the one conversion every widget and canvas uses.
QString qText(std::string_view text);

// A port colour as Qt shows it; the system colours come from the application's palette.
QColor toQColor(TColor color);

// The face of a layout font, with its metric twin where Arial or Courier New are missing.
QFont faceFont(std::string_view face);

// The pixel size of a port font height: negative is the character height, positive the height
// of the character cell (internal leading included).
int pixelSizeFor(const QFont& face, int height);

// A font of the layout table as the window sets it; one without a face is the window's.
QFont layoutFont(const TFontSpec& wanted);

class QtCanvas : public Canvas {
 public:
  explicit QtCanvas(std::string_view face);

  // Where calls without a running paint event draw, asked for at each call; none draws nothing.
  std::function<QPaintDevice*()> device;
  // Told of every rectangle drawn outside a paint event, in the target's coordinates, so that
  // it reaches the screen.
  std::function<void(const QRect&)> drawn;

  // The target's pixels per layout pixel; 1 draws the layout as it is.
  void setZoom(double zoom);

  // While a paint event runs, calls draw with its painter.
  void begin(QPainter& painter) { active_ = &painter; }
  void end() { active_ = nullptr; }

  void FillRect(const TRect& rect) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;

  // The QFont that Font stands for at the moment, at the layout's size.
  QFont currentFont();

 private:
  int at(int v) const { return pixels_.at(v); }
  QRect span(int left, int top, int right, int bottom) const;
  // Runs draw with the paint event's painter, or with a painter of its own on the device.
  void paint(const QRect& area, const std::function<void(QPainter&)>& draw);
  void plotLine(QPainter& painter, QPoint from, QPoint to) const;

  QFont face_;
  QPainter* active_ = nullptr;
  QPoint penPos_;
  // The last font made, kept: the cell digits ask for the same one again and again.
  int cachedHeight_ = 0;
  TFontStyle cachedStyle_ = fsRegular;
  QFont cachedFont_;
  bool cacheValid_ = false;
  PixelMap pixels_;
};
