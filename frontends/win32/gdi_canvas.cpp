// gdi_canvas: a memory device context with a bitmap of the screen's format.
#include "frontends/win32/gdi_canvas.h"

#include <algorithm>

#include "i18n/utf16.h"

COLORREF gdiColor(TColor color) {
  if (isSystemColor(color))
    return GetSysColor(color == clBtnFace ? COLOR_BTNFACE : COLOR_WINDOWTEXT);
  return color & 0xFFFFFF;  // the port's colours are laid out as COLORREF: red in the low byte
}

GdiCanvas::GdiCanvas(std::string_view face) : PixelCanvas(face), dc_(CreateCompatibleDC(nullptr)) {
  SetBkMode(dc_, TRANSPARENT);
  SetTextAlign(dc_, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
}

GdiCanvas::~GdiCanvas() {
  if (firstFont_ != nullptr) SelectObject(dc_, firstFont_);
  for (const auto& [key, font] : fonts_) DeleteObject(font);
  if (firstBitmap_ != nullptr) SelectObject(dc_, firstBitmap_);
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void GdiCanvas::resize(int width, int height) {
  const HDC screen = GetDC(nullptr);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, std::max(1, width), std::max(1, height));
  ReleaseDC(nullptr, screen);
  const HGDIOBJ previous = SelectObject(dc_, bitmap);
  if (firstBitmap_ == nullptr) firstBitmap_ = previous;
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  bitmap_ = bitmap;
  width_ = width;
  height_ = height;
  fillPixels({0, 0, width, height}, clBtnFace);
}

void GdiCanvas::fillPixels(const PixelRect& pixels, TColor color) {
  // The DC's own brush colour: no brush to make and delete for each rectangle.
  SetDCBrushColor(dc_, gdiColor(color));
  const RECT r{pixels.x, pixels.y, pixels.x + pixels.width, pixels.y + pixels.height};
  ::FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

HFONT GdiCanvas::fontFor(const TFontSpec& font, int size) {
  const bool bold = font.style == fsBold;
  const auto key =
      std::make_tuple(std::string(font.face.empty() ? "Arial" : font.face), size, bold);
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  const std::wstring face = utf16Of(std::get<0>(key)).value_or(L"Arial");
  // A negative height: the em's size, as the layout's heights are, without the internal leading.
  const HFONT made = CreateFontW(-size, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 ANTIALIASED_QUALITY, DEFAULT_PITCH, face.c_str());
  fonts_.emplace(key, made);
  return made;
}

void GdiCanvas::drawGlyph(int x, int baseline, std::string_view glyph, const TFontSpec& font,
                          int size) {
  const HGDIOBJ previous = SelectObject(dc_, fontFor(font, size));
  if (firstFont_ == nullptr) firstFont_ = previous;
  SetTextColor(dc_, gdiColor(font.color));
  const std::wstring text = utf16Of(glyph).value_or(L"?");
  ExtTextOutW(dc_, x, baseline, 0, nullptr, text.c_str(), static_cast<UINT>(text.size()), nullptr);
}
