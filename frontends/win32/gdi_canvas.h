// gdi_canvas: the port's Canvas on a GDI bitmap of its own: the rectangles and glyphs of a
// PixelCanvas drawn by GDI, in Windows' own Arial and Courier New, at the monitor's pixels. The
// window copies the bitmap to the screen; the board's keeps what was drawn between paints (the
// ring, the hint marks), as the desktop's backing image does.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "frontends/drawn/pixel_canvas.h"
#include "frontends/win32/win32_api.h"

// A port colour as GDI takes it; the system colours are Windows' own.
COLORREF gdiColor(TColor color);

class GdiCanvas : public PixelCanvas {
 public:
  explicit GdiCanvas(std::string_view face);
  ~GdiCanvas() override;
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  // The bitmap made anew at a size in pixels, filled with the window's face colour.
  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // The bitmap's device context, to copy from or draw pictures on.
  HDC dc() const { return dc_; }

 protected:
  void fillPixels(const PixelRect& pixels, TColor color) override;
  void drawGlyph(int x, int baseline, std::string_view glyph, const TFontSpec& font,
                 int size) override;

 private:
  HFONT fontFor(const TFontSpec& font, int size);

  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ firstBitmap_ = nullptr;
  HGDIOBJ firstFont_ = nullptr;
  int width_ = 0, height_ = 0;
  // Each font made once: face, pixel size, bold.
  std::map<std::tuple<std::string, int, bool>, HFONT> fonts_;
};
