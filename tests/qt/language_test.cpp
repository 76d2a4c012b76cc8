// language_test: the window in each language: every caption within the control the layout sizes
// for the Dutch one, every message within the message line, and a window that shows only the
// texts of the language that the locale asks for, Qt's own dialog texts included.
#include "i18n/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QtTest>

#include "frontends/qt/qt_language.h"
#include "tests/catalogues/po_file.h"
#include "tests/qt/answer_next.h"
#include "tests/qt/fresh_window.h"
#include "ui/door.h"
#include "ui/layout.h"
#include "ui/window_texts.h"

namespace {

constexpr const char* dutch = "nl";

void speak(const std::string& language) { speakLanguage(language, KWADRIX_LOCALEDIR); }

QString q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every message the message line can show, with the widest numbers it can hold.
std::vector<std::string> everyMessage() {
  using namespace texts;
  std::vector<std::string> messages;
  for (uint8_t kind : {ekZeroRun, ekOneRun, ekTooManyZeros, ekTooManyOnes, ekEqualLines})
    for (uint8_t line : {lkRow, lkColumn}) messages.push_back(errorText({line, 13, 14, kind}));
  messages.push_back(solvedText(0));
  messages.push_back(solvedText(196));
  for (char dir : {dirRows, dirCols}) {
    messages.push_back(lineHintText(dir, 14));
    messages.push_back(twinHintText(dir, 14, 13));
  }
  for (uint8_t outcome : {foDone, foCancelled, foFileError, foBadMark, foBadData}) {
    messages.emplace_back(saveMessage(outcome));
    messages.emplace_back(openMessage(outcome));
  }
  for (Grade grade : {Grade::easy, Grade::medium, Grade::hard, Grade::expert}) {
    messages.push_back(newPuzzleText(grade));
    messages.push_back(noPuzzleOfGradeText(grade, 14));
  }
  messages.push_back(notAPuzzleText(9999, 99));
  for (const Text& text :
       {saveNeedsPlay, useBackButton, hintUnchangeable, noHintsFound, puzzleEntered, puzzleCopied,
        positionCopied, noSolution, oneSolution, manySolutions})
    messages.emplace_back(std::string_view(text));
  return messages;
}

// A catalogue text as a pattern that its filled-in forms match.
QRegularExpression pattern(const std::string& text) {
  QString escaped = QRegularExpression::escape(q(text));
  escaped.replace(QRegularExpression(QStringLiteral(R"(\\\{[a-z]+\\\})")), QStringLiteral(".+"));
  return QRegularExpression(QRegularExpression::anchoredPattern(escaped),
                            QRegularExpression::DotMatchesEverythingOption);
}

// The texts that only one of the two languages uses, from the English catalogue: its sources
// are the window's Dutch, its translations the English.
struct OneLanguageOnly {
  std::vector<QRegularExpression> dutch, english;
  std::vector<std::string> dutchTexts, englishTexts;
};

OneLanguageOnly oneLanguageOnly() {
  const auto entries = readPoFile(KWADRIX_PO_DIR "/en.po");
  std::set<std::string> sources, translations;
  for (const auto& [id, entry] : entries) {
    sources.insert(id);
    translations.insert(entry.translations.begin(), entry.translations.end());
  }
  OneLanguageOnly only;
  for (const std::string& text : sources)
    if (!translations.contains(text)) {
      only.dutch.push_back(pattern(text));
      only.dutchTexts.push_back(text);
    }
  for (const std::string& text : translations)
    if (!sources.contains(text)) {
      only.english.push_back(pattern(text));
      only.englishTexts.push_back(text);
    }
  return only;
}

// The texts a person reads in a widget and its children: captions, labels, buttons, titles.
void collectTexts(const QWidget& widget, QStringList& texts) {
  texts << widget.windowTitle();
  for (const auto* button : widget.findChildren<QAbstractButton*>())
    if (button->isVisible()) texts << button->text();
  for (const auto* label : widget.findChildren<QLabel*>())
    if (label->isVisible()) texts << label->text();
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { speak(dutch); }
  void captionsFitTheirControls();
  void messagesFitTheMessageLine();
  void windowSpeaksTheLocalesLanguage_data();
  void windowSpeaksTheLocalesLanguage();

 private:
  QStringList textsOfAWindowInUse();
};

void LanguageTest::captionsFitTheirControls() {
  for (const std::string& language : knownLanguages()) {
    speak(language);
    const auto window = freshWindow();
    // A control of the touch layout alone fits its place in the narrowest screen it is for.
    const TWindowLayout narrow = windowLayout(TLayoutKind::Portrait, 360, 640);
    for (std::size_t i = 0; i < controlCount; ++i) {
      const TControlSpec& row = formControls[i];
      if (row.caption.empty()) continue;
      const auto* widget = window->findChild<QWidget*>(q(row.name));
      QVERIFY(widget != nullptr);
      const int width = QFontMetrics(widget->font()).horizontalAdvance(q(row.caption));
      const int room = row.width > 0 ? row.width : narrow.places[i].Right - narrow.places[i].Left;
      QVERIFY2(width <= room, qPrintable(QStringLiteral("%1: \"%2\" is %3 px, the control %4")
                                             .arg(q(language), q(row.caption))
                                             .arg(width)
                                             .arg(room)));
    }
  }
}

// The message line is a fixed label; a message may be no wider than the line, or, where the
// Dutch as written is wider already, no wider than the Dutch.
void LanguageTest::messagesFitTheMessageLine() {
  speak(dutch);
  const auto window = freshWindow();
  const auto* line = window->findChild<QLabel*>(QStringLiteral("msglabel"));
  QVERIFY(line != nullptr);
  const QFontMetrics metrics(line->font());
  std::vector<int> room;
  for (const std::string& message : everyMessage())
    room.push_back(std::max(line->width(), metrics.horizontalAdvance(q(message))));
  for (const std::string& language : knownLanguages()) {
    speak(language);
    const std::vector<std::string> messages = everyMessage();
    for (std::size_t i = 0; i < messages.size(); ++i) {
      const int width = metrics.horizontalAdvance(q(messages[i]));
      QVERIFY2(width <= room[i], qPrintable(QStringLiteral("%1: \"%2\" is %3 px, the line %4")
                                                .arg(q(language), q(messages[i]))
                                                .arg(width)
                                                .arg(room[i])));
    }
  }
}

// A window as it is used: a broken rule, a save asked for in New mode, the menu, the about box,
// the close question and the open dialog; everything they showed.
QStringList LanguageTest::textsOfAWindowInUse() {
  const auto window = freshWindow();
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return {};
  QStringList texts;
  auto* board = window->findChild<QWidget*>(QStringLiteral("gamebox"));
  for (int column = 0; column < 3; ++column)  // 000 in row 1
    QTest::mouseClick(board, Qt::LeftButton, {},
                      QPoint(column * cellPixels + cellPixels / 2, cellPixels / 2));
  collectTexts(*window, texts);
  QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("saveBtn")), Qt::LeftButton);
  collectTexts(*window, texts);
  for (const QAction* action : window->actions()) texts << action->text();
  for (const QMenu* menu : window->findChildren<QMenu*>()) texts << menu->title();
  const auto dialogTexts = [&texts](QWidget* modal) {
    if (!modal->isVisible()) return false;
    collectTexts(*modal, texts);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) texts << box->text();
    modal->close();
    return true;
  };
  answerNext<QMessageBox>(dialogTexts);
  window->findChild<QAction*>(QStringLiteral("menuAbout"))->trigger();
  answerNext<QMessageBox>(dialogTexts);
  window->askToSave(texts::unsavedQuestion, [](TSaveChoice) {});
  answerNext<QFileDialog>(dialogTexts);
  window->openDialog(openDialogFilter(), [](const std::optional<TChosenFile>&) {});
  texts.removeAll(QString());
  return texts;
}

void LanguageTest::windowSpeaksTheLocalesLanguage_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("ruleBroken");  // the message after 000 in row 1
  QTest::addColumn<QString>("cancel");      // Qt's own button in the dialogs
  QTest::newRow("en_US") << "en_US.UTF-8"
                         << "en"
                         << "error in row 1: 000 found"
                         << "Cancel";
  QTest::newRow("en_GB") << "en_GB.UTF-8"
                         << "en"
                         << "error in row 1: 000 found"
                         << "Cancel";
  QTest::newRow("nl_NL") << "nl_NL.UTF-8"
                         << "nl"
                         << "fout in rij 1: 000 gevonden"
                         << "Annuleren";
  QTest::newRow("nl_BE") << "nl_BE.UTF-8"
                         << "nl"
                         << "fout in rij 1: 000 gevonden"
                         << "Annuleren";
  QTest::newRow("de_DE") << "de_DE.UTF-8"
                         << "en"
                         << "error in row 1: 000 found"
                         << "Cancel";
}

void LanguageTest::windowSpeaksTheLocalesLanguage() {
  QFETCH(QString, locale);
  QFETCH(QString, language);
  QFETCH(QString, ruleBroken);
  QFETCH(QString, cancel);
  const std::string lang = locale.toStdString();
  const std::string chosen = chooseLanguage(std::nullopt, [&lang](const char* name) {
    return std::string_view(name) == "LANG" ? std::optional<std::string>(lang) : std::nullopt;
  });
  QCOMPARE(q(chosen), language);
  speak(chosen);

  const QStringList shown = textsOfAWindowInUse();
  QVERIFY(shown.contains(ruleBroken));
  QVERIFY(shown.contains(cancel));
  const OneLanguageOnly only = oneLanguageOnly();
  const bool english = chosen == "en";
  const auto& foreign = english ? only.dutch : only.english;
  const auto& foreignTexts = english ? only.dutchTexts : only.englishTexts;
  for (const QString& text : shown)
    for (std::size_t i = 0; i < foreign.size(); ++i)
      QVERIFY2(
          !foreign[i].match(text).hasMatch(),
          qPrintable(QStringLiteral("\"%1\" is %2's \"%3\"")
                         .arg(text, english ? QStringLiteral("Dutch") : QStringLiteral("English"),
                              q(foreignTexts[i]))));
  // Dutch is the window's own text, byte for byte.
  if (!english)
    for (const TControlSpec& row : formControls)
      if (!row.caption.empty() && row.role == TControlRole::Form)
        QVERIFY(shown.contains(q(row.caption.source())));
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
