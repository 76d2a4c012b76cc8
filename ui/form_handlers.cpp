// form_handlers: the bodies of the form's handlers for creation, keys, the size list, the
// pictures, the web links, save and open; only the door (ui/door.h) raises them.
#include <memory>
#include <utility>

#include "solver/text_form.h"
#include "storage/io_unit.h"
#include "ui/Unit1.h"
#include "ui/layout.h"
#include "ui/puzzle_menu.h"
#include "ui/window_texts.h"

using texts::captionPrefix;

static_assert(maxChosenBytes > maxPuzzleTextBytes, "an open must read enough to tell a long text");

namespace {

// A file read that does not start with the mark and is no longer than the largest puzzle text
// holds a puzzle in the text form, or nothing; everything else is for the puzzle files to open or
// refuse.
std::optional<std::string_view> puzzleTextOf(const std::optional<TChosenFile>& chosen) {
  if (!chosen || !chosen->readable) return std::nullopt;
  const std::string_view bytes(reinterpret_cast<const char*>(chosen->bytes.data()),
                               chosen->bytes.size());
  if (isPuzzleFile(bytes) || bytes.size() > maxPuzzleTextBytes) return std::nullopt;
  return bytes;
}

}  // namespace

void TForm1::FormCreate() {
  setCaption(captionPrefix);
  game.gameSize = startSize;
  applySize();
  game.clearBoard();
  port_.clearFocus();
}

TEventOutcome TForm1::FormKeyDown(TKey key) {
  switch (key) {
    case TKey::Undo:
      if (inPlayMode()) undoMove();
      break;
    case TKey::Hint:
      if (inPlayMode()) return hintStep();
      break;
    case TKey::StopHints: stopHints(); break;
    case TKey::None:
    case TKey::MenuItem:  // a menu item reaches the window as the item
    case TKey::NextControl:
    case TKey::PreviousControl: break;  // the front end's focus
  }
  return {};
}

void TForm1::sizeboxClick() {
  port_.clearFocus();
  const int index = sizebox.ItemIndex();
  const int size = sizeOfRow(index);
  if (index < 0 || !isGameSize(static_cast<uint8_t>(size))) return;  // no row selected
  game.gameSize = static_cast<uint8_t>(size);
  applySize();
  game.clearBoard();
}

THintOutcome TForm1::hintBtnClick() { return hintStep(); }

void TForm1::helpBtnClick() { openPage(helpPageUrl()); }

void TForm1::Image1Click() { openPage(indexPageUrl()); }

void TForm1::openPage(const std::string& url) {
  if (!port_.openUrl(url)) port_.warn(pageNotOpenedText(url));
}

TEventOutcome TForm1::saveBtnMouseUp() {
  if (!inPlayMode()) {
    msglabel.setCaption(texts::saveNeedsPlay);
    return {};
  }
  // The outcome goes back to the caller when the dialogs answered before the save returned.
  const auto result = std::make_shared<TEventOutcome>();
  saveGame([result](TFileOutcome outcome) { *result = outcome; });
  return *result;
}

void TForm1::saveGame(std::function<void(TFileOutcome)> after) {
  const TGameImage saving = currentGame();
  files.saveGame(game, port_, [this, saving, after = std::move(after)](TFileOutcome outcome) {
    if (outcome == foDone) {
      keptGame = saving;
      keptName = files.puzzleName;
    }
    msglabel.setCaption(saveMessage(outcome));
    showPuzzleName();
    // The message line says that it failed; the box says which file and why.
    if (outcome == foFileError) port_.warn(saveFailureText(files.savePath, files.lastError));
    after(outcome);
  });
}

void TForm1::keepOrDiscardGame(std::function<void(bool)> decided) {
  if (!inPlayMode() || currentGame() == keptGame) return decided(true);
  port_.askToSave(texts::unsavedQuestion, [this, decided = std::move(decided)](TSaveChoice choice) {
    switch (choice) {
      case TSaveChoice::Discard: return decided(true);
      case TSaveChoice::Cancel: return decided(false);
      case TSaveChoice::Save:
        // A save cancelled or failed keeps the game, and so cancels the action.
        return saveGame([decided](TFileOutcome outcome) { decided(outcome == foDone); });
    }
  });
}

TEventOutcome TForm1::openBtnMouseUp() {
  const auto result = std::make_shared<TEventOutcome>();
  port_.chooseFileToOpen(
      [this, result](const std::optional<TChosenFile>& chosen) { *result = openChosen(chosen); });
  return *result;
}

TFileOutcome TForm1::openChosen(const std::optional<TChosenFile>& chosen) {
  const std::optional<std::string_view> text = puzzleTextOf(chosen);
  if (!text) {
    const TFileOutcome outcome = showOpened(files.openChosen(game, chosen));
    // The message line says that it failed; the box says which file and why.
    if (outcome == foFileError) port_.warn(openFailureText(chosen->path, files.lastError));
    // Without the mark, and not taken as a text: longer than any text can be.
    if (outcome == foBadMark) port_.warn(tooLargeText(chosen->path));
    return outcome;
  }
  // Entered as a pasted puzzle is. Refused, it still names the file in the caption, as a refused
  // puzzle file does.
  const std::string name = withoutNamePrefix(splitPath(chosen->path).name);
  if (enterPuzzleText(*this, *text, name)) return foDone;
  files.puzzleName = name;
  showPuzzleName();
  return foBadData;
}

TFileOutcome TForm1::showOpened(TFileOutcome outcome) {
  if (outcome == foDone) startOpenedGame();
  msglabel.setCaption(openMessage(outcome));
  showPuzzleName();
  return outcome;
}

void TForm1::FormCloseQuery(std::function<void(bool)> decided) {
  keepOrDiscardGame(std::move(decided));
}

void TForm1::startOpenedGame() {
  ++gamesEntered_;
  applySize();
  game.rebuildLines();
  drawAllCells();
  playBtn.setDown(true);
  enterPlayMode();
  keptGame = currentGame();
  keptName = files.puzzleName;
  updateOffers();  // a puzzle made in the background lands outside any event
}
