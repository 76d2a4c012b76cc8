// pixel_canvas: lines, rings and texts as rectangles and glyphs.
#include "frontends/drawn/pixel_canvas.h"

#include <algorithm>

#include "frontends/drawn/font_metrics.h"
#include "i18n/utf8.h"

TFontSpec PixelCanvas::currentFont() const { return {face_, Font.Height, Font.Style, Font.Color}; }

// The fills of rectangles, lines and rings all end here. An empty run draws nothing and does not
// call drawn.
void PixelCanvas::filled(const PixelRect& pixels, TColor color) {
  if (pixels.width <= 0 || pixels.height <= 0) return;
  fillPixels(pixels, color);
  if (drawn) drawn();
}

void PixelCanvas::fill(const TRect& rect, TColor color) {
  // Tested in layout pixels, before the mapping, so an empty or reversed rectangle never reaches
  // fillSpan.
  if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  filled(pixels_.fillSpan(rect.Left, rect.Top, rect.Right, rect.Bottom), color);
}

void PixelCanvas::FillRect(const TRect& rect) { fill(rect, Brush.Color); }

void PixelCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void PixelCanvas::LineTo(int x, int y) {
  const int fromX = penX_, fromY = penY_;
  penX_ = x;
  penY_ = y;
  const int width = std::max(1, Pen.Width);
  const TColor color = Pen.Color;
  // A wide line grows to the right of a vertical line and below any other.
  const bool across = fromY != y;
  // A pen of width 2 on a vertical line at x = 5 draws columns 5 and 6, each mapped to the
  // target's pixels on its own.
  for (int step = 0; step < width; ++step)
    pixels_.linePixels(fromX + (across ? step : 0), fromY + (across ? 0 : step),
                       x + (across ? step : 0), y + (across ? 0 : step),
                       [&](const PixelRect& pixels) { filled(pixels, color); });
}

void PixelCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const PixelRect box = pixels_.span(x1, y1, x2, y2);
  // Kept to at least one pixel, so that the ring does not vanish at a small scale.
  const int width = std::max(1, pixels_.at(std::max(1, Pen.Width)));
  const TColor pen = Pen.Color, fillColor = Brush.Color;
  const bool withInside = Brush.Style != bsClear;
  ellipsePixels(
      box, width, [&](const PixelRect& run) { filled(run, pen); },
      [&](const PixelRect& run) {
        if (withInside) filled(run, fillColor);
      });
}

void PixelCanvas::textAt(int x, int y, const TFontSpec& font, std::string_view text) {
  const FontMetrics& metrics = metricsOf(font);
  // The height may be given as a negative number; only its size counts here.
  const int size = std::max(1, pixels_.at(font.height < 0 ? -font.height : font.height));
  // The ascent is scaled and rounded to the nearest pixel: 11 at scale 1.5 is 16.5, which gives
  // 17.
  const int baseline = pixels_.at(y) + static_cast<int>(metrics.ascent * pixels_.scale() + 0.5);
  int left = x;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character ch = utf8At(text, at);
    // left adds up in layout pixels and is mapped anew for each glyph, so rounding errors do not
    // pile up along the text.
    drawGlyph(pixels_.at(left), baseline, text.substr(at, ch.length), font, size);
    left += advanceWidth(metrics, ch.code);
    at += ch.length;
  }
  if (drawn) drawn();
}

void PixelCanvas::TextOut(int x, int y, std::string_view text) {
  const TFontSpec font = currentFont();
  // The background goes first, or it would cover the glyphs.
  if (Brush.Style == bsSolid)
    fill({x, y, x + textWidth(font, text), y + metricsOf(font).ascent + metricsOf(font).descent},
         Brush.Color);
  textAt(x, y, font, text);
}

int PixelCanvas::TextWidth(std::string_view text) { return textWidth(currentFont(), text); }
