// pixel_map: rounding layout coordinates to the target's pixels.
#include "ui/pixel_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

int PixelMap::at(int v) const {
  return scale_ == 1 ? v : static_cast<int>(std::lround(v * scale_));
}

PixelRect PixelMap::span(int left, int top, int right, int bottom) const {
  const int x = at(left), y = at(top);
  return {x, y, std::max(at(right) - x, right > left ? 1 : 0),
          std::max(at(bottom) - y, bottom > top ? 1 : 0)};
}

PixelRect PixelMap::fillSpan(int left, int top, int right, int bottom) const {
  // Below scale 1 a pixel of the target can stand for two of the layout; a fill then starts a
  // pixel later, so that the line drawn on the pixel before it stays.
  const auto start = [this](int v) { return at(v) + (scale_ < 1 && at(v) == at(v - 1) ? 1 : 0); };
  const int x = start(left), y = start(top);
  return {x, y, std::max(at(right) - x, 1), std::max(at(bottom) - y, 1)};
}

// Pixel by pixel, start included and end left out, as the grid and the frames are counted.
void PixelMap::linePixels(int fromX, int fromY, int toX, int toY,
                          const std::function<void(const PixelRect&)>& fill) const {
  const int dx = std::abs(toX - fromX), dy = std::abs(toY - fromY);
  const int sx = fromX < toX ? 1 : -1, sy = fromY < toY ? 1 : -1;
  if (dx == 0 && dy == 0) return;
  if (dy == 0 || dx == 0) {  // the usual case: one rectangle
    const int lastX = dy == 0 ? toX - sx : toX, lastY = dy == 0 ? toY : toY - sy;
    fill(span(std::min(fromX, lastX), std::min(fromY, lastY), std::max(fromX, lastX) + 1,
              std::max(fromY, lastY) + 1));
    return;
  }
  int err = dx - dy;
  for (int x = fromX, y = fromY; x != toX || y != toY;) {
    fill(span(x, y, x + 1, y + 1));
    const int twice = 2 * err;
    if (twice > -dy) {
      err -= dy;
      x += sx;
    }
    if (twice < dx) {
      err += dx;
      y += sy;
    }
  }
}

namespace {

// The pixels of row y whose centres lie within the ellipse of centre (cx, cy) and half-axes a, b:
// first and last, or first > last when none.
std::pair<int, int> ellipseRow(double cx, double cy, double a, double b, int y) {
  if (a <= 0 || b <= 0) return {1, 0};
  const double dy = (y + 0.5 - cy) / b;
  if (dy * dy > 1) return {1, 0};
  const double half = a * std::sqrt(1 - dy * dy);
  return {static_cast<int>(std::ceil(cx - half - 0.5)),
          static_cast<int>(std::floor(cx + half - 0.5))};
}

}  // namespace

void ellipsePixels(const PixelRect& box, int pen,
                   const std::function<void(const PixelRect&)>& outline,
                   const std::function<void(const PixelRect&)>& inside) {
  const double cx = box.x + box.width / 2.0, cy = box.y + box.height / 2.0;
  const double a = box.width / 2.0, b = box.height / 2.0;
  for (int y = box.y; y < box.y + box.height; ++y) {
    const auto [outerLeft, outerRight] = ellipseRow(cx, cy, a, b, y);
    if (outerLeft > outerRight) continue;
    const auto [innerLeft, innerRight] = ellipseRow(cx, cy, a - pen, b - pen, y);
    if (innerLeft > innerRight) {
      outline({outerLeft, y, outerRight - outerLeft + 1, 1});
      continue;
    }
    outline({outerLeft, y, innerLeft - outerLeft, 1});
    outline({innerRight + 1, y, outerRight - innerRight, 1});
    if (inside) inside({innerLeft, y, innerRight - innerLeft + 1, 1});
  }
}
