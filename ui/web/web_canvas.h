// web_canvas: the port's Canvas on an HTML canvas, through the page's drawing calls (page.js).
// The layout's coordinates become the canvas's own pixels as every toolkit maps them (PixelMap),
// so that lines are whole pixels at any pixel ratio; texts are set glyph by glyph at the widths
// of the layout's font table, as the desktop sets them.
#pragma once

#include <functional>
#include <string_view>

#include "ui/layout.h"
#include "ui/pixel_map.h"
#include "ui/port.h"

// A port colour as the page shows it: 0xRRGGBB; the system colours are the desktop's defaults.
uint32_t webColor(TColor color);

// What a canvas draws on: the page's canvas of the client area, or the board's own image, which
// keeps what was drawn between paints (the ring, the hint marks) as the desktop's does.
enum class WebTarget : int { Client = 0, Board = 1 };

class WebCanvas : public Canvas {
 public:
  // face: the control's font face.
  WebCanvas(std::string_view face, WebTarget target);

  // Told after every drawing call, so that it reaches the screen.
  std::function<void()> drawn;

  // Canvas pixels per layout pixel.
  void setScale(double scale) { pixels_ = PixelMap(scale); }

  void FillRect(const TRect& rect) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;

  // A text in the given font with its cell's top-left corner at (x, y) of the client area;
  // the controls' texts come this way.
  void textAt(int x, int y, const TFontSpec& font, std::string_view text);
  // The canvas's pixels of a rectangle of the client area.
  PixelRect pixelsOf(const TRect& rect) const {
    return pixels_.span(rect.Left, rect.Top, rect.Right, rect.Bottom);
  }
  // A rectangle of the client area filled with a colour.
  void fill(const TRect& rect, TColor color);

 private:
  TFontSpec currentFont() const;
  void fillPixels(const PixelRect& pixels, TColor color);

  std::string_view face_;
  WebTarget target_;
  int penX_ = 0, penY_ = 0;
  PixelMap pixels_;
};
