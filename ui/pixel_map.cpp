// pixel_map: rounding layout coordinates to the target's pixels.
#include "ui/pixel_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
