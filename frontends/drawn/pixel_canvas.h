// pixel_canvas: the port's Canvas for a front end that draws its own pixels (the browser's
// canvas, Windows' GDI): every drawing call comes down to filled rectangles and single glyphs in
// the target's pixels. The layout's coordinates become pixels as PixelMap maps them, so that lines
// are whole pixels at any scale; texts are set glyph by glyph at the widths of the layout's font
// table, as the desktop sets them.
#pragma once

#include <functional>
#include <string_view>

#include "ui/layout.h"
#include "ui/pixel_map.h"
#include "ui/port.h"

class PixelCanvas : public Canvas {
 public:
  // face: the control's font face, for the port's TextOut.
  explicit PixelCanvas(std::string_view face) : face_(face) {}

  // Told after every drawing call, so that it reaches the screen.
  std::function<void()> drawn;

  // Target pixels per layout pixel.
  void setScale(double scale) { pixels_ = PixelMap(scale); }
  double scale() const { return pixels_.scale(); }

  void FillRect(const TRect& rect) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;

  // A text in the given font with its cell's top-left corner at (x, y) of the layout; the
  // controls' texts come this way.
  void textAt(int x, int y, const TFontSpec& font, std::string_view text);
  // The target's pixels of a rectangle of the layout.
  PixelRect pixelsOf(const TRect& rect) const {
    return pixels_.span(rect.Left, rect.Top, rect.Right, rect.Bottom);
  }
  // A rectangle of the layout filled with a colour.
  void fill(const TRect& rect, TColor color);

 protected:
  // The target's own drawing: a rectangle of pixels in a colour, and one character (UTF-8) with
  // its baseline's left end at (x, baseline), size pixels high (the font's em).
  virtual void fillPixels(const PixelRect& pixels, TColor color) = 0;
  virtual void drawGlyph(int x, int baseline, std::string_view glyph, const TFontSpec& font,
                         int size) = 0;

 private:
  void filled(const PixelRect& pixels, TColor color);
  TFontSpec currentFont() const;

  std::string_view face_;
  int penX_ = 0, penY_ = 0;
  PixelMap pixels_;
};
