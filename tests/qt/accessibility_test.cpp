// accessibility_test: the window as a screen reader sees it, through Qt's accessibility
// interface, in each language: every control's role and name, the grouped buttons' state, the
// size list and its selected size, the board as a table of the game's cells (digit and kind),
// and the message line announcing each new message.

// The recording bridge below is built into this program, as a static plugin.
#define QT_STATICPLUGIN

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleInterface>
#include <QMessageBox>
#include <QtTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frontends/qt/qt_language.h"
#include "frontends/qt/qt_widgets.h"
#include "tests/qt/answer_next.h"
#include "tests/qt/fresh_window.h"
#include "ui/layout.h"

namespace {

void speak(const std::string& language) { speakLanguage(language, KWADRIX_LOCALEDIR); }

// The events raised while a test runs, each with its object's name at the time, or the new value
// that it tells of.
struct Announcement {
  QObject* object;
  QAccessible::Event type;
  QString name;
};
std::vector<Announcement> announcements;

// A screen reader's stand-in. Qt 6.4 switches accessibility on only for a platform's own client
// (the offscreen platform has none), but hands every event it is told of to the bridges that
// plugins make, client or not: this one, built in, records them.
class RecordingBridge : public QAccessibleBridge {
 public:
  void setRootObject(QAccessibleInterface*) override {}
  void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
    QAccessibleInterface* source = event->accessibleInterface();
    QString name = source != nullptr ? source->text(QAccessible::Name) : QString();
    if (event->type() == QAccessible::ValueChanged)
      name = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    announcements.push_back({event->object(), event->type(), name});
  }
};

}  // namespace

class RecordingBridgePlugin : public QAccessibleBridgePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "recording_bridge.json")

 public:
  // Qt keeps the bridges it asked for and never deletes them: the one it gets lives here, to
  // the end of the program.
  QAccessibleBridge* create(const QString&) override {
    static RecordingBridge bridge;
    return &bridge;
  }
};
Q_IMPORT_PLUGIN(RecordingBridgePlugin)

namespace {

QString name(QAccessibleInterface* iface) { return iface->text(QAccessible::Name); }

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { announcements.clear(); }
  void cleanup();

  void controlsHaveRolesAndNamesInTheWindowsLanguage_data();
  void controlsHaveRolesAndNamesInTheWindowsLanguage();
  void groupedButtonsReportTheirState();
  void sizeListReportsTheSelectedSize();
  void boardIsATableOfTheGamesCells_data();
  void boardIsATableOfTheGamesCells();
  void cellsLieWhereTheBoardTakesTheirPresses();
  void messageLineAnnouncesEachNewMessage_data();
  void messageLineAnnouncesEachNewMessage();

 private:
  void makeWindow(const std::string& language);
  QWidget* widget(const char* objectName) const;
  QAccessibleInterface* control(const char* objectName) const;
  void press(const char* objectName) const;
  void clickCell(int column, int row) const;

  std::unique_ptr<MainWindow> window;
};

void AccessibilityTest::cleanup() {
  window.reset();
  speak("nl");
}

void AccessibilityTest::makeWindow(const std::string& language) {
  speak(language);
  window = freshWindow();
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

QWidget* AccessibilityTest::widget(const char* objectName) const {
  return window->findChild<QWidget*>(QString::fromLatin1(objectName));
}

QAccessibleInterface* AccessibilityTest::control(const char* objectName) const {
  QWidget* found = widget(objectName);
  return found != nullptr ? QAccessible::queryAccessibleInterface(found) : nullptr;
}

// The press a screen reader's user gives the control.
void AccessibilityTest::press(const char* objectName) const {
  QAccessibleActionInterface* actions = control(objectName)->actionInterface();
  QVERIFY(actions != nullptr);
  QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
}

void AccessibilityTest::clickCell(int column, int row) const {
  QTest::mouseClick(
      widget("gamebox"), Qt::LeftButton, {},
      QPoint((column - 1) * cellPixels + cellPixels / 2, (row - 1) * cellPixels + cellPixels / 2));
}

void AccessibilityTest::controlsHaveRolesAndNamesInTheWindowsLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");
  const struct {
    const char* control;
    QAccessible::Role role;
    const char *dutch, *english;
  } table[] = {{"saveBtn", QAccessible::Button, "save", "save"},
               {"openBtn", QAccessible::Button, "open", "open"},
               {"newBtn", QAccessible::Button, "nieuw", "new"},
               {"playBtn", QAccessible::Button, "play", "play"},
               {"clearBtn", QAccessible::Button, "clear", "clear"},
               {"orggameBtn", QAccessible::Button, "org", "org"},
               {"helpBtn", QAccessible::Button, "help", "help"},
               {"BackBtn", QAccessible::Button, "terug", "back"},
               {"Image1", QAccessible::Button, "Kwadrix", "Kwadrix"},
               {"hintBtn", QAccessible::Button, "hint", "hint"},
               {"sizebox", QAccessible::List, "game size", "game size"},
               {"gamebox", QAccessible::Table, "speelbord", "game board"},
               {"Label1", QAccessible::StaticText, "game size", "game size"},
               {"Label2", QAccessible::StaticText, "new", "new"},
               {"Label7", QAccessible::StaticText, "version 1.0", "version 1.0"},
               {"msglabel", QAccessible::StatusBar, "", ""}};
  for (const char* language : {"nl", "en"})
    for (const auto& row : table)
      QTest::addRow("%s %s", language, row.control)
          << QString::fromLatin1(language) << QString::fromLatin1(row.control)
          << static_cast<int>(row.role)
          << QString::fromUtf8(language == std::string("nl") ? row.dutch : row.english);
}

void AccessibilityTest::controlsHaveRolesAndNamesInTheWindowsLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, control);
  QFETCH(int, role);
  QFETCH(QString, name);
  makeWindow(language.toStdString());
  QAccessibleInterface* iface = this->control(qPrintable(control));
  QVERIFY(iface != nullptr);
  QCOMPARE(static_cast<int>(iface->role()), role);
  QCOMPARE(::name(iface), name);
  // Every control of the layout says what it is; all but the empty message line say a name.
  for (const TControlSpec& row : formControls) {
    const QByteArray rowName(row.name.data(), static_cast<qsizetype>(row.name.size()));
    QAccessibleInterface* each = this->control(rowName.constData());
    QVERIFY2(each != nullptr && each->isValid(), rowName.constData());
    QVERIFY2(each->role() != QAccessible::Client, rowName.constData());
    QVERIFY2(row.name == "msglabel" || !::name(each).trimmed().isEmpty(), rowName.constData());
  }
  // The pictures say what a press on them does.
  QVERIFY(!this->control("hintBtn")->text(QAccessible::Description).isEmpty());
  QVERIFY(!this->control("Image1")->text(QAccessible::Description).isEmpty());
}

void AccessibilityTest::groupedButtonsReportTheirState() {
  makeWindow("en");
  QAccessibleInterface* newButton = control("newBtn");
  QAccessibleInterface* playButton = control("playBtn");
  QVERIFY(newButton->state().checkable && newButton->state().checked);
  QVERIFY(playButton->state().checkable && !playButton->state().checked);
  QVERIFY(!control("clearBtn")->state().checkable);
  press("playBtn");  // an empty board may be played
  QVERIFY(!newButton->state().checked);
  QVERIFY(playButton->state().checked);
  QVERIFY(control("sizebox")->state().disabled);  // no new size in Play mode
  press("newBtn");
  QVERIFY(newButton->state().checked);
  QVERIFY(!playButton->state().checked);
}

void AccessibilityTest::sizeListReportsTheSelectedSize() {
  makeWindow("nl");
  QAccessibleInterface* list = control("sizebox");
  QCOMPARE(list->text(QAccessible::Value), QStringLiteral("10 x 10"));
  QCOMPARE(list->childCount(), 6);
  const auto selectedRows = [list] {
    QStringList selected;
    for (int row = 0; row < list->childCount(); ++row) {
      QAccessibleInterface* item = list->child(row);
      if (item->role() != QAccessible::ListItem || !item->state().selectable) return QStringList();
      if (list->indexOfChild(item) != row || item->parent() != list) return QStringList();
      if (item->state().selected) selected << name(item);
    }
    return selected;
  };
  QCOMPARE(selectedRows(), QStringList{QStringLiteral("10 x 10")});

  // A click on the list, as the mouse gives it: the list's value, its rows and an event follow.
  auto* sizes = dynamic_cast<ListBoxWidget*>(widget("sizebox"));
  QTest::mouseClick(sizes, Qt::LeftButton, {}, sizes->itemRect(1).center());
  QCOMPARE(window->form().game.gameSize, 6);
  QCOMPARE(list->text(QAccessible::Value), QStringLiteral("6 x 6"));
  QCOMPARE(list->text(QAccessible::Description), QStringLiteral("6 x 6"));
  QCOMPARE(selectedRows(), QStringList{QStringLiteral("6 x 6")});
  const auto selections =
      std::count_if(announcements.begin(), announcements.end(), [](const Announcement& event) {
        return event.type == QAccessible::Selection && event.name == QStringLiteral("6 x 6");
      });
  QCOMPARE(selections, 1);

  // A row chosen by a screen reader's press; the row under a point is the row drawn there.
  QAccessibleInterface* row = list->child(4);
  QCOMPARE(list->childAt(row->rect().center().x(), row->rect().center().y()), row);
  row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(window->form().game.gameSize, 12);
  QCOMPARE(list->text(QAccessible::Value), QStringLiteral("12 x 12"));
}

void AccessibilityTest::boardIsATableOfTheGamesCells_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QStringList>("cells");  // row 1 column 1, row 2 column 1, row 1 column 3 ...
  QTest::newRow("nl") << QStringLiteral("nl")
                      << QStringList{QStringLiteral("rij 1, kolom 1: 1, gegeven"),
                                     QStringLiteral("rij 2, kolom 1: 0, gespeeld"),
                                     QStringLiteral("rij 1, kolom 3: 0, hint"),
                                     QStringLiteral("rij 1, kolom 8: 1, hint"),
                                     QStringLiteral("rij 5, kolom 4: leeg")};
  QTest::newRow("en") << QStringLiteral("en")
                      << QStringList{QStringLiteral("row 1, column 1: 1, given"),
                                     QStringLiteral("row 2, column 1: 0, played"),
                                     QStringLiteral("row 1, column 3: 0, hint"),
                                     QStringLiteral("row 1, column 8: 1, hint"),
                                     QStringLiteral("row 5, column 4: empty")};
}

void AccessibilityTest::boardIsATableOfTheGamesCells() {
  QFETCH(QString, language);
  QFETCH(QStringList, cells);
  makeWindow(language.toStdString());
  // Row 1 starts "11" and ends "00": a hint forces columns 3 and 8 (0 and 1).
  for (int column : {1, 1, 2, 2, 9, 10}) clickCell(column, 1);
  press("playBtn");
  clickCell(1, 2);  // a played 0
  press("hintBtn");
  QVERIFY(window->form().game.board[3][1].kind == ckHint);

  QAccessibleInterface* board = control("gamebox");
  QAccessibleTableInterface* table = board->tableInterface();
  QVERIFY(table != nullptr);
  QCOMPARE(table->rowCount(), 10);
  QCOMPARE(table->columnCount(), 10);
  QCOMPARE(board->childCount(), 100);
  const struct {
    int row, column;  // from 0, as the table counts
    const char* value;
  } places[] = {{0, 0, "1"}, {1, 0, "0"}, {0, 2, "0"}, {0, 7, "1"}, {4, 3, ""}};
  for (std::size_t i = 0; i < std::size(places); ++i) {
    QAccessibleInterface* cell = table->cellAt(places[i].row, places[i].column);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(name(cell), cells[static_cast<qsizetype>(i)]);
    QCOMPARE(cell->text(QAccessible::Value), QString::fromLatin1(places[i].value));
    QCOMPARE(cell->tableCellInterface()->rowIndex(), places[i].row);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), places[i].column);
    QCOMPARE(cell->parent(), board);
    const int index = board->indexOfChild(cell);
    QCOMPARE(board->child(index), cell);
  }
  QVERIFY(table->cellAt(10, 0) == nullptr);

  // A smaller game: the table shrinks with it, and a cell beyond it is gone.
  const QAccessible::Id farCell = QAccessible::uniqueId(table->cellAt(9, 9));
  answerNext<QMessageBox>([](QMessageBox* box) {  // the played game may go
    box->button(QMessageBox::Discard)->click();
    return true;
  });
  press("newBtn");
  auto* sizes = dynamic_cast<ListBoxWidget*>(widget("sizebox"));
  QTest::mouseClick(sizes, Qt::LeftButton, {}, sizes->itemRect(1).center());
  QCOMPARE(table->rowCount(), 6);
  QCOMPARE(board->childCount(), 36);
  QVERIFY(table->cellAt(6, 0) == nullptr);
  QAccessibleInterface* gone = QAccessible::accessibleInterface(farCell);
  QVERIFY(gone == nullptr || !gone->isValid());
}

// Each cell's place on the screen is where the board takes a press for that cell, so a reader
// that points at a cell, or presses it, reaches the cell it names.
void AccessibilityTest::cellsLieWhereTheBoardTakesTheirPresses() {
  makeWindow("en");
  QWidget* boardWidget = widget("gamebox");
  QAccessibleInterface* board = control("gamebox");
  QAccessibleTableInterface* table = board->tableInterface();
  const QRect area(boardWidget->mapToGlobal(QPoint(0, 0)), boardWidget->size());
  QRect covered;
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column) {
      const QRect place = table->cellAt(row, column)->rect();
      QVERIFY(area.contains(place));
      covered |= place;
      QCOMPARE(board->childAt(place.center().x(), place.center().y()), table->cellAt(row, column));
    }
  QCOMPARE(covered, area);
  // A press where the reader places cell (row 3, column 6) fills that cell; so does its action.
  QAccessibleInterface* cell = table->cellAt(2, 5);
  QTest::mouseClick(boardWidget, Qt::LeftButton, {},
                    boardWidget->mapFromGlobal(cell->rect().center()));
  QCOMPARE(name(cell), QStringLiteral("row 3, column 6: 0, given"));
  cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(name(cell), QStringLiteral("row 3, column 6: 1, given"));
  QCOMPARE(window->form().game.cellCount(filledKinds), 1);
}

void AccessibilityTest::messageLineAnnouncesEachNewMessage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("fault");
  QTest::newRow("nl") << QStringLiteral("nl") << QStringLiteral("fout in rij 1: 000 gevonden");
  QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("error in row 1: 000 found");
}

void AccessibilityTest::messageLineAnnouncesEachNewMessage() {
  QFETCH(QString, language);
  QFETCH(QString, fault);
  makeWindow(language.toStdString());
  QObject* line = widget("msglabel");
  const auto announced = [line](QAccessible::Event type) {
    QStringList said;
    for (const Announcement& event : announcements)
      if (event.object == line && event.type == type) said << event.name;
    return said;
  };
  // Each click empties the line and checks the board: only the third click changes what it says,
  // and the fourth (the third cell becomes 1) empties it again. Each change is told once, as a
  // new name and as the status's new value.
  for (int column : {1, 2, 3}) clickCell(column, 1);
  QCOMPARE(name(control("msglabel")), fault);
  QCOMPARE(control("msglabel")->text(QAccessible::Value), fault);
  clickCell(3, 1);
  const QStringList told{fault, QString()};
  QCOMPARE(announced(QAccessible::NameChanged), told);
  QCOMPARE(announced(QAccessible::ValueChanged), told);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
