// pixel_map: the layout's coordinates on a target with more or fewer pixels (a zoom, a screen's
// pixel ratio), in whole pixels, the same for every toolkit so that their boards agree pixel for
// pixel: lines and edges stay sharp, and no line is ever thinner than one pixel.
#pragma once

#include <functional>

#include "ui/port.h"

// A rectangle of the target's pixels: x, y and its size.
struct PixelRect {
  int x, y, width, height;
  bool operator==(const PixelRect&) const = default;
};

// The pixels of an ellipse that fills `box`, outlined `pen` pixels wide inside it: a pixel belongs
// to it when its centre lies within; outline gets the outline's runs, inside the runs within the
// outline. One rasteriser for every toolkit, so that their rings are the same pixels.
void ellipsePixels(const PixelRect& box, int pen,
                   const std::function<void(const PixelRect&)>& outline,
                   const std::function<void(const PixelRect&)>& inside);

class PixelMap {
 public:
  explicit PixelMap(double scale = 1) : scale_(scale) {}
  double scale() const { return scale_; }

  // A layout coordinate on the target.
  int at(int v) const;
  // The pixels from (left, top) to (right, bottom), those two left out: never none when the
  // layout's rectangle has any.
  PixelRect span(int left, int top, int right, int bottom) const;
  // The pixels a fill covers: as span, but below scale 1 never the pixel of a line just before it
  // (a grid line beside a cell stays).
  PixelRect fillSpan(int left, int top, int right, int bottom) const;
  // A one-pixel line of the layout from `from` to `to`, end left out, as the target's rectangles:
  // one for a straight line, one per layout pixel for a slanted one.
  void linePixels(int fromX, int fromY, int toX, int toY,
                  const std::function<void(const PixelRect&)>& fill) const;

 private:
  double scale_;
};
