// keys_and_filters_test: what the Qt window derives from the window's tables: every key of the key
// table is a key Qt knows and reaches the window as that row, and the dialogs' filters read as Qt's
// name filters.
#include <QtTest>

#include "frontends/qt/main_window.h"
#include "ui/keys.h"

class KeysAndFiltersTest : public QObject {
  Q_OBJECT

 private slots:
  void everyKeyOfTheTableIsOneQtKey();
  void theWindowsOwnKeysAreFoundByTheirQtKeys();
  void dialogFiltersAreTranslated_data();
  void dialogFiltersAreTranslated();
};

void KeysAndFiltersTest::everyKeyOfTheTableIsOneQtKey() {
  for (const TKeyRow& row : keyTable) {
    const QKeySequence sequence = keySequenceOf(row);
    QVERIFY2(sequence.count() == 1, row.keys.data());
    QVERIFY2(sequence[0].key() != Qt::Key_unknown, row.keys.data());
    // The modifiers Qt reads from the text are the row's.
    const Qt::KeyboardModifiers held = sequence[0].keyboardModifiers();
    QCOMPARE(held.testFlag(Qt::ControlModifier), (row.modifiers & modifier::ctrl) != 0);
    QCOMPARE(held.testFlag(Qt::ShiftModifier), (row.modifiers & modifier::shift) != 0);
    QCOMPARE(held.testFlag(Qt::AltModifier), (row.modifiers & modifier::alt) != 0);
  }
}

void KeysAndFiltersTest::theWindowsOwnKeysAreFoundByTheirQtKeys() {
  QCOMPARE(windowKeyOf(Qt::Key_Backspace)->meaning, TKey::Undo);
  QCOMPARE(windowKeyOf(Qt::Key_Return)->meaning, TKey::Hint);
  QCOMPARE(windowKeyOf(Qt::Key_Enter)->meaning, TKey::Hint);  // the keypad's
  QCOMPARE(windowKeyOf(Qt::Key_Space)->meaning, TKey::Hint);
  QCOMPARE(windowKeyOf(Qt::Key_Escape)->meaning, TKey::StopHints);
  // Keys the window only consumes, and shortcuts, which come as their menu items.
  for (const int key :
       {int(Qt::Key_Tab), int(Qt::Key_Left), int(Qt::Key_A), int(Qt::Key_F1), int(Qt::Key_N)})
    QVERIFY2(windowKeyOf(key) == nullptr, qPrintable(QKeySequence(key).toString()));
}

void KeysAndFiltersTest::dialogFiltersAreTranslated_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("qt");
  QTest::newRow("open") << "Binary puzzles|BIN_*"
                        << "Binary puzzles (BIN_*)";
  QTest::newRow("save") << "Binary puzzle|BIN_*"
                        << "Binary puzzle (BIN_*)";
  QTest::newRow("two pairs, two patterns") << "Puzzles|BIN_*;bin_*|All|*"
                                           << "Puzzles (BIN_* bin_*);;All (*)";
}

void KeysAndFiltersTest::dialogFiltersAreTranslated() {
  QFETCH(QString, filter);
  QFETCH(QString, qt);
  QCOMPARE(qtNameFilter(filter.toStdString()), qt);
}

QTEST_MAIN(KeysAndFiltersTest)
#include "keys_and_filters_test.moc"
