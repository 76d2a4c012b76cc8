// font_metrics_table: writes frontends/drawn/font_metrics_table.cpp, the measures of the layout's
// fonts, from the fonts the Qt window really sets: font_metrics_table OUTPUT.cpp. Offscreen, so it
// needs no display; run it again when a layout font or extraCharacters changes.
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "frontends/drawn/font_metrics.h"
#include "frontends/qt/qt_canvas.h"
#include "ui/layout.h"

namespace {

// The layout's fonts without their colours, each once, in the order the table first meets them.
std::vector<TFontSpec> layoutFonts() {
  // Seeded with the form's own font, so that one heads the table; the loop then adds only fonts
  // that differ from it.
  std::vector<TFontSpec> fonts{formFont};
  for (const TControlSpec& row : formControls) {
    // A row with an empty face brings no font of its own and would give the table an entry without
    // a face.
    if (row.font.face.empty()) continue;
    // Colour is left out of the comparison because it changes no measure: two rows that differ
    // only in colour share one entry.
    const bool known = std::any_of(fonts.begin(), fonts.end(), [&](const TFontSpec& font) {
      return font.face == row.font.face && font.height == row.font.height &&
             font.style == row.font.style;
    });
    if (!known) fonts.push_back(row.font);
  }
  return fonts;
}

// One initializer of the generated array, ending in a comma and a line break so that calls can
// simply be strung together. Needs the QGuiApplication to exist already, as Qt's font classes do.
std::string row(const TFontSpec& font) {
  const QFontMetrics metrics(layoutFont(font));
  std::string out = "    {\"" + std::string(font.face) + "\", " + std::to_string(font.height) +
                    ", " + (font.style == fsBold ? "fsBold" : "fsRegular") + ", " +
                    std::to_string(metrics.ascent()) + ", " + std::to_string(metrics.descent()) +
                    ",\n     {";
  std::vector<char32_t> characters;
  // ASCII comes first and without gaps, so the advance of ch stands at index ch - firstAscii, and
  // the extra characters follow in their own order.
  for (char32_t ch = firstAscii; ch <= lastAscii; ++ch) characters.push_back(ch);
  characters.insert(characters.end(), extraCharacters.begin(), extraCharacters.end());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // Breaks before every sixteenth advance: i = 15 still gets ", " and i = 16 starts a new line.
    if (i > 0) out += i % 16 == 0 ? ",\n      " : ", ";
    const char32_t ch[] = {characters[i]};
    out += std::to_string(metrics.horizontalAdvance(QString::fromUcs4(ch, 1)));
  }
  return out + "}},\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: font_metrics_table OUTPUT.cpp\n");
    return 2;
  }
  // Has to precede the QGuiApplication, whose constructor picks the platform plugin.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::string text =
      "// font_metrics_table: the measures of the layout's fonts, as Qt sets them. Written by\n"
      "// tools/font_metrics_table.cpp (cmake --build build --target font_metrics_table); do not\n"
      "// edit by hand.\n"
      "#include \"frontends/drawn/font_metrics.h\"\n"
      "\n"
      "namespace {\n"
      "\n"
      "// Face, height, style, ascent, descent; then the advances of ' ' to '~', 16 a line, and "
      "of\n"
      "// extraCharacters.\n"
      "// clang-format off\n"
      "constexpr FontMetrics table[] = {\n";
  for (const TFontSpec& font : layoutFonts()) text += row(font);
  text +=
      "};\n"
      "// clang-format on\n"
      "\n"
      "}  // namespace\n"
      "\n"
      "std::span<const FontMetrics> fontMetricsTable() { return table; }\n";
  // Binary keeps the line ends as "\n" on Windows too.
  std::ofstream out(argv[1], std::ios::binary);
  out << text;
  // Closed before the test, since buffered text may reach the disk only now; a failed open shows
  // in the same test.
  out.close();
  if (!out) {
    std::fprintf(stderr, "font_metrics_table: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
