// screen_bitmap: a rectangle of the screen, as Windows has composed it, kept as a Windows bitmap
// file (24 bits a pixel, the bottom row first), for the Windows tests' screenshots: a Windows build
// has no PNG writer, so tools/to_png turns the file into one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "frontends/win32/win32_api.h"
#include "i18n/utf16.h"

// A bitmap's pixels written to path; what went wrong, or empty.
inline std::string writeBitmapFile(const std::string& path, HDC dc, HBITMAP bitmap, int width,
                                   int height) {
  const int stride = (width * 3 + 3) & ~3;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<uint8_t> pixels(static_cast<std::size_t>(stride) * height);
  if (GetDIBits(dc, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS) == 0)
    return "cannot read the pixels for " + path;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof info.bmiHeader;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  const std::optional<std::wstring> name = utf16Of(path);
  FILE* out = name ? _wfopen(name->c_str(), L"wb") : nullptr;
  if (out == nullptr) return "cannot write " + path;
  const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                       std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
                       std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
  if (std::fclose(out) != 0 || !written) return "cannot write " + path;
  return {};
}

// The rectangle of the screen (in its pixels) written to path; what went wrong, or empty.
inline std::string writeScreenBitmap(const std::string& path, const RECT& onScreen) {
  const int width = onScreen.right - onScreen.left, height = onScreen.bottom - onScreen.top;
  struct Screen {
    HDC dc = GetDC(nullptr);
    ~Screen() { ReleaseDC(nullptr, dc); }
  } screen;
  struct Copy {
    HBITMAP bitmap;
    ~Copy() { DeleteObject(bitmap); }
  } image{CreateCompatibleBitmap(screen.dc, width, height)};
  const HDC copy = CreateCompatibleDC(screen.dc);
  const HGDIOBJ before = SelectObject(copy, image.bitmap);
  const bool copied =
      BitBlt(copy, 0, 0, width, height, screen.dc, onScreen.left, onScreen.top, SRCCOPY);
  SelectObject(copy, before);  // a bitmap is read while no context holds it
  DeleteDC(copy);
  if (!copied) return "cannot copy the window from the screen";
  return writeBitmapFile(path, screen.dc, image.bitmap, width, height);
}
