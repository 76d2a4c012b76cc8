// window_handlers: creation, keys, the size list, the pictures, the web links, save and open.
#include "storage/io_unit.h"
#include "ui/Unit1.h"
#include "ui/layout.h"
#include "ui/window_texts.h"

using texts::captionPrefix;

void TForm1::FormCreate() {
  setCaption(captionPrefix);
  game.gameSize = startSize;
  applySize();
  game.clearBoard();
  port_.clearFocus();
}

void TForm1::FormKeyDown(uint16_t key) {
  switch (key) {
    case vkBack:
      if (inPlayMode()) undoMove();
      break;
    case vkReturn:
    case vkSpace:
      if (inPlayMode()) hintStep();
      break;
    case vkEscape: stopHints(); break;
    default: break;
  }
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

void TForm1::hintBtnClick() { hintStep(); }

void TForm1::helpBtnClick() { port_.openUrl(helpPageUrl()); }

void TForm1::Image1Click() { port_.openUrl(indexPageUrl()); }

void TForm1::saveBtnMouseUp() {
  if (!inPlayMode()) {
    msglabel.setCaption(texts::saveNeedsPlay);
    return;
  }
  const TFileOutcome outcome = files.saveGame(game, port_);
  if (outcome == foDone) keptGame = currentGame();
  msglabel.setCaption(saveMessage(outcome));
  setCaption(std::string(captionPrefix) + files.puzzleName);
}

void TForm1::openBtnMouseUp() { openGame(); }

TFileOutcome TForm1::openGame() { return openGame(port_); }

TFileOutcome TForm1::openGame(FileDialogs& dialogs) {
  const TFileOutcome outcome = files.loadGame(game, dialogs);
  if (outcome == foDone) {
    startOpenedGame();
    keptGame = currentGame();
  }
  msglabel.setCaption(openMessage(outcome));
  setCaption(std::string(captionPrefix) + files.puzzleName);
  return outcome;
}

bool TForm1::FormCloseQuery() {
  if (!inPlayMode() || currentGame() == keptGame) return true;
  return port_.confirm(texts::closeUnsavedQuestion);
}

void TForm1::startOpenedGame() {
  ++gamesEntered_;
  applySize();
  game.rebuildLines();
  drawAllCells();
  playBtn.setDown(true);
  enterPlayMode();
}
