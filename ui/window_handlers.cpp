// window_handlers: creation, keys, the size list, the pictures, the web links, save and open.
#include "storage/io_unit.h"
#include "ui/Unit1.h"
#include "ui/layout.h"
#include "ui/window_texts.h"

using texts::captionPrefix;

void TForm1::FormCreate() {
  setCaption(captionPrefix);
  // The size is set before applySize and clearBoard, which are passed none and work on the game as
  // it stands.
  game.gameSize = startSize;
  applySize();
  game.clearBoard();
  port_.clearFocus();
}

// Undo and hints need play mode; Escape stops hints in any mode.
TEventOutcome TForm1::FormKeyDown(uint16_t key) {
  switch (key) {
    case vkBack:
      if (inPlayMode()) undoMove();
      break;
    case vkReturn:
    case vkSpace:
      if (inPlayMode()) return hintStep();
      break;
    case vkEscape: stopHints(); break;
    default: break;
  }
  return {};
}

void TForm1::sizeboxClick() {
  port_.clearFocus();
  const int index = sizebox.ItemIndex();
  const int size = sizeOfRow(index);
  // Both tests come before any change, so without a valid row the current board stays.
  if (index < 0 || !isGameSize(static_cast<uint8_t>(size))) return;  // no row selected
  game.gameSize = static_cast<uint8_t>(size);
  applySize();
  game.clearBoard();
}

THintOutcome TForm1::hintBtnClick() { return hintStep(); }

void TForm1::helpBtnClick() { port_.openUrl(helpPageUrl()); }

void TForm1::Image1Click() { port_.openUrl(indexPageUrl()); }

TEventOutcome TForm1::saveBtnMouseUp() {
  if (!inPlayMode()) {
    msglabel.setCaption(texts::saveNeedsPlay);
    return {};
  }
  const TFileOutcome outcome = files.saveGame(game, port_);
  // Only a completed save moves keptGame; after a cancelled or failed one, FormCloseQuery still
  // sees unsaved changes.
  if (outcome == foDone) keptGame = currentGame();
  msglabel.setCaption(saveMessage(outcome));
  setCaption(std::string(captionPrefix) + files.puzzleName);
  return outcome;
}

TFileOutcome TForm1::openBtnMouseUp() { return openGame(port_); }

TFileOutcome TForm1::openGame(FileDialogs& dialogs) {
  return showOpened(files.loadGame(game, dialogs));
}

TFileOutcome TForm1::openGameBytes(std::string_view path, std::span<const uint8_t> bytes) {
  return showOpened(files.loadBytes(game, path, bytes));
}

// Common end of both ways of opening. After a failure only the message and caption are set.
TFileOutcome TForm1::showOpened(TFileOutcome outcome) {
  if (outcome == foDone) {
    startOpenedGame();
    // The image is taken after startOpenedGame, so it matches the game as play begins and closing
    // at once asks nothing.
    keptGame = currentGame();
  }
  msglabel.setCaption(openMessage(outcome));
  setCaption(std::string(captionPrefix) + files.puzzleName);
  return outcome;
}

bool TForm1::FormCloseQuery() {
  // With no game in play or nothing changed since keptGame, the window closes without a question.
  if (!inPlayMode() || currentGame() == keptGame) return true;
  return port_.confirm(texts::closeUnsavedQuestion);
}

void TForm1::startOpenedGame() {
  ++gamesEntered_;
  // The opened game may have another size, so the form is fitted to it before the lines are
  // rebuilt and the cells drawn.
  applySize();
  game.rebuildLines();
  drawAllCells();
  playBtn.setDown(true);
  enterPlayMode();
}
