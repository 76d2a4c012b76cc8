// bitmap: the pictures' files read for the page: Windows bitmaps of 24 bits a pixel, as the
// desktop's are, made into RGBA pixels with their transparent colour clear (layout.h). Read by the
// program rather than by the browser's decoder, which would need the picture drawn and read back
// to find its transparent colour.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct RgbaPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // four bytes a pixel, rows from the top
};

// The picture in a bitmap file's bytes; nothing for a file that is not a 24-bit bitmap.
std::optional<RgbaPicture> readBitmap(std::span<const uint8_t> file);
