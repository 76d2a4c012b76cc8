// window_handlers: creation, keys, the size list, the pictures, the web links, save and open.
#include "Unit1.h"
#include "io_unit.h"

void TForm1::FormCreate() {
  setCaption(captionPrefix);
  gameSize = startSize;
  applySize();
  clearBoard();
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
  const int size = minGameSize + 2 * index;
  if (index < 0 || !isGameSize(static_cast<uint8_t>(size))) return;  // no row selected
  gameSize = static_cast<uint8_t>(size);
  applySize();
  clearBoard();
}

void TForm1::hintBtnClick() { hintStep(); }

void TForm1::helpBtnClick() { port_.openUrl(siteRoot() + std::string(helpPagePath)); }

void TForm1::Image1Click() { port_.openUrl(siteRoot() + std::string(indexPagePath)); }

void TForm1::saveBtnMouseUp() {
  if (!inPlayMode()) {
    msglabel.setCaption("selecteer PLAY om puzzel op te slaan");
    return;
  }
  const uint8_t outcome = saveGame(port_);
  msglabel.setCaption(saveMessage(outcome));
  setCaption(std::string(captionPrefix) + puzzleName);
}

void TForm1::openBtnMouseUp() {
  const uint8_t outcome = loadGame(port_);
  if (outcome == foDone) {
    applySize();
    rebuildLines();
    drawAllCells();
    playBtn.setDown(true);
    enterPlayMode();
  }
  msglabel.setCaption(openMessage(outcome));
  setCaption(std::string(captionPrefix) + puzzleName);
}
