// web_canvas: the port's Canvas on an HTML canvas, through the page's drawing calls (page.js):
// the rectangles and glyphs a PixelCanvas comes down to.
#pragma once

#include <cstdint>

#include "frontends/drawn/pixel_canvas.h"

// A port colour as the page shows it: 0xRRGGBB; the system colours are the desktop's defaults.
uint32_t webColor(TColor color);

// What a canvas draws on: the page's canvas of the client area, or the board's own image, which
// keeps what was drawn between paints (the ring, the hint marks) as the desktop's does.
enum class WebTarget : int { Client = 0, Board = 1 };

class WebCanvas : public PixelCanvas {
 public:
  // face: the control's font face.
  WebCanvas(std::string_view face, WebTarget target) : PixelCanvas(face), target_(target) {}

 protected:
  void fillPixels(const PixelRect& pixels, TColor color) override;
  void drawGlyph(int x, int baseline, std::string_view glyph, const TFontSpec& font,
                 int size) override;

 private:
  WebTarget target_;
};
