// layout: look-up by control name.
#include "ui/layout.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>

const TControlSpec& controlSpec(std::string_view name) {
  // The returned reference points into the constant table, so it stays valid throughout the run.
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

std::size_t controlIndex(std::string_view name) {
  for (std::size_t i = 0; i < controlCount; ++i)
    if (formControls[i].name == name) return i;
  throw std::invalid_argument("no control named " + std::string(name));
}

TLayoutKind layoutKindFor(int width, int height) {
  // Too small for fingers either way: the desktop's, zoomed out.
  if (width < 240 || height < 240) return TLayoutKind::Desktop;
  if (height * 5 >= width * 6) return TLayoutKind::Portrait;  // 1.2 times as tall as wide
  if (height <= 500 && width * 2 >= height * 3) return TLayoutKind::Landscape;
  return TLayoutKind::Desktop;
}

namespace {

// The touch layouts' measures, in device-independent pixels. A target is at least 48 x 48, as
// touch guidelines ask (Material's 48, Apple's 44).
constexpr int target = 48;
constexpr int edge = 8;            // from the window's edges
constexpr int rowNumbers = 20;     // left of the board, for its row numbers
constexpr int boardEdge = 6;       // right of it
constexpr int columnNumbers = 24;  // above it, for its column numbers
constexpr int gap = 6;             // between buttons
constexpr int barHeight = 56;
constexpr int messageHeight = 66;  // three lines of the message's text
constexpr int hintWidth = 94;      // the hint picture, 80 x 41, at a target's height
constexpr int startWidth = 280;

class TouchPlaces {
 public:
  explicit TouchPlaces(TWindowLayout& layout) : layout_(layout) {}
  void place(std::string_view name, int left, int top, int width, int height) {
    const std::size_t i = controlIndex(name);
    layout_.places[i] = {left, top, left + width, top + height};
    layout_.placed[i] = true;
  }
  // The hint picture, back, the two modes and the menu in a row from (left, top), width wide,
  // or in two where one leaves a button too narrow; the bar's bottom.
  int bar(int left, int top, int width) {
    if (width >= hintWidth + 4 * (target + gap)) {
      place("hintBtn", left, top + (barHeight - target) / 2, hintWidth, target);
      return row(left + hintWidth + gap, top, width - hintWidth - gap,
                 {"BackBtn", "newBtn", "playBtn", "menuBtn"});
    }
    place("hintBtn", left, top + (barHeight - target) / 2, hintWidth, target);
    row(left + hintWidth + gap, top, width - hintWidth - gap, {"BackBtn"});
    return row(left, top + barHeight + gap, width, {"newBtn", "playBtn", "menuBtn"});
  }
  // Buttons side by side, sharing the width; the row's bottom.
  int row(int left, int top, int width, std::initializer_list<std::string_view> names) {
    const int count = static_cast<int>(names.size());
    const int button = (width - (count - 1) * gap) / count;
    int x = left;
    for (const std::string_view name : names) {
      place(name, x, top, button, barHeight);
      x += button + gap;
    }
    return top + barHeight;
  }
  // The start offer's buttons, a column in the middle of the board's square.
  void startOffer(int rowHeight) {
    const TRect& b = layout_.board;
    const int side = b.Right - b.Left;
    const int width = std::min(side - 2 * edge, startWidth);
    const int height = 5 * rowHeight + 4 * edge;
    int y = b.Top + std::max(0, (side - height) / 2);
    for (const std::string_view name :
         {"easyBtn", "mediumBtn", "hardBtn", "expertBtn", "typeInBtn"}) {
      place(name, b.Left + (side - width) / 2, y, width, rowHeight);
      y += rowHeight + edge;
    }
  }
  void offers(int left, int top, int width, int height) {
    place("nextBtn", left, top, width, height);
    place("stopBtn", left, top, width, height);
  }

 private:
  TWindowLayout& layout_;
};

}  // namespace

TWindowLayout windowLayout(TLayoutKind kind, int width, int height) {
  TWindowLayout layout;
  layout.kind = kind;
  if (kind == TLayoutKind::Desktop) {
    for (std::size_t i = 0; i < controlCount; ++i) {
      const TControlSpec& row = formControls[i];
      layout.places[i] = {row.left, row.top, row.left + row.width, row.top + row.height};
      layout.placed[i] = row.width > 0;
    }
    return layout;
  }
  layout.width = width;
  layout.height = height;
  TouchPlaces places(layout);
  if (kind == TLayoutKind::Portrait) {
    // The board across the width; under it the message, the bar and the offers, as far as the
    // height allows the board its width.
    const int below = edge + messageHeight + edge + barHeight + edge + barHeight + edge;
    const int side = std::max(
        5 * target, std::min(width - rowNumbers - boardEdge, height - columnNumbers - below));
    layout.board = {rowNumbers, columnNumbers, rowNumbers + side, columnNumbers + side};
    places.place("msglabel", edge, layout.board.Bottom + edge, width - 2 * edge, messageHeight);
    // The bar at the bottom, where the thumb is, the offers just above it.
    const int bar = height - edge - barHeight;
    places.bar(edge, bar, width - 2 * edge);
    places.offers(edge, bar - edge - barHeight, width - 2 * edge, barHeight);
    places.startOffer(52);
  } else {
    // The board as tall as the window; beside it the message, the bar and the offers.
    const int side = std::max(5 * target, height - columnNumbers - edge);
    layout.board = {rowNumbers, columnNumbers, rowNumbers + side, columnNumbers + side};
    const int left = layout.board.Right + 2 * edge, panel = width - left - edge;
    places.place("msglabel", left, 2 * edge, panel, messageHeight);
    const int y = places.bar(left, 2 * edge + messageHeight + edge, panel);
    places.offers(left, y + edge, panel, barHeight);
    places.startOffer(target);
  }
  places.place("gamebox", layout.board.Left, layout.board.Top,
               layout.board.Right - layout.board.Left, layout.board.Bottom - layout.board.Top);
  return layout;
}
