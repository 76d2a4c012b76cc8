// font_metrics: looking up the table of the layout's fonts, and texts measured on it.
#include "frontends/drawn/font_metrics.h"

#include <algorithm>

#include "i18n/utf8.h"

namespace {

// Must itself lie between firstAscii and lastAscii, or the fallback in advanceWidth would call
// itself without end.
constexpr char32_t notMeasured = U'?';

}  // namespace

const FontMetrics& metricsOf(const TFontSpec& font) {
  const std::span<const FontMetrics> table = fontMetricsTable();
  const auto find = [&](const TFontSpec& wanted) {
    return std::find_if(table.begin(), table.end(), [&](const FontMetrics& row) {
      return row.face == wanted.face && row.height == wanted.height && row.style == wanted.style;
    });
  };
  // A font without a face is replaced whole: its own height and style are ignored too.
  auto found = find(font.face.empty() ? formFont : font);
  if (found == table.end()) found = find(formFont);
  // The last resort needs a table with at least one row.
  return found != table.end() ? *found : table.front();
}

int advanceWidth(const FontMetrics& metrics, char32_t ch) {
  if (ch >= firstAscii && ch <= lastAscii) return metrics.advances[ch - firstAscii];
  const auto extra = std::find(extraCharacters.begin(), extraCharacters.end(), ch);
  if (extra == extraCharacters.end()) return advanceWidth(metrics, notMeasured);
  // The extra characters follow ASCII's 95 widths (indices 0 to 94), so the first of them is at 95
  // and the second at 96.
  return metrics.advances[lastAscii - firstAscii + 1 +
                          static_cast<std::size_t>(extra - extraCharacters.begin())];
}

int textWidth(const TFontSpec& font, std::string_view text) {
  const FontMetrics& metrics = metricsOf(font);
  int width = 0;
  // Steps by whole characters, so a two-byte letter is measured once.
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Character ch = utf8At(text, at);
    width += advanceWidth(metrics, ch.code);
    at += ch.length;
  }
  return width;
}
