// window_test: the real window on the offscreen platform, driven as a person would, through
// its widgets found by name; results read back from the message line, the caption, the file on
// disk and the pixels of the grabbed board.
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <cerrno>
#include <memory>

#include "config/build_info.h"
#include "frontends/qt/main_window.h"
#include "frontends/qt/qt_widgets.h"
#include "i18n/language.h"
#include "storage/file_access.h"
#include "tests/qt/answer_next.h"
#include "tests/qt/fresh_window.h"
#include "ui/door.h"

namespace {

const QColor maroon(128, 0, 0), black(0, 0, 0), white(255, 255, 255);
const QColor hintGrey(160, 160, 160), hintYellow(255, 224, 0), ringOrange(255, 128, 0);
const QString hintTail = QStringLiteral(" <SPACE> voor volgende hint, <ESC> stop met hints");

// Chooses a file in the dialog that opens next; the filter it shows, and the name it offered,
// are kept for the caller.
void chooseFile(const QString& path, QString* filterShown, QString* nameOffered = nullptr) {
  answerNext<QFileDialog>([path, filterShown, nameOffered](QFileDialog* dialog) {
    if (filterShown != nullptr) *filterShown = dialog->nameFilters().join(QStringLiteral(";;"));
    // Typed into the name field, which the dialog reads on its Open/Save button.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr) return false;
    if (nameOffered != nullptr) *nameOffered = name->text();
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept();
    return !dialog->isVisible();
  });
}

void answerQuestion(QMessageBox::StandardButton button, QString* question) {
  answerNext<QMessageBox>([button, question](QMessageBox* box) {
    if (question != nullptr) *question = box->text();
    box->button(button)->click();
    return true;
  });
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 public slots:
  void recordUrl(const QUrl& url) { openedUrls << url; }

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void cleanup();

  void controlsStandWhereTheLayoutSays_data();
  void controlsStandWhereTheLayoutSays();
  void windowOpensAtZoomOneBelowItsMenuBar();
  void framesAndNumbersStandAroundTheBoard();
  void newModeClickCyclesEmptyZeroOneEmpty();
  void doubleClickOnTheBoardIsTwoPresses();
  void playSessionShowsGivenPlayedHintAndRing();
  void sizeSixGivesSmallerBoardAndReturnsFocus();
  void keysNeverReachTheSizeList_data();
  void keysNeverReachTheSizeList();
  void clickOnDownModeButtonLeavesBothUp();
  void saveNeedsPlayModeAndAnswersAnyButton();
  void saveAndOpenGoThroughTheDialogs();
  void helpAndLogoOpenTheShippedPages();
  void helpAndLogoOpenThePagesInTheWindowsLanguage_data();
  void helpAndLogoOpenThePagesInTheWindowsLanguage();
  void sizeListShowsTheSizeOfTheGame_data();
  void sizeListShowsTheSizeOfTheGame();
  void doubleClickOnAPictureIsOneClick();
  void captionShowsTheNameAsWritten_data();
  void captionShowsTheNameAsWritten();
  void fileNamedAtStartOpensAsTheOpenButtonWould();
  void closingAsksToSaveOnlyWhenAPlayedGameWouldBeLost();
  void menuBarShowsEveryItemWithItsShortcut_data();
  void menuBarShowsEveryItemWithItsShortcut();
  void helpSaveAndOpenItemsRunTheButtons();
  void menuOpensOnTheFreeAreaAndLabelsOnly();
  void menuItemsDealCopyPasteAndCount();
  void aNewPuzzleRequestedWhileOneIsMadeTakesItsPlace();
  void aGameEnteredWhileAPuzzleIsMadeStays_data();
  void aGameEnteredWhileAPuzzleIsMadeStays();
  void picturesAreReadFromTheResources_data();
  void picturesAreReadFromTheResources();
  void windowFitsTheScreenWithItsFrame_data();
  void windowFitsTheScreenWithItsFrame();
  void resizedWindowScalesItsClientArea();

 private:
  QWidget* widget(const char* name) const;
  QLabel* label(const char* name) const { return qobject_cast<QLabel*>(widget(name)); }
  QAbstractButton* button(const char* name) const {
    return qobject_cast<QAbstractButton*>(widget(name));
  }
  QString message() const { return label("msglabel")->text(); }
  // A new window in that language, shown.
  void showWindowIn(const QString& language);
  void clickCell(int column, int row, Qt::MouseButton which = Qt::LeftButton);
  void enterGivens(const QList<QString>& rows);
  QImage boardPixels() const;
  // Saves the game to the file with that name, answering the dialog.
  void saveAs(const QString& path);
  void playRowOneHints();
  // True when some pixel inside the cell (grid lines left out) has the colour.
  bool cellShows(const QImage& image, int column, int row, const QColor& color) const;
  bool cellIsBlank(const QImage& image, int column, int row, const QColor& color) const;

  std::unique_ptr<MainWindow> window;
  QList<QUrl> openedUrls;
};

void WindowTest::initTestCase() {
  QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "recordUrl");
  QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "recordUrl");
}

void WindowTest::cleanupTestCase() {
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void WindowTest::init() {
  window = freshWindow();  // one window per test
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  openedUrls.clear();
}

void WindowTest::cleanup() {
  window.reset();
  useLanguage("nl", KWADRIX_BUILD_LOCALEDIR);  // which every test expects at its start
}

void WindowTest::showWindowIn(const QString& language) {
  // Captions are set when the form is built, so the language comes before a window of its own.
  window.reset();
  useLanguage(language.toStdString(), KWADRIX_BUILD_LOCALEDIR);
  window = freshWindow();
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

QWidget* WindowTest::widget(const char* name) const {
  auto* found = window->findChild<QWidget*>(QString::fromLatin1(name));
  if (found == nullptr) qWarning("no widget named %s", name);
  return found;
}

void WindowTest::clickCell(int column, int row, Qt::MouseButton which) {
  QTest::mouseClick(
      widget("gamebox"), which, {},
      QPoint((column - 1) * cellPixels + cellPixels / 2, (row - 1) * cellPixels + cellPixels / 2));
}

// Rows of "0", "1" and "." from the top; each given is clicked in as a person would.
void WindowTest::enterGivens(const QList<QString>& rows) {
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < rows[r].size(); ++c) {
      const QChar given = rows[r][c];
      if (given == QLatin1Char('.')) continue;
      clickCell(c + 1, r + 1);
      if (given == QLatin1Char('1')) clickCell(c + 1, r + 1);
    }
}

QImage WindowTest::boardPixels() const {
  return widget("gamebox")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool WindowTest::cellShows(const QImage& image, int column, int row, const QColor& color) const {
  const QRgb wanted = color.rgb();
  for (int y = (row - 1) * cellPixels + 1; y < row * cellPixels; ++y)
    for (int x = (column - 1) * cellPixels + 1; x < column * cellPixels; ++x)
      if (image.pixel(x, y) == wanted) return true;
  return false;
}

bool WindowTest::cellIsBlank(const QImage& image, int column, int row, const QColor& color) const {
  const QRgb wanted = color.rgb();
  for (int y = (row - 1) * cellPixels + 1; y < row * cellPixels; ++y)
    for (int x = (column - 1) * cellPixels + 1; x < column * cellPixels; ++x)
      if (image.pixel(x, y) != wanted) return false;
  return true;
}

// ---- Layout ----

void WindowTest::controlsStandWhereTheLayoutSays_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  // Left, top, width, height in the client area; the board at its start size of 10.
  const struct {
    const char* name;
    int left, top, width, height;
  } table[] = {{"gamebox", 32, 80, 401, 401},  {"saveBtn", 96, 8, 65, 25},
               {"openBtn", 16, 8, 65, 25},     {"newBtn", 288, 8, 65, 25},
               {"playBtn", 368, 8, 65, 25},    {"Label1", 608, 107, 60, 16},
               {"clearBtn", 608, 248, 81, 25}, {"orggameBtn", 608, 416, 81, 25},
               {"msglabel", 32, 656, 665, 25}, {"Image1", 456, 8, 79, 19},
               {"Label6", 552, 8, 115, 14},    {"Label7", 552, 25, 60, 14},
               {"helpBtn", 176, 8, 65, 25},    {"hintBtn", 608, 328, 80, 41},
               {"BackBtn", 608, 384, 81, 25},  {"Label2", 608, 80, 32, 19},
               {"Label3", 608, 296, 32, 19},   {"sizebox", 608, 128, 81, 105}};
  for (const auto& row : table)
    QTest::newRow(row.name) << QString::fromLatin1(row.name)
                            << QRect(row.left, row.top, row.width, row.height);
}

void WindowTest::controlsStandWhereTheLayoutSays() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  auto* control = window->findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QCOMPARE(control->geometry(), geometry);
}

void WindowTest::windowOpensAtZoomOneBelowItsMenuBar() {
  const int bar = widget("menuBar")->height();
  QVERIFY(bar > 0);
  QCOMPARE(window->size(), QSize(706, 704 + bar));
  QCOMPARE(widget("clientArea")->geometry(), QRect(0, bar, 706, 704));
  QCOMPARE(window->zoom(), 1.0);
  QVERIFY(window->minimumSize() != window->maximumSize());  // it can be resized
  QCOMPARE(window->windowTitle(), QStringLiteral("Kwadrix: "));
  QVERIFY(button("newBtn")->isChecked());
  QVERIFY(!button("playBtn")->isChecked());
  auto* sizes = dynamic_cast<ListBoxWidget*>(widget("sizebox"));
  QVERIFY(sizes != nullptr);
  QCOMPARE(sizes->items().size(), 6);
  QCOMPARE(sizes->items()[1], QStringLiteral(" 6 x  6"));
  QCOMPARE(sizes->currentRow(), 3);
  QCOMPARE(QApplication::focusWidget() == sizes, false);
}

void WindowTest::framesAndNumbersStandAroundTheBoard() {
  const QImage shot = widget("clientArea")->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb shade = qRgb(0x60, 0x60, 0x60), gray = qRgb(0x80, 0x80, 0x80);
  // The board's frame: outer outline (30, 78)-(434, 482), inner one a pixel further in; the top
  // corners take the top-left colour, the bottom ones the other.
  QCOMPARE(shot.pixel(30, 78), black.rgb());
  QCOMPARE(shot.pixel(434, 78), black.rgb());
  QCOMPARE(shot.pixel(30, 482), shade);
  QCOMPARE(shot.pixel(434, 482), shade);
  QCOMPARE(shot.pixel(31, 79), black.rgb());
  QCOMPARE(shot.pixel(433, 481), shade);
  QCOMPARE(shot.pixel(200, 78), black.rgb());
  QCOMPARE(shot.pixel(434, 300), shade);
  // The hint picture's frame, 80 x 41 at (608, 328).
  QCOMPARE(shot.pixel(606, 326), black.rgb());
  QCOMPARE(shot.pixel(689, 370), gray);
  // Row number 1 ends 10 pixels left of the board, column number 1 stands above column 1.
  const auto hasInk = [&](QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(shot.pixel(x, y)) < 96) return true;  // smoothed glyphs: dark, not black
    return false;
  };
  QVERIFY(hasInk(QRect(QPoint(12, 95), QPoint(22, 110))));
  QVERIFY(!hasInk(QRect(QPoint(23, 95), QPoint(28, 110))));
  QVERIFY(hasInk(QRect(QPoint(47, 60), QPoint(57, 75))));
  QVERIFY(hasInk(QRect(QPoint(392, 60), QPoint(417, 75))));  // "10"
}

// ---- The board ----

void WindowTest::newModeClickCyclesEmptyZeroOneEmpty() {
  clickCell(3, 2);
  QVERIFY(cellShows(boardPixels(), 3, 2, maroon));
  QCOMPARE(window->form().game.board[3][2].digit, 0);
  clickCell(3, 2);
  QVERIFY(cellShows(boardPixels(), 3, 2, maroon));
  QCOMPARE(window->form().game.board[3][2].digit, 1);
  clickCell(3, 2);
  QVERIFY(cellIsBlank(boardPixels(), 3, 2, white));

  // Three givens of 0 side by side are reported at the third click.
  enterGivens({QStringLiteral("000")});
  QCOMPARE(message(), QStringLiteral("fout in rij 1: 000 gevonden"));
  clickCell(10, 10, Qt::RightButton);  // any button is a press, and empties the message first
  QCOMPARE(message(), QStringLiteral("fout in rij 1: 000 gevonden"));
  QVERIFY(cellShows(boardPixels(), 10, 10, maroon));
}

void WindowTest::doubleClickOnTheBoardIsTwoPresses() {
  // Through the window system, which makes the second press a double click.
  const QPoint cell21 = widget("gamebox")->mapTo(window.get(), QPoint(60, 20));
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, cell21);
  QCOMPARE(window->form().game.board[2][1].kind, ckGiven);
  QCOMPARE(window->form().game.board[2][1].digit, 1);
}

void WindowTest::playSessionShowsGivenPlayedHintAndRing() {
  // Row 1 starts "11" and ends "00": columns 3 and 8 are forced (0 and 1).
  enterGivens({QStringLiteral("11......00")});
  QTest::mouseClick(button("playBtn"), Qt::LeftButton);
  QVERIFY(button("playBtn")->isChecked());
  QVERIFY(!widget("sizebox")->isEnabled());
  clickCell(1, 2);  // a played 0
  QTest::keyClick(window.get(), Qt::Key_Space);

  QCOMPARE(message(), QStringLiteral("Hint gevonden in rij 1") + hintTail);
  const QImage pixels = boardPixels();
  QVERIFY(cellShows(pixels, 1, 1, maroon));
  QVERIFY(cellShows(pixels, 1, 2, black));
  QVERIFY(!cellShows(pixels, 1, 2, ringOrange));  // the ring went on to the hint
  QVERIFY(cellShows(pixels, 3, 1, hintGrey));
  QVERIFY(cellShows(pixels, 3, 1, hintYellow));
  QVERIFY(!cellShows(pixels, 3, 1, ringOrange));
  QVERIFY(cellShows(pixels, 8, 1, ringOrange));
  QVERIFY(cellShows(pixels, 8, 1, hintYellow));
  QVERIFY(cellIsBlank(pixels, 5, 5, white));

  // Escape unmarks the hint: grey on white; Backspace then has nothing to undo.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  QTest::keyClick(window.get(), Qt::Key_Backspace);
  const QImage after = boardPixels();
  QVERIFY(cellShows(after, 3, 1, hintGrey));
  QVERIFY(!cellShows(after, 3, 1, hintYellow));
  QCOMPARE(window->form().game.board[8][1].kind, ckHint);
}

void WindowTest::sizeSixGivesSmallerBoardAndReturnsFocus() {
  enterGivens({QStringLiteral("000")});
  const QString before = message();
  auto* sizes = dynamic_cast<ListBoxWidget*>(widget("sizebox"));
  QTest::mouseClick(sizes, Qt::LeftButton, {}, sizes->itemRect(1).center());
  QCOMPARE(widget("gamebox")->size(), QSize(241, 241));
  QCOMPARE(boardPixels().size(), QSize(241, 241));
  QCOMPARE(window->form().game.gameSize, 6);
  QCOMPARE(message(), before);
  QVERIFY(cellIsBlank(boardPixels(), 1, 1, white));
  QVERIFY(QApplication::focusWidget() != sizes);
}

void WindowTest::keysNeverReachTheSizeList_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Tab") << int(Qt::Key_Tab);
  QTest::newRow("Down") << int(Qt::Key_Down);
  QTest::newRow("Up") << int(Qt::Key_Up);
  QTest::newRow("End") << int(Qt::Key_End);
  QTest::newRow("letter") << int(Qt::Key_B);
  QTest::newRow("digit") << int(Qt::Key_1);
}

void WindowTest::keysNeverReachTheSizeList() {
  QFETCH(int, key);
  auto* sizes = dynamic_cast<ListBoxWidget*>(widget("sizebox"));
  sizes->setFocus();
  QTest::keyClick(sizes, Qt::Key(key));
  QTest::keyClick(window->windowHandle(), Qt::Key(key));  // through the window system too
  QCOMPARE(sizes->currentRow(), 3);
  QCOMPARE(window->form().game.gameSize, 10);
  QCOMPARE(QApplication::focusWidget(), sizes);
}

void WindowTest::clickOnDownModeButtonLeavesBothUp() {
  QTest::mouseClick(button("newBtn"), Qt::LeftButton);
  QVERIFY(!button("newBtn")->isChecked());
  QVERIFY(!button("playBtn")->isChecked());
  QVERIFY(widget("sizebox")->isEnabled());
  QVERIFY(!widget("hintBtn")->isEnabled());  // the New-mode switch ran
}

// ---- Files ----

void WindowTest::saveNeedsPlayModeAndAnswersAnyButton() {
  QTest::mouseClick(button("saveBtn"), Qt::RightButton);
  QCOMPARE(message(), QStringLiteral("selecteer PLAY om puzzel op te slaan"));
  QCOMPARE(window->windowTitle(), QStringLiteral("Kwadrix: "));
}

void WindowTest::saveAndOpenGoThroughTheDialogs() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  enterGivens({QStringLiteral("1"), QStringLiteral(".0")});
  QTest::mouseClick(button("playBtn"), Qt::LeftButton);
  clickCell(3, 3);

  QString filter, offered;
  chooseFile(folder.filePath(QStringLiteral("puz")), &filter, &offered);
  QTest::mouseClick(button("saveBtn"), Qt::MiddleButton);
  QCOMPARE(filter, QStringLiteral("Binary puzzle (BIN_*)"));
  QCOMPARE(offered, QString());  // a game never saved has no name to offer
  QCOMPARE(message(), QStringLiteral("puzzel opgeslagen"));
  QCOMPARE(window->windowTitle(), QStringLiteral("Kwadrix: puz"));
  QFile saved(folder.filePath(QStringLiteral("BIN_puz")));
  QVERIFY(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  QCOMPARE(bytes.size(), 412);
  QCOMPARE(bytes.left(4), QByteArray("BIN_"));
  const int cell33 = 8 + 4 * (2 * 10 + 2);
  QCOMPARE(bytes.mid(cell33, 2), QByteArray("\x02\x00", 2));  // a played 0

  // The same name again: the question comes, Cancel keeps the file.
  QString question;
  chooseFile(folder.filePath(QStringLiteral("BIN_puz")), nullptr, &offered);
  answerQuestion(QMessageBox::Cancel, &question);
  clickCell(4, 3);
  QTest::mouseClick(button("saveBtn"), Qt::LeftButton);
  QCOMPARE(offered, QStringLiteral("BIN_puz"));  // the file it was saved to
  QCOMPARE(question, QStringLiteral("Puzzel bestaat al. Overschrijven?"));
  QCOMPARE(message(), QStringLiteral("Opslag afgebroken."));
  saved.seek(0);
  QCOMPARE(saved.readAll(), bytes);

  // Back to New mode, which removes the played cells (the changed game discarded when asked);
  // open brings them back, in Play mode.
  answerQuestion(QMessageBox::Discard, nullptr);
  QTest::mouseClick(button("newBtn"), Qt::LeftButton);
  QCOMPARE(window->form().game.board[3][3].kind, ckEmpty);
  chooseFile(folder.filePath(QStringLiteral("BIN_puz")), &filter);
  QTest::mouseClick(button("openBtn"), Qt::RightButton);
  QCOMPARE(filter, QStringLiteral("Binary puzzles (BIN_*);;Puzzels in tekstvorm (*.txt);;Alle "
                                  "bestanden (*)"));
  QCOMPARE(message(), QStringLiteral("Puzzel geopend"));
  QCOMPARE(window->windowTitle(), QStringLiteral("Kwadrix: puz"));
  QVERIFY(button("playBtn")->isChecked());
  QVERIFY(!button("newBtn")->isChecked());
  const QImage pixels = boardPixels();
  QVERIFY(cellShows(pixels, 3, 3, black));
  QVERIFY(cellShows(pixels, 2, 2, maroon));
  QVERIFY(cellIsBlank(pixels, 4, 3, white));

  // A puzzle in the text form opens through the same dialog, its digits given.
  QFile text(folder.filePath(QStringLiteral("six.txt")));
  QVERIFY(text.open(QIODevice::WriteOnly));
  text.write("1.....\n......\n......\n......\n......\n.....0\n");
  text.close();
  chooseFile(text.fileName(), nullptr);
  QTest::mouseClick(button("openBtn"), Qt::LeftButton);
  QCOMPARE(message(), QStringLiteral("Puzzel ingevoerd"));
  QCOMPARE(window->windowTitle(), QStringLiteral("Kwadrix: six.txt"));
  QCOMPARE(window->form().game.gameSize, 6);
  QVERIFY(cellShows(boardPixels(), 1, 1, maroon));

  // A cancelled dialog is no error.
  answerNext<QFileDialog>([](QFileDialog* dialog) {
    dialog->reject();
    return true;
  });
  QTest::mouseClick(button("openBtn"), Qt::LeftButton);
  QCOMPARE(message(), QStringLiteral("Openen afgebroken"));
}

// ---- Desktop manners ----

void WindowTest::saveAs(const QString& path) {
  chooseFile(path, nullptr);
  QTest::mouseClick(button("saveBtn"), Qt::LeftButton);
  QCOMPARE(message(), QStringLiteral("puzzel opgeslagen"));
}

// Play mode on a board whose row 1 forces a hint, and whose rows below force more.
void WindowTest::playRowOneHints() {
  enterGivens({QStringLiteral("11......00"), QStringLiteral("00......11")});
  QTest::mouseClick(button("playBtn"), Qt::LeftButton);
  QVERIFY(button("playBtn")->isChecked());
}

// A press on one row, dragged, released on another row or beyond the list: what the list shows
// and the game's size agree at every step, as a Windows list box keeps them.
void WindowTest::sizeListShowsTheSizeOfTheGame_data() {
  QTest::addColumn<int>("pressRow");
  QTest::addColumn<int>("releaseRow");  // beyond the six rows: below the list; -1: above it
  QTest::addColumn<int>("size");
  QTest::newRow("same row") << 1 << 1 << 6;
  QTest::newRow("another row") << 1 << 4 << 12;
  QTest::newRow("below the list") << 2 << 9 << 14;
  QTest::newRow("above the list") << 4 << -1 << 4;
}

void WindowTest::sizeListShowsTheSizeOfTheGame() {
  QFETCH(int, pressRow);
  QFETCH(int, releaseRow);
  QFETCH(int, size);
  auto* sizes = dynamic_cast<ListBoxWidget*>(widget("sizebox"));
  const QPoint pressAt = sizes->itemRect(pressRow).center();
  const QPoint releaseAt(pressAt.x(), sizes->itemRect(releaseRow).center().y());
  // Through the window, so that the press grabs the mouse as a person's would.
  QWindow* handle = window->windowHandle();
  QTest::mousePress(handle, Qt::LeftButton, {}, sizes->mapTo(window.get(), pressAt));
  QCOMPARE(sizes->currentRow(), pressRow);
  QTest::mouseMove(handle, sizes->mapTo(window.get(), releaseAt));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, sizes->mapTo(window.get(), releaseAt));
  QCOMPARE(window->form().game.gameSize, size);
  QCOMPARE(sizes->currentRow(), sizeRow(window->form().game.gameSize));
  QCOMPARE(widget("gamebox")->width(), cellPixels * size + 1);
}

void WindowTest::doubleClickOnAPictureIsOneClick() {
  playRowOneHints();
  const QPoint bulb = widget("hintBtn")->mapTo(window.get(), widget("hintBtn")->rect().center());
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, bulb);
  QCOMPARE(message(), QStringLiteral("Hint gevonden in rij 1") + hintTail);
  QCOMPARE(window->form().game.cellCount(kindBit(ckHint)),
           2);  // row 1's two forced cells, and no second hint

  const QPoint logo = widget("Image1")->mapTo(window.get(), widget("Image1")->rect().center());
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, logo);
  QCOMPARE(openedUrls.size(), 1);
}

void WindowTest::captionShowsTheNameAsWritten_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("title");
  QTest::newRow("modified mark") << QStringLiteral("BIN_a[*]b") << QStringLiteral("Kwadrix: a[*]b");
  QTest::newRow("two marks") << QStringLiteral("BIN_[*][*]") << QStringLiteral("Kwadrix: [*][*]");
  QTest::newRow("UTF-8 name") << QStringLiteral("\u00e9\u00e9\u00e9\u00e9puzzel")
                              << QStringLiteral("Kwadrix: puzzel");
}

void WindowTest::captionShowsTheNameAsWritten() {
  QFETCH(QString, file);
  QFETCH(QString, title);
  QTemporaryDir folder;
  playRowOneHints();
  saveAs(folder.filePath(QStringLiteral("game")));
  QVERIFY(QFile::copy(folder.filePath(QStringLiteral("BIN_game")), folder.filePath(file)));
  chooseFile(folder.filePath(file), nullptr);
  QTest::mouseClick(button("openBtn"), Qt::LeftButton);
  QCOMPARE(message(), QStringLiteral("Puzzel geopend"));
  QCOMPARE(window->windowHandle()->title(), title);
  QCOMPARE(QString::fromStdString(window->caption()), title);
}

void WindowTest::fileNamedAtStartOpensAsTheOpenButtonWould() {
  QTemporaryDir folder;
  playRowOneHints();
  saveAs(folder.filePath(QStringLiteral("start")));
  window.reset();
  window = freshWindow();

  const std::string path = folder.filePath(QStringLiteral("BIN_start")).toStdString();
  QCOMPARE(openFileAtStart(window->form(), readChosenFile(path)), foDone);
  window->show();
  QCOMPARE(message(), QStringLiteral("Puzzel geopend"));
  QCOMPARE(window->windowTitle(), QStringLiteral("Kwadrix: start"));
  QVERIFY(button("playBtn")->isChecked());
  QCOMPARE(window->form().game.board[1][1].kind, ckGiven);
  QVERIFY(cellShows(boardPixels(), 1, 1, maroon));

  // Unreadable: the message line as ever, and a box with the file and the reason.
  QString box;
  answerQuestion(QMessageBox::Ok, &box);
  QCOMPARE(openFileAtStart(window->form(), readChosenFile(path + "-missing")), foFileError);
  QCOMPARE(message(), QStringLiteral("Leesfout"));
  QVERIFY2(box.contains(QString::fromStdString(path + "-missing")), qPrintable(box));
  QVERIFY2(box.contains(QString::fromStdString(fileErrorText(ENOENT))), qPrintable(box));
}

void WindowTest::closingAsksToSaveOnlyWhenAPlayedGameWouldBeLost() {
  // New mode: nothing is asked (a puzzle being typed in cannot be saved yet).
  enterGivens({QStringLiteral("1")});
  QVERIFY(window->close());

  window = std::make_unique<MainWindow>();
  window->show();
  playRowOneHints();
  clickCell(5, 5);
  QString question;
  answerQuestion(QMessageBox::Cancel, &question);
  QVERIFY(!window->close());
  QCOMPARE(question,
           QStringLiteral("De puzzel is gewijzigd en niet opgeslagen. Wijzigingen opslaan?"));
  QVERIFY(window->isVisible());

  // Save with its dialog cancelled keeps the window; Save with a name saves, then closes.
  answerQuestion(QMessageBox::Save, nullptr);
  answerNext<QFileDialog>([](QFileDialog* dialog) {
    dialog->reject();
    return true;
  });
  QVERIFY(!window->close());
  QTemporaryDir folder;
  answerQuestion(QMessageBox::Save, nullptr);
  chooseFile(folder.filePath(QStringLiteral("kept")), nullptr);
  QVERIFY(window->close());
  QVERIFY(QFile::exists(folder.filePath(QStringLiteral("BIN_kept"))));

  // Saved, it closes without a question; changed again, Discard closes it, and so does the
  // menu's Quit.
  window->show();
  QVERIFY(window->close());
  window->show();
  QTest::keyClick(window.get(), Qt::Key_Space);
  answerQuestion(QMessageBox::Discard, nullptr);
  QVERIFY(window->close());
  window->show();
  QTest::keyClick(window.get(), Qt::Key_Space);
  answerQuestion(QMessageBox::Discard, nullptr);
  window->findChild<QAction*>(QStringLiteral("menuQuit"))->trigger();
  QTRY_VERIFY(!window->isVisible());
}

// ---- The menu bar ----

void WindowTest::menuBarShowsEveryItemWithItsShortcut_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QStringList>("game");  // the Game menu's entries, a submenu as "title >"
  QTest::addColumn<QStringList>("help");
  QTest::newRow("nl") << QStringLiteral("nl")
                      << QStringList{"&Spel",
                                     "&Nieuwe puzzel >",
                                     "&Openen...\tCtrl+O",
                                     "Op&slaan...\tCtrl+S",
                                     "-",
                                     "Puzzel &plakken\tCtrl+V",
                                     "Puzzel &kopiëren\tCtrl+C",
                                     "S&tand kopiëren",
                                     "-",
                                     "Oplossingen t&ellen",
                                     "-",
                                     "&Afsluiten\tCtrl+Q"}
                      << QStringList{"&Help", "&Help\tF1", "&Over Kwadrix"};
  QTest::newRow("en") << QStringLiteral("en")
                      << QStringList{"&Game",
                                     "&New puzzle >",
                                     "&Open...\tCtrl+O",
                                     "&Save...\tCtrl+S",
                                     "-",
                                     "&Paste puzzle\tCtrl+V",
                                     "&Copy puzzle\tCtrl+C",
                                     "Copy pos&ition",
                                     "-",
                                     "Co&unt solutions",
                                     "-",
                                     "&Quit\tCtrl+Q"}
                      << QStringList{"&Help", "&Help\tF1", "&About Kwadrix"};
}

void WindowTest::menuBarShowsEveryItemWithItsShortcut() {
  QFETCH(QString, language);
  QFETCH(QStringList, game);
  QFETCH(QStringList, help);
  showWindowIn(language);
  const auto entries = [](const QMenu& menu) {
    QStringList shown{menu.title()};
    for (const QAction* action : menu.actions()) {
      if (action->isSeparator())
        shown << QStringLiteral("-");
      else if (action->menu() != nullptr)
        shown << action->text() + QStringLiteral(" >");
      else if (action->shortcut().isEmpty())
        shown << action->text();
      else
        shown << action->text() + QStringLiteral("\t") +
                     action->shortcut().toString(QKeySequence::PortableText);
    }
    return shown;
  };
  const QList<QAction*> bar = widget("menuBar")->actions();
  QCOMPARE(bar.size(), 2);
  QCOMPARE(entries(*bar[0]->menu()), game);
  QCOMPARE(entries(*bar[1]->menu()), help);
  // The submenu: another puzzle of the last grade (Ctrl+N), then the grades.
  const QMenu* grades = bar[0]->menu()->actions().first()->menu();
  QCOMPARE(grades->actions().size(), 6);
  QCOMPARE(grades->actions().first()->shortcut(), QKeySequence(QKeySequence::New));
  // The context menu holds the same actions: the Game menu's, a separator, the Help menu's.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(650, 600),
                          widget("clientArea")->mapToGlobal(QPoint(650, 600)));
  QApplication::sendEvent(widget("clientArea"), &event);
  auto* context = window->findChild<QMenu*>(QStringLiteral("puzzleMenu"));
  QVERIFY(context != nullptr);
  QStringList both = entries(*bar[0]->menu()).mid(1);
  both << QStringLiteral("-");
  both << entries(*bar[1]->menu()).mid(1);
  QCOMPARE(entries(*context).mid(1), both);
  context->close();
}

void WindowTest::helpSaveAndOpenItemsRunTheButtons() {
  // F1 opens the help page, as the help button does.
  QTest::keyClick(window.get(), Qt::Key_F1);
  QCOMPARE(openedUrls.size(), 1);
  QVERIFY(openedUrls.front().toString().endsWith(QStringLiteral("kwadrix.html")));

  QTemporaryDir folder;
  playRowOneHints();
  chooseFile(folder.filePath(QStringLiteral("menu")), nullptr);
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(message(), QStringLiteral("puzzel opgeslagen"));
  QCOMPARE(window->windowTitle(), QStringLiteral("Kwadrix: menu"));
  QTest::keyClick(window.get(), Qt::Key_Space);  // a hint: the game differs from the file
  answerQuestion(QMessageBox::Discard, nullptr);
  chooseFile(folder.filePath(QStringLiteral("BIN_menu")), nullptr);
  window->findChild<QAction*>(QStringLiteral("menuOpen"))->trigger();
  QCOMPARE(message(), QStringLiteral("Puzzel geopend"));
  QCOMPARE(window->form().currentGame(), window->form().keptGame);
}

// ---- The context menu ----

void WindowTest::menuOpensOnTheFreeAreaAndLabelsOnly() {
  const auto menuShown = [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const bool shown = menu != nullptr && menu->objectName() == QStringLiteral("puzzleMenu");
    if (menu != nullptr) menu->close();
    return shown;
  };
  const auto rightClick = [this](QWidget* where, QPoint at) {
    QWindow* handle = window->windowHandle();
    const QPoint point = where->mapTo(window.get(), at);
    QTest::mouseClick(handle, Qt::RightButton, {}, point);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, where->mapToGlobal(at));
    QApplication::sendEvent(where, &event);
  };
  rightClick(widget("clientArea"), QPoint(650, 600));
  QVERIFY(menuShown());
  rightClick(widget("Label1"), QPoint(5, 5));
  QVERIFY(menuShown());
  for (const char* name : {"gamebox", "playBtn", "hintBtn", "sizebox"}) {
    rightClick(widget(name), QPoint(3, 3));
    QVERIFY2(!menuShown(), name);
  }
  // The right press on the board stays a press, as any button's is.
  QCOMPARE(window->form().game.board[1][1].kind, ckGiven);
}

void WindowTest::menuItemsDealCopyPasteAndCount() {
  const auto trigger = [this](const char* name) {
    auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(action != nullptr, name);
    action->trigger();
  };
  auto* sizes = dynamic_cast<ListBoxWidget*>(widget("sizebox"));
  QTest::mouseClick(sizes, Qt::LeftButton, {}, sizes->itemRect(1).center());  // 6 x 6
  trigger("menuNewMedium");
  QTRY_VERIFY(!window->form().puzzleRequests.making);
  QCOMPARE(message(), QStringLiteral("Nieuwe puzzel: gemiddeld"));
  QVERIFY(window->windowTitle().startsWith(QStringLiteral("Kwadrix: 6x6_medium_")));
  QVERIFY(button("playBtn")->isChecked());
  QCOMPARE(window->form().game.gameSize, 6);
  int givens = 0;
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 6; ++c) givens += cellShows(boardPixels(), c, r, maroon);
  QCOMPARE(givens, window->form().game.cellCount(givenKinds));
  QVERIFY(givens > 0);

  // Copied with Ctrl+C, the givens come back with Ctrl+V onto an emptied board.
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(message(), QStringLiteral("Puzzel gekopieerd"));
  const QString copied = QGuiApplication::clipboard()->text();
  QCOMPARE(copied.count(QLatin1Char('\n')), 6);
  QTest::mouseClick(button("newBtn"), Qt::LeftButton);
  QTest::mouseClick(button("clearBtn"), Qt::LeftButton);
  QCOMPARE(window->form().game.cellCount(givenKinds), 0);
  QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(message(), QStringLiteral("Puzzel ingevoerd"));
  QCOMPARE(window->form().game.cellCount(givenKinds), givens);
  QVERIFY(button("playBtn")->isChecked());

  trigger("menuCount");  // counted in the background
  QTRY_COMPARE(message(), QStringLiteral("Precies \u00e9\u00e9n oplossing"));

  // The position has the player's digits too; the puzzle only the givens.
  int column = 1;
  while (window->form().game.board[column][1].kind != ckEmpty) ++column;
  clickCell(column, 1);
  trigger("menuCopyPosition");
  QCOMPARE(message(), QStringLiteral("Stand gekopieerd"));
  const QString position = QGuiApplication::clipboard()->text();
  QCOMPARE(position.at(column - 1), QLatin1Char('0'));
  QCOMPARE(copied.at(column - 1), QLatin1Char('.'));
  trigger("menuHelp");
  QCOMPARE(openedUrls.size(), 1);
  QVERIFY(openedUrls[0].path().endsWith(QStringLiteral("/math/kwadrix.html")));

  // A text that is no puzzle changes nothing and says where.
  QGuiApplication::clipboard()->setText(QStringLiteral("01\n0x0\n"));
  trigger("menuPaste");
  QVERIFY(message().startsWith(QStringLiteral("Geen puzzel: regel ")));
  QCOMPARE(window->form().game.cellCount(givenKinds), givens);

  // Ctrl+N: the grade asked for last, again, once the played digit may be discarded.
  QString question;
  answerQuestion(QMessageBox::Discard, &question);
  QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
  QVERIFY(question.startsWith(QStringLiteral("De puzzel is gewijzigd")));
  QTRY_VERIFY(!window->form().puzzleRequests.making);
  QCOMPARE(message(), QStringLiteral("Nieuwe puzzel: gemiddeld"));

  QString about;
  answerNext<QMessageBox>([&about](QMessageBox* box) {
    about = box->text();
    box->accept();
    return true;
  });
  trigger("menuAbout");
  QVERIFY(about.contains(QStringLiteral("MIT")));
  QVERIFY(about.startsWith(QStringLiteral("Versie ") + QString::fromStdString(programVersion())));
  QVERIFY(about.contains(QStringLiteral("/math/kwadrix.html")));
}

// Two requests before the first puzzle reaches the board: the second one's puzzle is the one
// entered, the first is not kept waiting for, and the busy cursor goes once both are done.
void WindowTest::aNewPuzzleRequestedWhileOneIsMadeTakesItsPlace() {
  auto* sizes = dynamic_cast<ListBoxWidget*>(widget("sizebox"));
  QTest::mouseClick(sizes, Qt::LeftButton, {}, sizes->itemRect(5).center());  // 14 x 14
  window->findChild<QAction*>(QStringLiteral("menuNewExpert"))->trigger();
  window->findChild<QAction*>(QStringLiteral("menuNewEasy"))->trigger();
  QVERIFY(window->form().puzzleRequests.making);
  QTRY_VERIFY(!window->form().puzzleRequests.making);
  QCOMPARE(message(), QStringLiteral("Nieuwe puzzel: makkelijk"));
  QVERIFY(window->windowTitle().startsWith(QStringLiteral("Kwadrix: 14x14_easy_")));
  QVERIFY(QApplication::overrideCursor() == nullptr);
  // Nothing of the first request arrives later.
  QTest::qWait(50);
  QCOMPARE(message(), QStringLiteral("Nieuwe puzzel: makkelijk"));
}

void WindowTest::aGameEnteredWhileAPuzzleIsMadeStays_data() {
  QTest::addColumn<bool>("paste");  // else a click on "nieuw"
  QTest::addColumn<QString>("entered");
  QTest::addColumn<int>("size");
  QTest::newRow("pasted") << true << QStringLiteral("Puzzel ingevoerd") << 6;
  QTest::newRow("New mode") << false << QString() << 14;
}

// A puzzle asked for, then another game entered before it is made: the new puzzle is dropped
// when it arrives, the game entered stays with its message, and the busy cursor goes.
void WindowTest::aGameEnteredWhileAPuzzleIsMadeStays() {
  QFETCH(bool, paste);
  QFETCH(QString, entered);
  QFETCH(int, size);
  auto* sizes = dynamic_cast<ListBoxWidget*>(widget("sizebox"));
  QTest::mouseClick(sizes, Qt::LeftButton, {}, sizes->itemRect(5).center());  // 14 x 14
  QGuiApplication::clipboard()->setText(
      QStringLiteral("1...1.\n..0.1.\n11....\n......\n..1...\n1.....\n"));
  window->findChild<QAction*>(QStringLiteral("menuNewExpert"))->trigger();
  // Both before the event loop runs again, so before the new puzzle can arrive.
  if (paste)
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
  else
    QTest::mouseClick(button("newBtn"), Qt::LeftButton);
  QCOMPARE(message(), entered);
  QCOMPARE(int(window->form().game.gameSize), size);
  const QString caption = window->windowTitle();
  const int givens = window->form().game.cellCount(givenKinds);
  const bool playing = button("playBtn")->isChecked();
  QVERIFY(window->form().puzzleRequests.making);

  QTRY_VERIFY(!window->form().puzzleRequests.making);
  QVERIFY(QApplication::overrideCursor() == nullptr);
  QCOMPARE(message(), entered);
  QCOMPARE(window->windowTitle(), caption);
  QCOMPARE(int(window->form().game.gameSize), size);
  QCOMPARE(window->form().game.cellCount(givenKinds), givens);
  QCOMPARE(button("playBtn")->isChecked(), playing);
}

// ---- Web pages ----

void WindowTest::helpAndLogoOpenTheShippedPages() {
  QTest::mouseClick(button("helpBtn"), Qt::LeftButton);
  QTest::mouseClick(widget("Image1"), Qt::LeftButton);
  QCOMPARE(openedUrls.size(), 2);
  QVERIFY(openedUrls[0].path().endsWith(QStringLiteral("/math/kwadrix.html")));
  QVERIFY(openedUrls[1].path().endsWith(QStringLiteral("/math/index.html")));
  for (const QUrl& url : openedUrls)
    if (url.isLocalFile()) QVERIFY2(QFile::exists(url.toLocalFile()), qPrintable(url.toString()));
}

void WindowTest::helpAndLogoOpenThePagesInTheWindowsLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("newCaption");  // shows which language the form was built in
  QTest::addColumn<QString>("helpPage");
  QTest::addColumn<QString>("indexPage");
  QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("new")
                      << QStringLiteral("/math/kwadrix.en.html")
                      << QStringLiteral("/math/index.en.html");
  QTest::newRow("nl") << QStringLiteral("nl") << QStringLiteral("nieuw")
                      << QStringLiteral("/math/kwadrix.html") << QStringLiteral("/math/index.html");
}

void WindowTest::helpAndLogoOpenThePagesInTheWindowsLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, newCaption);
  QFETCH(QString, helpPage);
  QFETCH(QString, indexPage);
  showWindowIn(language);
  QCOMPARE(button("newBtn")->text(), newCaption);

  QTest::mouseClick(button("helpBtn"), Qt::LeftButton);
  QTest::mouseClick(widget("Image1"), Qt::LeftButton);
  QCOMPARE(openedUrls.size(), 2);
  const QStringList pages = {helpPage, indexPage};
  for (int i = 0; i < 2; ++i) {
    QVERIFY2(openedUrls[i].path().endsWith(pages[i]), qPrintable(openedUrls[i].toString()));
    // Whatever the site root, the page is one the build copies from site/.
    const QString copy = QStringLiteral(KWADRIX_BUILD_SITE) + pages[i];
    QVERIFY2(QFile::exists(copy), qPrintable(copy));
  }
}

void WindowTest::picturesAreReadFromTheResources_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QString>("installedAs");  // the file installed beside it, if any
  QTest::newRow("logo") << QStringLiteral("logo") << QSize(79, 19) << QString();
  QTest::newRow("hint") << QStringLiteral("hint") << QSize(80, 41) << QString();
  // Drawn again at 2x and 3x for zoomed windows and dense screens.
  QTest::newRow("logo@2x") << QStringLiteral("logo@2x") << QSize(158, 38) << QString();
  QTest::newRow("logo@3x") << QStringLiteral("logo@3x") << QSize(237, 57) << QString();
  QTest::newRow("hint@2x") << QStringLiteral("hint@2x") << QSize(160, 82) << QString();
  QTest::newRow("hint@3x") << QStringLiteral("hint@3x") << QSize(240, 123) << QString();
  QTest::newRow("icon") << QStringLiteral("kwadrix") << QSize(128, 128)
                        << QStringLiteral("kwadrix.png");
}

void WindowTest::picturesAreReadFromTheResources() {
  QFETCH(QString, name);
  QFETCH(QSize, size);
  QFETCH(QString, installedAs);
  const QImage picture = readPicture(QStringLiteral(":/pictures/%1.bmp").arg(name));
  QCOMPARE(picture.size(), size);
  if (installedAs.isEmpty()) return;
  // The window's icon keeps its alpha: the same pixels as the icon the desktop shows.
  const QImage installed(QStringLiteral(KWADRIX_PICTURE_DIR "/") + installedAs);
  QVERIFY(!installed.isNull());
  QVERIFY(picture.hasAlphaChannel());
  QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32),
           installed.convertToFormat(QImage::Format_ARGB32));
}

// ---- Zoom ----

// Where the window opens on screens of the sizes the trial used, in logical pixels, with a
// title bar of 30 px and a thin border: frame and menu bar included, the whole window fits,
// at zoom 1 where it can.
void WindowTest::windowFitsTheScreenWithItsFrame_data() {
  QTest::addColumn<QRect>("available");
  QTest::addColumn<double>("ratio");  // device pixels per logical pixel
  QTest::addColumn<bool>("atOne");
  QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1050) << 1.0 << true;
  QTest::newRow("1280x1024 at 1.5") << QRect(0, 0, 853, 682) << 1.5 << false;
  // 1024 / 1.5 rounded up: a window of 683 logical pixels would reach half a device pixel over.
  QTest::newRow("1280x1024 at 1.5, rounded up") << QRect(0, 0, 853, 683) << 1.5 << false;
  QTest::newRow("1920x1080 at 2") << QRect(0, 0, 960, 540) << 2.0 << false;
  QTest::newRow("800x600") << QRect(0, 0, 800, 600) << 1.0 << false;
  QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << 1.0 << true;
}

void WindowTest::windowFitsTheScreenWithItsFrame() {
  QFETCH(QRect, available);
  QFETCH(double, ratio);
  QFETCH(bool, atOne);
  const QMargins frame(4, 30, 4, 4);
  constexpr int bar = 23;
  const WindowFit fit = fitWindow(available, frame, bar, ratio);
  const QRect outer(fit.position, fit.size.grownBy(frame));
  QVERIFY(available.contains(outer));
  // In whole device pixels: the window's last row and column lie on the screen's.
  const auto device = [ratio](int logical, bool up) {
    const double pixels = logical * ratio;
    return static_cast<int>(up ? std::ceil(pixels - 1e-9) : std::floor(pixels + 1e-9));
  };
  QVERIFY(device(outer.x() + outer.width(), true) <=
          device(available.x() + available.width(), false));
  QVERIFY(device(outer.y() + outer.height(), true) <=
          device(available.y() + available.height(), false));
  QCOMPARE(fit.zoom == 1.0, atOne);
  if (!atOne) {  // the largest zoom that fits: two pixels of height more would not
    QVERIFY(fit.zoom < 1);
    QVERIFY(fit.size.height() + frame.top() + frame.bottom() + 2 > available.height() ||
            fit.size.width() + frame.left() + frame.right() + 2 > available.width());
  }
  QCOMPARE(fit.size.height() - bar, static_cast<int>(formClientHeight * fit.zoom));
}

// A window made larger scales its whole client area, aspect kept and centred; the board stays
// sharp, presses land on the cells they show, and the pictures come from their larger drawings.
void WindowTest::resizedWindowScalesItsClientArea() {
  const int bar = widget("menuBar")->height();
  window->resize(2 * formClientWidth + 100, 2 * formClientHeight + bar);
  QTRY_COMPARE(window->zoom(), 2.0);
  QCOMPARE(widget("clientArea")->geometry(),
           QRect(50, bar, 2 * formClientWidth, 2 * formClientHeight));
  QCOMPARE(widget("gamebox")->size(), QSize(802, 802));
  const TControlSpec& line = controlSpec("msglabel");
  QCOMPARE(widget("msglabel")->geometry().topLeft(), QPoint(2 * line.left, 2 * line.top));
  QCOMPARE(widget("Image1")->width(), 2 * 79);

  QTest::mouseClick(widget("gamebox"), Qt::LeftButton, {},
                    QPoint(2 * (2 * cellPixels + cellPixels / 2), 2 * (cellPixels + 10)));
  QCOMPARE(window->form().game.board[3][2].kind, ckGiven);

  QApplication::processEvents();
  const QImage& image = window->boardImage();
  const int y = 2 * (2 * cellPixels + cellPixels / 2);  // across row 3, clear of its digits
  int lines = 0;
  for (int x = 0; x < image.width(); ++x) {
    const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
    QVERIFY2(pixel == 0 || pixel == 0xFFFFFF, qPrintable(QStringLiteral("grey at %1").arg(x)));
    if (pixel == 0 && (x == 0 || (image.pixel(x - 1, y) & 0xFFFFFF) != 0)) ++lines;
  }
  QCOMPARE(lines, 11);
  QCOMPARE((image.pixel(0, y) & 0xFFFFFF), 0u);  // each line two pixels wide at zoom 2
  QCOMPARE((image.pixel(1, y) & 0xFFFFFF), 0u);
  QCOMPARE((image.pixel(2, y) & 0xFFFFFF), 0xFFFFFFu);

  auto* logo = dynamic_cast<PictureWidget*>(widget("Image1"));
  QCOMPARE(logo->pixmapFor(2).width(), 158);
  QCOMPARE(logo->pixmapFor(1.5).width(), 158);
  QCOMPARE(logo->pixmapFor(1).width(), 79);

  // Back to the layout's size, back to zoom 1.
  window->resize(formClientWidth, formClientHeight + bar);
  QTRY_COMPARE(window->zoom(), 1.0);
  QCOMPARE(widget("gamebox")->size(), QSize(401, 401));
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
