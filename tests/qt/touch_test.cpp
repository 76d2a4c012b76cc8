// touch_test: the Qt window made tall and narrow, as on a Linux phone (360 x 720), shows the touch
// layout: no menu bar, every control where the layout places it at zoom 1, the hidden ones
// hidden, the start offer at a first start, and the menu button's sheet with the size list's
// rows, rows a finger's height and no shortcut; made wide again, the desktop's layout as before.
#include <QMenu>
#include <QtTest>

#include "frontends/qt/main_window.h"
#include "tests/qt/fresh_window.h"
#include "ui/door.h"

class TouchTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window.reset(); }
  void controlsStandWhereTheTouchLayoutPutsThem();
  void theStartOfferDealsAPuzzleAtATap();
  void theMenuButtonOpensTheSheet();
  void aWideWindowIsTheDesktopsAgain();

 private:
  QWidget* widget(const char* name) const { return window->findChild<QWidget*>(name); }
  std::unique_ptr<MainWindow> window;
};

void TouchTest::init() {
  window = freshWindow();
  window->offerStartInTouchLayout(true);
  window->resize(360, 720);
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TouchTest::controlsStandWhereTheTouchLayoutPutsThem() {
  QCOMPARE(window->form().currentLayout().kind, TLayoutKind::Portrait);
  QCOMPARE(window->zoom(), 1.0);
  QVERIFY(!widget("menuBar")->isVisible());
  const TWindowLayout expected = windowLayout(TLayoutKind::Portrait, 360, 720);
  const QWidget* client = widget("clientArea");
  QCOMPARE(client->geometry(), QRect(0, 0, 360, 720));
  for (std::size_t i = 0; i < controlCount; ++i) {
    const TControlSpec& row = formControls[i];
    const QWidget* shown = widget(row.name.data());
    QVERIFY2(shown != nullptr, row.name.data());
    if (!expected.placed[i] || row.role == TControlRole::NextOffer ||
        row.role == TControlRole::StopOffer) {
      if (!expected.placed[i]) QVERIFY2(!shown->isVisible(), row.name.data());
      continue;
    }
    QVERIFY2(shown->isVisible(), row.name.data());
    const TRect& r = expected.places[i];
    QCOMPARE(shown->geometry(), QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
  }
  // The board's own pixels fill its square.
  QCOMPARE(widget("gamebox")->width(), expected.board.Right - expected.board.Left);
}

void TouchTest::theStartOfferDealsAPuzzleAtATap() {
  QWidget* easy = widget("easyBtn");
  QVERIFY(easy->isVisible());
  QTest::mouseClick(easy, Qt::LeftButton);
  QTRY_COMPARE(window->form().playMode, pmPlay);
  QVERIFY(!easy->isVisible());
  QVERIFY(window->form().game.cellCount(givenKinds) > 0);
}

void TouchTest::theMenuButtonOpensTheSheet() {
  QTest::mouseClick(widget("menuBtn"), Qt::LeftButton);
  auto* sheet = window->findChild<QMenu*>(QStringLiteral("menuSheet"));
  QVERIFY(sheet != nullptr);
  QTRY_VERIFY(sheet->isVisible());
  QStringList names;
  const auto rowsOf = [&names](QMenu* menu, auto& self) -> void {
    for (QAction* action : menu->actions()) {
      names << action->objectName();
      QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
      if (!action->isSeparator() && !action->menu())
        QVERIFY2(menu->actionGeometry(action).height() >= 48, qPrintable(action->objectName()));
      if (action->menu() != nullptr) self(action->menu(), self);
    }
  };
  rowsOf(sheet, rowsOf);
  for (const char* name : {"menuNewEasy", "menuOpen", "menuSave", "size4", "size14", "clearBtn",
                           "orggameBtn", "Image1", "menuAbout"})
    QVERIFY2(names.contains(QLatin1String(name)), name);
  // A size row chosen from the sheet is the size list's.
  QAction* size6 = sheet->findChild<QAction*>(QStringLiteral("size6"));
  QVERIFY(size6 != nullptr);
  size6->trigger();
  QCOMPARE(window->form().game.gameSize, 6);
  sheet->close();
}

void TouchTest::aWideWindowIsTheDesktopsAgain() {
  window->resize(formClientWidth, formClientHeight + widget("menuBar")->sizeHint().height());
  QTRY_COMPARE(window->form().currentLayout().kind, TLayoutKind::Desktop);
  QVERIFY(widget("menuBar")->isVisible());
  QVERIFY(!widget("menuBtn")->isVisible());
  for (const TControlSpec& row : formControls) {
    if (row.role != TControlRole::Form || row.kind == TControlKind::PaintBox) continue;
    QVERIFY2(widget(row.name.data())->isVisible(), row.name.data());
    QCOMPARE(widget(row.name.data())->pos(), QPoint(row.left, row.top));
  }
}

QTEST_MAIN(TouchTest)
#include "touch_test.moc"
