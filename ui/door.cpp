// door: which handler an event reaches, and when it reaches none.
#include "ui/door.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "storage/io_unit.h"
#include "ui/layout.h"
#include "ui/puzzle_menu.h"
#include "ui/window_texts.h"

// The form's handlers, raised from here alone.
struct TFormDoor {
  // The way of every named control: the event must be the one its layout row takes and the control
  // must be enabled, or an empty outcome goes back. Then the role decides between the form's own
  // handlers and raiseBeyond, and a control that replaces the game waits for keepOrDiscardGame.
  // The name must be that of a control, as the pointer is used unchecked.
  static TEventOutcome raise(TForm1& form, std::string_view name, TControlEvent event) {
    const TControlSpec& row = controlSpec(name);
    if (row.event != event || !form.control(name)->Enabled()) return {};
    if (row.role != TControlRole::Form) return raiseBeyond(form, row);
    if (!throwsGameAway(name)) return raiseNow(form, name);
    // Asked first, so that Cancel leaves the buttons' group as it was too. The outcome goes back
    // when the question was answered before this returns.
    const auto result = std::make_shared<TEventOutcome>();
    // The answer may come after raise has returned. The lambda therefore shares ownership of the
    // outcome, while the form and the characters behind name are only referred to and must still
    // exist then.
    form.keepOrDiscardGame([&form, name, result](bool discard) {
      if (discard) *result = raiseNow(form, name);
    });
    // While the question is still open this is the empty outcome; what a later answer brings is
    // not passed on to the caller.
    return *result;
  }

  // The group's rules come first, so that the handler finds the buttons as the click leaves them.
  // The cast holds only while every control with a group index is a TSpeedButton.
  static TEventOutcome raiseNow(TForm1& form, std::string_view name) {
    if (controlSpec(name).groupIndex != 0)
      static_cast<TSpeedButton&>(*form.control(name)).clickInGroup();
    return form.raiseHandlerOf(name);
  }

  // The menu button and the offers: the work of a menu item or a key, by touch.
  static TEventOutcome raiseBeyond(TForm1& form, const TControlSpec& row) {
    switch (row.role) {
      case TControlRole::MenuButton: form.port().showMenuSheet(); break;
      case TControlRole::StartOffer:
        // The offer is closed before its item runs, and also when its row names no item.
        form.closeStartOffer();
        if (row.item) chooseMenuItem(form, *row.item);
        break;
      case TControlRole::NextOffer:
        if (row.item) chooseMenuItem(form, *row.item);
        break;
      case TControlRole::StopOffer: return key(form, TKey::StopHints);
      // raise keeps this role for itself; the case is there to complete the switch.
      case TControlRole::Form: break;
    }
    return {};
  }

  // The controls whose event replaces a Play-mode game: "nieuw" leaves it, "open" loads another.
  static bool throwsGameAway(std::string_view name) {
    // A control not named here reaches its handler without a question. For these two,
    // keepOrDiscardGame still goes straight on outside Play mode or when the game equals the kept
    // one.
    return name == "newBtn" || name == "openBtn";
  }

  static void create(TForm1& form) { form.FormCreate(); }
  static void paintWindow(TForm1& form) { form.FormPaint(); }
  static void paintBoard(TForm1& form) { form.gameboxPaint(); }
  static TEventOutcome key(TForm1& form, TKey key) { return form.FormKeyDown(key); }
  static void pressBoard(TForm1& form, int x, int y) { form.gameboxMouseDown(x, y); }
  static void pressCell(TForm1& form, int column, int row) { form.gameboxCellDown(column, row); }
  static void sizeRow(TForm1& form) { form.sizeboxClick(); }
  static void help(TForm1& form) { form.helpBtnClick(); }
  static void closeQuery(TForm1& form, std::function<void(bool)> decided) {
    form.FormCloseQuery(std::move(decided));
  }
};

namespace {

// After every event the offers are shown or hidden as they now stand.
class AfterEvent {
 public:
  // Declared at the top of a door routine, it works through its destructor, so the offers are
  // updated on every way out, early returns included. It needs a name: an unnamed one would be
  // destroyed before the handler ran. Routines that call each other update more than once. An
  // answer that arrives after the routine has returned is not covered, which is why
  // startOpenedGame updates the offers itself.
  explicit AfterEvent(TForm1& form) : form_(form) {}
  ~AfterEvent() { form_.updateOffers(); }
  AfterEvent(const AfterEvent&) = delete;
  AfterEvent& operator=(const AfterEvent&) = delete;

 private:
  TForm1& form_;
};

}  // namespace

void createWindow(TForm1& form) {
  const AfterEvent after(form);
  TFormDoor::create(form);
}

// A Desktop window that only changes size keeps its layout, while a touch window going from 360 by
// 640 to 360 by 600 is laid out again. An unchanged size applies nothing, so repeated calls cost
// little.
const TWindowLayout& layOutWindow(TForm1& form, int width, int height) {
  const TLayoutKind kind = layoutKindFor(width, height);
  const TWindowLayout& now = form.currentLayout();
  // The desktop's layout is one size, zoomed; a touch layout fills the window.
  if (kind != now.kind ||
      (kind != TLayoutKind::Desktop && (width != now.width || height != now.height)))
    form.applyLayout(windowLayout(kind, width, height));
  // Read again from the form, since applyLayout may have changed it.
  return form.currentLayout();
}

void offerStartChoice(TForm1& form) { form.offerStart(); }

// Paints go without AfterEvent, as drawing changes nothing the offers depend on.
void paintWindow(TForm1& form) { TFormDoor::paintWindow(form); }
void paintBoard(TForm1& form) { TFormDoor::paintBoard(form); }

// A control whose layout row takes mouse-ups ignores this call, and mouseUpControl is ignored by
// one that takes clicks; raise compares the two.
TEventOutcome clickControl(TForm1& form, std::string_view name) {
  const AfterEvent after(form);
  return TFormDoor::raise(form, name, TControlEvent::Click);
}

TEventOutcome mouseUpControl(TForm1& form, std::string_view name) {
  const AfterEvent after(form);
  return TFormDoor::raise(form, name, TControlEvent::MouseUp);
}

void doubleClickControl(TForm1& form, std::string_view name) {
  clickControl(form, name);
  // The second click passes all the checks again, so it does nothing if the first one disabled the
  // control.
  if (controlSpec(name).kind != TControlKind::Image) clickControl(form, name);
}

// Only the final row is applied. Applying the first one too would clear the board for a size the
// user did not stay on.
void dragSizeList(TForm1& form, int /*from*/, int to) { chooseSizeRow(form, to); }

void chooseSizeRow(TForm1& form, int row) {
  const AfterEvent after(form);
  // This way does not pass through raise, so the enabled state is checked here.
  if (!form.sizebox.Enabled()) return;
  // The selection must be set first: sizeboxClick takes no row but reads it from the list, and
  // leaves the game as it is when the row stands for no size.
  form.sizebox.setItemIndex(row);
  TFormDoor::sizeRow(form);
}

TEventOutcome pressKey(TForm1& form, TKey key) {
  const AfterEvent after(form);
  return TFormDoor::key(form, key);
}

TEventOutcome pressKey(TForm1& form, const TKeyRow& key) {
  // FormKeyDown does nothing for TKey::MenuItem, so such a key goes the way of the menu and has no
  // outcome to report.
  if (key.meaning != TKey::MenuItem) return pressKey(form, key.meaning);
  chooseMenuItem(form, key.item);
  return {};
}

void pressCell(TForm1& form, int column, int row) {
  const AfterEvent after(form);
  TFormDoor::pressCell(form, column, row);
}

// Unlike cellRect, this includes the lines left and above: column 2 covers x from 40 to 79, where
// its fill begins at 41. The right and bottom edges belong to the next cell.
TRect cellPressArea(int column, int row) {
  // gameboxMouseDown's division, turned round.
  return {cellPixels * (column - 1), cellPixels * (row - 1), cellPixels * column, cellPixels * row};
}

TRect cellPlace(const TForm1& form, int column, int row) {
  const TRect area = form.boardArea(), cell = cellPressArea(column, row);
  const double zoom = form.boardZoom();
  const auto at = [zoom](int origin, int pixel) {
    // Each edge is rounded by itself, not each width, so neighbours share an edge without gap or
    // overlap. With a zoom of 1.01 the edges 0, 40 and 80 become 0, 40 and 81, and the cells are
    // 40 and 41 wide.
    return origin + static_cast<int>(std::lround(pixel * zoom));
  };
  return {at(area.Left, cell.Left), at(area.Top, cell.Top), at(area.Left, cell.Right),
          at(area.Top, cell.Bottom)};
}

void pressBoard(TForm1& form, int x, int y) {
  // The area reaches to its closing grid line, 40n; a toolkit delivers nothing beyond it.
  if (x >= form.gamebox.Width || y >= form.gamebox.Height) return;
  const AfterEvent after(form);
  TFormDoor::pressBoard(form, x, y);
}

// Joins the open button's way after its dialog, and so after the question about a changed game,
// which is not asked here.
TFileOutcome openFileAtStart(TForm1& form, const TChosenFile& file) {
  const AfterEvent after(form);
  return form.openChosen(file);
}

// The offers are updated when this returns, even if the user has yet to answer and decided has not
// been called.
void closeWindow(TForm1& form, std::function<void(bool)> decided) {
  const AfterEvent after(form);
  TFormDoor::closeQuery(form, std::move(decided));
}

void chooseMenuItem(TForm1& form, TMenuItem item) {
  const AfterEvent after(form);
  switch (item) {
    case TMenuItem::Help: TFormDoor::help(form); break;  // the help button's page
    // Open and Save go through the buttons, so the menu obeys the same enabled state, and Open
    // asks the same question about a changed game.
    case TMenuItem::Open: mouseUpControl(form, "openBtn"); break;
    case TMenuItem::Save: mouseUpControl(form, "saveBtn"); break;
    // Only passes the wish to the front end; the question about a changed game belongs to
    // closeWindow.
    case TMenuItem::Quit: form.port().requestClose(); break;
    default: doMenuItem(form, item); break;
  }
}

void newPuzzleAtStart(TForm1& form, const TNewPuzzle& request) {
  const AfterEvent after(form);
  makeNewPuzzle(form, request);
}

void enterPuzzle(TForm1& form, const PuzzleGrid& givens, std::string_view name) {
  const AfterEvent after(form);
  enterGivens(form, givens, name, texts::puzzleEntered);
}

TFileOutcome openFileBytes(TForm1& form, std::string_view path, std::span<const uint8_t> bytes) {
  const AfterEvent after(form);
  // The bytes are copied, so the caller's buffer need only last for this call. The true marks the
  // file as read, without which it would not be considered as a puzzle text.
  return form.openChosen(TChosenFile{std::string(path), true, {bytes.begin(), bytes.end()}});
}

TFileOutcome reopenKeptGame(TForm1& form, std::string_view path, std::span<const uint8_t> bytes,
                            bool changedSinceKept) {
  const AfterEvent after(form);
  const TFileOutcome outcome = openFileBytes(form, path, bytes);
  if (outcome != foDone) {
    // A refused open leaves the file's name behind. It is cleared before keptGameUnreadable, which
    // shows the name again and replaces the open's message with its own.
    form.files.puzzleName.clear();
    keptGameUnreadable(form);
    return outcome;
  }
  // Only after a successful open, since the chain's head comes from the file just read.
  form.resumeMoveChain(form.files.chainHead());
  // Opening has just recorded this game as the kept one, so it would count as unchanged. An empty
  // image in its place makes keepOrDiscardGame ask again; set before the open, it would be
  // overwritten.
  if (changedSinceKept) form.keptGame = TGameImage{};
  return outcome;
}

void keptGameUnreadable(TForm1& form) {
  const AfterEvent after(form);
  form.msglabel.setCaption(texts::keptGameUnreadable);
  form.showPuzzleName();
}

void gameNotKept(TForm1& form) {
  const AfterEvent after(form);
  form.msglabel.setCaption(texts::gameNotKept);
}

void enterLinkedPuzzle(TForm1& form, std::string_view text) {
  const AfterEvent after(form);
  enterPuzzleTextAsking(form, text, texts::linkedPuzzleName);
}

void refuseLongLink(TForm1& form) {
  const AfterEvent after(form);
  // Line 1 with no column, as for a text that holds no row: only its length was looked at.
  form.msglabel.setCaption(notAPuzzleText(1, 0));
}

void recheckBoard(TForm1& form) {
  const AfterEvent after(form);
  // Emptied before the check, since emptying it afterwards would wipe out whatever the check had
  // written there.
  form.msglabel.setCaption("");
  form.checkAfterMove();
}

void doublePressBoard(TForm1& form, int x, int y) {
  pressBoard(form, x, y);
  pressBoard(form, x, y);
}

// The first matching row in the table's order wins. Controls that take mouse-ups are passed over
// even if their caption or picture matches.
std::optional<std::string_view> clickableControl(std::string_view word) {
  for (const TControlSpec& row : formControls)
    if (row.event == TControlEvent::Click && (row.caption.source() == word || row.picture == word))
      return row.name;
  return std::nullopt;
}

// Rows are the outer loop although the board is indexed by column first. The fields print as
// numbers, cells are parted by one space, and every line, the last included, ends with a line
// break.
std::string boardLines(const TGame& game) {
  std::string lines;
  for (uint8_t r = 1; r <= game.gameSize; ++r) {
    for (uint8_t c = 1; c <= game.gameSize; ++c) {
      const TCell& cell = game.board[c][r];
      if (c > 1) lines += ' ';
      lines += std::to_string(cell.kind) + ',' + std::to_string(cell.digit) + ',' +
               std::to_string(cell.hintMark) + ',' + std::to_string(cell.prevMove);
    }
    lines += '\n';
  }
  return lines;
}

// The values are matched to TWindowView's fields by position alone. Two neighbouring flags or
// numbers exchanged here would still compile, so both lists must change together. The result is a
// copy and does not follow later events.
TWindowView windowView(const TForm1& form) {
  return {form.msglabel.Caption(),
          form.caption(),
          form.files.puzzleName,
          form.newBtn.Down(),
          form.playBtn.Down(),
          form.sizebox.Enabled(),
          form.hintBtn.Enabled(),
          form.sizebox.ItemIndex(),
          form.playMode,
          form.game.lastMove,
          form.ringCell,
          form.changedSinceKept(),
          form.keptName};
}

std::vector<uint8_t> playedGameFile(const TForm1& form) {
  if (form.playMode != pmPlay) return {};
  // Packed in an object of its own, so that the form's files, with their puzzle name and chain
  // head, stay as they are.
  TPuzzleFiles files;
  files.packBoard(form.game);
  return files.fileBytes();
}
