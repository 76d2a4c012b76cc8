// web_canvas: drawing calls handed to the page.
#include "ui/web/web_canvas.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "i18n/utf8.h"
#include "ui/font_metrics.h"

// The page's drawing calls (page.js, page.draw), in the canvas's own pixels.
EM_JS(void, pageFill, (int x, int y, int width, int height, uint32_t rgb),
      { Module.page.draw.fill(x, y, width, height, rgb); });
EM_JS(void, pageEllipse,
      (int x, int y, int width, int height, int penWidth, uint32_t pen, int fill),
      { Module.page.draw.ellipse(x, y, width, height, penWidth, pen, fill); });
EM_JS(void, pageGlyph,
      (int x, int baseline, const char* glyph, const char* face, int size, int bold, uint32_t rgb),
      {
        Module.page.draw.glyph(x, baseline, UTF8ToString(glyph), UTF8ToString(face), size, bold,
                               rgb);
      });

namespace {

// The desktop's light grey face and black text, as Qt's default palette has them.
constexpr uint32_t buttonFace = 0xEFEFEF, windowText = 0x000000;

}  // namespace

uint32_t webColor(TColor color) {
  if (isSystemColor(color)) return color == clBtnFace ? buttonFace : windowText;
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

WebCanvas::WebCanvas(std::string_view face, int originX, int originY)
    : face_(face), originX_(originX), originY_(originY) {}

TFontSpec WebCanvas::currentFont() const { return {face_, Font.Height, Font.Style, Font.Color}; }

void WebCanvas::fillPixels(const PixelRect& pixels, TColor color) {
  if (pixels.width > 0 && pixels.height > 0)
    pageFill(pixels.x, pixels.y, pixels.width, pixels.height, webColor(color));
}

void WebCanvas::fill(const TRect& rect, TColor color) {
  if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  fillPixels(pixels_.fillSpan(rect.Left, rect.Top, rect.Right, rect.Bottom), color);
}

void WebCanvas::FillRect(const TRect& rect) {
  fill({rect.Left + originX_, rect.Top + originY_, rect.Right + originX_, rect.Bottom + originY_},
       Brush.Color);
}

void WebCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void WebCanvas::LineTo(int x, int y) {
  const int fromX = penX_ + originX_, fromY = penY_ + originY_;
  penX_ = x;
  penY_ = y;
  const int width = std::max(1, Pen.Width);
  const TColor color = Pen.Color;
  // A wide line grows to the right and below, as the desktop's flat-capped pen covers it.
  for (int step = 0; step < width; ++step)
    pixels_.linePixels(fromX + (fromY == y + originY_ ? 0 : step),
                       fromY + (fromY == y + originY_ ? step : 0),
                       x + originX_ + (fromY == y + originY_ ? 0 : step),
                       y + originY_ + (fromY == y + originY_ ? step : 0),
                       [&](const PixelRect& pixels) { fillPixels(pixels, color); });
}

void WebCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const PixelRect box = pixels_.span(x1 + originX_, y1 + originY_, x2 + originX_, y2 + originY_);
  const int penWidth = std::max(1, pixels_.at(std::max(1, Pen.Width)));
  pageEllipse(box.x, box.y, box.width, box.height, penWidth, webColor(Pen.Color),
              Brush.Style == bsClear ? -1 : static_cast<int>(webColor(Brush.Color)));
}

void WebCanvas::textAt(int x, int y, const TFontSpec& font, std::string_view text) {
  const FontMetrics& metrics = metricsOf(font);
  const std::string face = font.face == "Courier New" ? "Liberation Mono" : "Liberation Sans";
  const int size = std::max(1, pixels_.at(font.height < 0 ? -font.height : font.height));
  const int baseline = pixels_.at(y) + static_cast<int>(metrics.ascent * pixels_.scale() + 0.5);
  int left = x;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character ch = utf8At(text, at);
    const std::string glyph(text.substr(at, ch.length));
    pageGlyph(pixels_.at(left), baseline, glyph.c_str(), face.c_str(), size,
              font.style == fsBold ? 1 : 0, webColor(font.color));
    left += advanceWidth(metrics, ch.code);
    at += ch.length;
  }
}

void WebCanvas::TextOut(int x, int y, std::string_view text) {
  const TFontSpec font = currentFont();
  if (Brush.Style == bsSolid)
    fill({x + originX_, y + originY_, x + originX_ + textWidth(font, text),
          y + originY_ + metricsOf(font).ascent + metricsOf(font).descent},
         Brush.Color);
  textAt(x + originX_, y + originY_, font, text);
}

int WebCanvas::TextWidth(std::string_view text) { return textWidth(currentFont(), text); }
