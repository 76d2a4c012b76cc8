// The browser edition reads the pictures' bitmaps itself: rows bottom-up or top-down, padded to
// four bytes, come out as RGBA from the top with the bottom-left pixel's colour clear; a file that
// is no 24-bit bitmap, or claims more pixels than it holds, is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frontends/web/bitmap.h"

namespace {

using Pixel = std::array<uint8_t, 3>;  // red, green, blue

// A 24-bit bitmap file of rows given from the top, stored bottom-up (or top-down: negative
// height), each row padded to four bytes.
std::vector<uint8_t> bitmapFile(const std::vector<std::vector<Pixel>>& rows, bool topDown = false,
                                uint16_t bits = 24) {
  const int width = static_cast<int>(rows.front().size()), height = static_cast<int>(rows.size());
  const int stride = (width * 3 + 3) / 4 * 4;
  std::vector<uint8_t> file(54 + std::size_t(stride) * height, 0);
  const auto put = [&file](std::size_t at, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put(2, static_cast<uint32_t>(file.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(width), 4);
  put(22, static_cast<uint32_t>(topDown ? -height : height), 4);
  put(26, 1, 2);
  put(28, bits, 2);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = 54 + std::size_t(stride) * std::size_t(topDown ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const Pixel& p = rows[y][x];
      file[row + 3 * x] = p[2];
      file[row + 3 * x + 1] = p[1];
      file[row + 3 * x + 2] = p[0];
    }
  }
  return file;
}

constexpr Pixel key{255, 0, 255}, red{200, 0, 0}, green{0, 150, 0};

TEST(WebBitmap, ReadsRowsFromTheTopWithTheKeyColourClear) {
  // Width 3: rows of 9 bytes padded to 12. The bottom-left pixel is the key.
  const std::vector<std::vector<Pixel>> rows = {{red, key, green}, {key, green, red}};
  for (const bool topDown : {false, true}) {
    const auto picture = readBitmap(bitmapFile(rows, topDown));
    ASSERT_TRUE(picture) << topDown;
    EXPECT_EQ(picture->width, 3);
    EXPECT_EQ(picture->height, 2);
    const std::vector<uint8_t> want = {200, 0, 0, 255, 0, 0,   0, 0,   0,   150, 0, 255,
                                       0,   0, 0, 0,   0, 150, 0, 255, 200, 0,   0, 255};
    EXPECT_EQ(picture->rgba, want) << topDown;
  }
}

TEST(WebBitmap, RefusesWhatIsNoneOrTooShort) {
  const std::vector<std::vector<Pixel>> rows = {{red, green}, {green, red}};
  std::vector<uint8_t> cut = bitmapFile(rows);
  cut.resize(cut.size() - 1);
  std::vector<uint8_t> notBm = bitmapFile(rows);
  notBm[0] = 'X';
  std::vector<uint8_t> huge = bitmapFile(rows);
  huge[22] = huge[23] = huge[24] = 0xFF;  // a height of millions of rows
  std::vector<uint8_t> compressed = bitmapFile(rows);
  compressed[30] = 1;
  for (const auto& file :
       {cut, notBm, huge, compressed, bitmapFile(rows, false, 32), std::vector<uint8_t>(10, 'B')})
    EXPECT_FALSE(readBitmap(file));
}

}  // namespace
