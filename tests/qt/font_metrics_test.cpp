// font_metrics_test: the table of the layout's fonts against Qt's measures of the fonts the window
// really sets, so that front ends without Qt measure texts as the Qt window does.
#include "frontends/drawn/font_metrics.h"

#include <QFontMetrics>
#include <QtTest>
#include <algorithm>
#include <set>
#include <vector>

#include "frontends/qt/qt_canvas.h"
#include "tests/catalogues/po_file.h"
#include "ui/layout.h"
#include "ui/window_texts.h"

namespace {

QString q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool sameFont(const TFontSpec& a, const TFontSpec& b) {
  return a.face == b.face && a.height == b.height && a.style == b.style;
}

// Every font the layout names, each once; a control without a face has the window's.
std::vector<TFontSpec> layoutFonts() {
  std::vector<TFontSpec> fonts{formFont};
  for (const TControlSpec& row : formControls)
    if (!row.font.face.empty() &&
        std::none_of(fonts.begin(), fonts.end(),
                     [&](const TFontSpec& font) { return sameFont(font, row.font); }))
      fonts.push_back(row.font);
  return fonts;
}

// Every window text in both languages, a line each: the Dutch sources and their English in the
// English catalogue, and the size list's rows.
std::vector<std::string> windowTexts() {
  std::vector<std::string> lines(texts::sizeRows.begin(), texts::sizeRows.end());
  const auto addLines = [&](const std::string& text) {
    for (std::size_t start = 0; start <= text.size();) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  };
  for (const auto& [source, entry] : readPoFile(KWADRIX_PO_DIR "/en.po")) {
    addLines(source);
    for (const std::string& translation : entry.translations) addLines(translation);
  }
  return lines;
}

}  // namespace

class FontMetricsTest : public QObject {
  Q_OBJECT

 private slots:
  void tableHoldsEveryLayoutFontOnce();
  void tableMatchesQt_data();
  void tableMatchesQt();
  void windowTextsUseOnlyMeasuredCharacters();
};

void FontMetricsTest::tableHoldsEveryLayoutFontOnce() {
  const std::vector<TFontSpec> fonts = layoutFonts();
  QCOMPARE(fontMetricsTable().size(), fonts.size());
  for (const TFontSpec& font : fonts) {
    const FontMetrics& row = metricsOf(font);
    QVERIFY2(row.face == font.face && row.height == font.height && row.style == font.style,
             qPrintable(q(font.face)));
  }
  // A control without a face is set in the window's font.
  QCOMPARE(&metricsOf(TFontSpec{}), &metricsOf(formFont));
}

void FontMetricsTest::tableMatchesQt_data() {
  QTest::addColumn<int>("index");  // in layoutFonts()
  const std::vector<TFontSpec> fonts = layoutFonts();
  for (std::size_t i = 0; i < fonts.size(); ++i)
    QTest::newRow(
        qPrintable(QStringLiteral("%1 %2%3")
                       .arg(q(fonts[i].face))
                       .arg(fonts[i].height)
                       .arg(fonts[i].style == fsBold ? QStringLiteral(" bold") : QString())))
        << static_cast<int>(i);
}

void FontMetricsTest::tableMatchesQt() {
  QFETCH(int, index);
  const TFontSpec font = layoutFonts().at(static_cast<std::size_t>(index));
  const FontMetrics& row = metricsOf(font);
  const QFontMetrics qt(layoutFont(font));
  QCOMPARE(row.ascent, qt.ascent());
  QCOMPARE(row.descent, qt.descent());
  std::vector<char32_t> measured;
  for (char32_t ch = firstAscii; ch <= lastAscii; ++ch) measured.push_back(ch);
  measured.insert(measured.end(), extraCharacters.begin(), extraCharacters.end());
  QCOMPARE(measured.size(), row.advances.size());
  for (const char32_t ch : measured) {
    const char32_t one[] = {ch};
    const QString text = QString::fromUcs4(one, 1);
    QVERIFY2(advanceWidth(row, ch) == qt.horizontalAdvance(text), qPrintable(text));
  }
  // Whole texts: the sum of their characters, as the window sets them unkerned.
  for (const std::string& text : windowTexts())
    QVERIFY2(textWidth(font, text) == qt.horizontalAdvance(q(text)), text.c_str());
  // A character the table lacks measures as '?'.
  QCOMPARE(textWidth(font, "\xE2\x82\xAC"), advanceWidth(row, U'?'));
  QCOMPARE(textWidth(font, "a\xFF"), advanceWidth(row, U'a') + advanceWidth(row, U'?'));
}

// A text with a character the table lacks would be measured wrongly by a front end without Qt:
// it belongs in extraCharacters, and the table written anew.
void FontMetricsTest::windowTextsUseOnlyMeasuredCharacters() {
  std::set<char32_t> missing;
  for (const std::string& text : windowTexts())
    for (const char32_t ch : q(text).toStdU32String())
      if ((ch < firstAscii || ch > lastAscii) &&
          std::find(extraCharacters.begin(), extraCharacters.end(), ch) == extraCharacters.end())
        missing.insert(ch);
  QVERIFY2(missing.empty(),
           qPrintable(QString::fromStdU32String(std::u32string(missing.begin(), missing.end()))));
}

QTEST_MAIN(FontMetricsTest)
#include "font_metrics_test.moc"
