// bitmap: a 24-bit Windows bitmap's header and rows.
#include "frontends/web/bitmap.h"

#include "ui/layout.h"

namespace {

// Builds the number from its highest byte down: the bytes 36 10 (hex) give 0x1036. There is no
// bounds check; the caller makes sure that at + size lies within the bytes.
uint32_t little(std::span<const uint8_t> bytes, std::size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + std::size_t(i)];
  return value;
}

}  // namespace

std::optional<RgbaPicture> readBitmap(std::span<const uint8_t> file) {
  constexpr std::size_t headerSize = 54;
  // The length test comes first: the fixed reads below, up to byte 33, rely on it.
  if (file.size() < headerSize || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  const uint32_t offset = little(file, 10, 4);
  const auto width = static_cast<int32_t>(little(file, 18, 4));
  const auto rows = static_cast<int32_t>(little(file, 22, 4));  // negative: the top row first
  if (little(file, 28, 2) != 24 || little(file, 30, 4) != 0) return std::nullopt;
  constexpr int32_t largest = 1 << 14;  // far above any drawing of ours, and no overflow below
  // The lower bound on rows also keeps the negation below from overflowing on the smallest
  // int32_t.
  if (width <= 0 || width > largest || rows == 0 || rows > largest || rows < -largest)
    return std::nullopt;
  const int height = rows < 0 ? -rows : rows;
  // Rows are padded to a multiple of four bytes: width 5 is 15 bytes, stored as 16.
  const std::size_t stride = (std::size_t(width) * 3 + 3) / 4 * 4;
  // offset is tested first, or the unsigned subtraction would wrap around and let a short file
  // through.
  if (offset > file.size() || stride * std::size_t(height) > file.size() - offset)
    return std::nullopt;

  std::vector<uint32_t> pixels(std::size_t(width) * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    // With three rows stored bottom up, y = 0 reads stored row 2.
    const std::size_t row = offset + stride * std::size_t(rows > 0 ? height - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + std::size_t(x) * 3;  // blue, green, red
      pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
          0xFF000000u | (uint32_t{file[at + 2]} << 16) | (uint32_t{file[at + 1]} << 8) | file[at];
    }
  }
  clearTransparentColour(pixels, width, height);
  RgbaPicture picture{width, height, {}};
  picture.rgba.reserve(pixels.size() * 4);
  for (const uint32_t pixel : pixels) {
    // Shifts fix the byte order as red, green, blue, alpha on any machine.
    picture.rgba.push_back(static_cast<uint8_t>(pixel >> 16));
    picture.rgba.push_back(static_cast<uint8_t>(pixel >> 8));
    picture.rgba.push_back(static_cast<uint8_t>(pixel));
    picture.rgba.push_back(static_cast<uint8_t>(pixel >> 24));
  }
  return picture;
}
