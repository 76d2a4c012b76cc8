// web_canvas: drawing calls handed to the page.
#include "ui/web/web_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "i18n/utf8.h"
#include "ui/font_metrics.h"

// The page's drawing calls (page.js, page.draw), in the canvas's own pixels.
EM_JS(void, pageFill, (int target, int x, int y, int width, int height, uint32_t rgb),
      { Module.page.draw.fill(target, x, y, width, height, rgb); });
// Both strings are turned into JavaScript strings during the call, so the caller's buffers need to
// live no longer than that.
EM_JS(void, pageGlyph,
      (int target, int x, int baseline, const char* glyph, const char* face, int size, int bold,
       uint32_t rgb),
      {
        Module.page.draw.glyph(target, x, baseline, UTF8ToString(glyph), UTF8ToString(face), size,
                               bold, rgb);
      });

namespace {

// The desktop's light grey face and black text, as Qt's default palette has them.
constexpr uint32_t buttonFace = 0xEFEFEF, windowText = 0x000000;

}  // namespace

// TColor keeps red in its lowest byte, the page wants it in the highest, so the outer bytes swap:
// 0x123456 becomes 0x563412. System colours carry no such bytes and are looked up instead; each
// one but clBtnFace comes out as the text colour.
uint32_t webColor(TColor color) {
  if (isSystemColor(color)) return color == clBtnFace ? buttonFace : windowText;
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

WebCanvas::WebCanvas(std::string_view face, WebTarget target) : face_(face), target_(target) {}

// A snapshot of Font with this canvas's face. textAt takes the font as an argument, so text can
// also be drawn in another one without touching Font.
TFontSpec WebCanvas::currentFont() const { return {face_, Font.Height, Font.Style, Font.Color}; }

void WebCanvas::fillPixels(const PixelRect& pixels, TColor color) {
  // Lines and ellipses arrive here without passing through fill, so empty runs are dropped here as
  // well.
  if (pixels.width <= 0 || pixels.height <= 0) return;
  pageFill(static_cast<int>(target_), pixels.x, pixels.y, pixels.width, pixels.height,
           webColor(color));
  if (drawn) drawn();
}

// Takes layout coordinates, with Right and Bottom exclusive; an empty or reversed rectangle draws
// nothing.
void WebCanvas::fill(const TRect& rect, TColor color) {
  if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  fillPixels(pixels_.fillSpan(rect.Left, rect.Top, rect.Right, rect.Bottom), color);
}

void WebCanvas::FillRect(const TRect& rect) { fill(rect, Brush.Color); }

void WebCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void WebCanvas::LineTo(int x, int y) {
  // The pen moves to the new end before drawing, so successive calls continue one path from the
  // start kept here.
  const int fromX = penX_, fromY = penY_;
  penX_ = x;
  penY_ = y;
  const int width = std::max(1, Pen.Width);
  const TColor color = Pen.Color;
  // A wide line grows to the right of a vertical line and below any other.
  const bool across = fromY != y;
  for (int step = 0; step < width; ++step)
    pixels_.linePixels(fromX + (across ? step : 0), fromY + (across ? 0 : step),
                       x + (across ? step : 0), y + (across ? 0 : step),
                       [&](const PixelRect& pixels) { fillPixels(pixels, color); });
}

void WebCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const PixelRect box = pixels_.span(x1, y1, x2, y2);
  // The width is scaled to canvas pixels and held at 1 or more, so a thin outline does not vanish
  // at a small scale.
  const int width = std::max(1, pixels_.at(std::max(1, Pen.Width)));
  const TColor pen = Pen.Color, fillColor = Brush.Color;
  const bool filled = Brush.Style != bsClear;
  ellipsePixels(
      box, width, [&](const PixelRect& run) { fillPixels(run, pen); },
      [&](const PixelRect& run) {
        if (filled) fillPixels(run, fillColor);
      });
}

void WebCanvas::textAt(int x, int y, const TFontSpec& font, std::string_view text) {
  const FontMetrics& metrics = metricsOf(font);
  const std::string face = font.face == "Courier New" ? "Liberation Mono" : "Liberation Sans";
  // Only the size of the height counts here; its sign is dropped.
  const int size = std::max(1, pixels_.at(font.height < 0 ? -font.height : font.height));
  // The page places glyphs by their baseline while y is the top of the text, so the scaled ascent
  // is added, rounded to the nearest pixel: an ascent of 11 at scale 1.5 gives 16.5 and so 17.
  const int baseline = pixels_.at(y) + static_cast<int>(metrics.ascent * pixels_.scale() + 0.5);
  int left = x;
  // Goes character by character, not byte by byte, and ends only because each ch.length is at
  // least 1.
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character ch = utf8At(text, at);
    const std::string glyph(text.substr(at, ch.length));
    pageGlyph(static_cast<int>(target_), pixels_.at(left), baseline, glyph.c_str(), face.c_str(),
              size, font.style == fsBold ? 1 : 0, webColor(font.color));
    // left stays in layout units and is scaled anew for each glyph, so rounding errors do not add
    // up along the line and the text keeps the width textWidth measures.
    left += advanceWidth(metrics, ch.code);
    at += ch.length;
  }
  if (drawn) drawn();
}

void WebCanvas::TextOut(int x, int y, std::string_view text) {
  // One font for both the background box and the glyphs, so the box fits the text. With a brush
  // that is not solid, what lies behind the text stays visible.
  const TFontSpec font = currentFont();
  if (Brush.Style == bsSolid)
    fill({x, y, x + textWidth(font, text), y + metricsOf(font).ascent + metricsOf(font).descent},
         Brush.Color);
  textAt(x, y, font, text);
}

// In layout units, before scaling, as the coordinates TextOut takes.
int WebCanvas::TextWidth(std::string_view text) { return textWidth(currentFont(), text); }
