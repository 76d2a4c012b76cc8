// font_metrics: the measures of the layout's fonts as the window sets them (Arial as Liberation
// Sans, Courier New as Liberation Mono, at the layout's pixel sizes, hinted), for front ends that
// have no font engine of Qt's to ask. Texts are set glyph by glyph at their advance widths,
// unkerned, so a text's width is the sum of its characters'.
//
// The table (font_metrics_table.cpp) is written by tools/font_metrics_table.cpp from Qt's
// measures; tests/qt/font_metrics_test.cpp compares the two, so that they cannot drift apart.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/layout.h"

// The characters the table measures beyond printable ASCII: those the window's texts use, in
// every language. A text that uses another one needs it here and the table written anew.
inline constexpr std::array<char32_t, 2> extraCharacters = {U'\u00E9', U'\u00EB'};  // é ë

inline constexpr char32_t firstAscii = U' ', lastAscii = U'~';
inline constexpr std::size_t measuredCount = lastAscii - firstAscii + 1 + extraCharacters.size();

struct FontMetrics {
  // The layout font (TFontSpec without its colour): face, height as TFont::Height, style.
  std::string_view face;
  int height;
  TFontStyle style;
  int ascent, descent;  // pixels above and below the baseline
  // Advance widths in pixels: ' ' to '~', then extraCharacters in their order.
  std::array<uint8_t, measuredCount> advances;
};

// Every font of the layout, in the table's order.
std::span<const FontMetrics> fontMetricsTable();

// The metrics of a layout font; a font without a face is the window's (formFont), as the
// window sets it. A font the table lacks measures as the window's font.
const FontMetrics& metricsOf(const TFontSpec& font);

// The advance width of one character; one the table lacks (and a byte that is no UTF-8)
// measures as '?'.
int advanceWidth(const FontMetrics& metrics, char32_t ch);

// The width in pixels of a UTF-8 text in one line, as the window would set it.
int textWidth(const TFontSpec& font, std::string_view text);
