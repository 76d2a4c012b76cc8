// layout: look-up by control name.
#include "ui/layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

const TControlSpec& controlSpec(std::string_view name) {
  for (const TControlSpec& row : formControls)
    if (row.name == name) return row;
  throw std::invalid_argument("no control named " + std::string(name));
}

TAccessibleTexts accessibleTexts(const TControlSpec& row) {
  switch (row.kind) {
    case TControlKind::PaintBox: return {texts::boardName, {}};
    case TControlKind::ListBox: return {texts::sizeLabel, {}};
    case TControlKind::Image:
      if (row.picture == "logo") return {texts::logoName, texts::logoDescription};
      if (row.picture == "hint") return {texts::hintPictureName, texts::hintPictureDescription};
      return {};
    case TControlKind::SpeedButton:
    case TControlKind::Label: return {};
  }
  return {};
}

std::string spokenSizeItem(std::string_view item) {
  std::string out;
  for (const char c : item) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string pictureFile(std::string_view picture, int drawing) {
  std::string name(picture);
  if (drawing > 0) {
    name += '@';
    name += std::to_string(drawing + 1);
    name += 'x';
  }
  name += ".bmp";
  return name;
}

int pictureDrawing(int layoutWidth, double shownWidth) {
  // A hundredth of a pixel of slack, so that a scale that is a whole number up to its rounding
  // takes that drawing.
  for (int drawing = 0; drawing < pictureDrawings; ++drawing)
    if (layoutWidth * (drawing + 1) >= shownWidth - 0.01) return drawing;
  return pictureDrawings - 1;
}

void clearTransparentColour(std::span<uint32_t> pixels, int width, int height) {
  if (width <= 0 || height <= 0 || pixels.size() < std::size_t(width) * std::size_t(height)) return;
  const TPixelPlace at = transparentPixel(width, height);
  const uint32_t key = pixels[std::size_t(at.y) * std::size_t(width) + std::size_t(at.x)];
  for (uint32_t& pixel : pixels.first(std::size_t(width) * std::size_t(height)))
    if (pixel == key) pixel = 0;
}

double scaleToFit(int width, int height, double zoomOne) {
  const double fitting =
      std::min(double(width) / formClientWidth, double(height) / formClientHeight);
  return std::max(minimumZoom * zoomOne, fitting);
}

TRect placeWithin(const TRect& frame, const TRect& available) {
  const auto clamped = [](int at, int length, int low, int high) {
    return length > high - low ? low : std::clamp(at, low, high - length);
  };
  const int width = frame.Right - frame.Left, height = frame.Bottom - frame.Top;
  const int x = clamped(frame.Left, width, available.Left, available.Right);
  const int y = clamped(frame.Top, height, available.Top, available.Bottom);
  return {x, y, x + width, y + height};
}
