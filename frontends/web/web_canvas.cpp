// web_canvas: drawing calls handed to the page.
#include "frontends/web/web_canvas.h"

#include <emscripten.h>

#include <string>

// The page's drawing calls (page.js, page.draw), in the canvas's own pixels.
EM_JS(void, pageFill, (int target, int x, int y, int width, int height, uint32_t rgb),
      { Module.page.draw.fill(target, x, y, width, height, rgb); });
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

uint32_t webColor(TColor color) {
  if (isSystemColor(color)) return color == clBtnFace ? buttonFace : windowText;
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

void WebCanvas::fillPixels(const PixelRect& pixels, TColor color) {
  pageFill(static_cast<int>(target_), pixels.x, pixels.y, pixels.width, pixels.height,
           webColor(color));
}

void WebCanvas::drawGlyph(int x, int baseline, std::string_view glyph, const TFontSpec& font,
                          int size) {
  // The page ships the Liberation fonts, which the layout's font table measured for these faces.
  const char* face = font.face == "Courier New" ? "Liberation Mono" : "Liberation Sans";
  pageGlyph(static_cast<int>(target_), x, baseline, std::string(glyph).c_str(), face, size,
            font.style == fsBold ? 1 : 0, webColor(font.color));
}
