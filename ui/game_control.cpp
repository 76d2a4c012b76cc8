// game_control: modes, cell input, the chain of moves and undo, and the mode commands.
#include <array>

#include "ui/Unit1.h"
#include "ui/layout.h"
#include "ui/window_texts.h"

using texts::captionPrefix;

namespace {

TCell& cellAt(TGame& game, TPos pos) { return game.board[posColumn(pos)][posRow(pos)]; }

}  // namespace

// ---- Cell input ----

void TForm1::gameboxMouseDown(int x, int y) {
  // Left of or above the area no cell: division would round towards the first one.
  if (x < 0 || y < 0) return gameboxCellDown(0, 0);
  gameboxCellDown(x / cellPixels + 1, y / cellPixels + 1);
}

void TForm1::gameboxCellDown(int column, int row) {
  msglabel.setCaption("");
  setCaption(captionPrefix);
  if (column < 1 || row < 1) return;
  if (column > game.gameSize || row > game.gameSize) return;  // the closing grid line, or beyond
  const auto c = static_cast<uint8_t>(column), r = static_cast<uint8_t>(row);
  const TPos p = makePos(c, r);
  TCell& cell = game.board[c][r];

  if (!inPlayMode()) {
    // A given cycles empty -> 0 -> 1 -> empty; the player's cells are not New mode's.
    if (cell.kind == ckEmpty) {
      cell = TCell{ckGiven, 0, noCell, 0};
    } else if (cell.kind == ckGiven && cell.digit == 0) {
      cell.digit = 1;
    } else if (cell.kind == ckGiven) {
      cell.kind = ckEmpty;
      cell.digit = 0;
    } else {
      return;
    }
    drawCell(c, r);
    game.setLineBits(c, r);
    checkAfterMove();
    return;
  }

  switch (cell.kind) {
    case ckEmpty:
      cell = TCell{ckPlayed, 0, game.lastMove, 0};
      game.setLineBits(c, r);
      checkAfterMove();
      game.lastMove = p;
      moveRing(p);
      break;
    case ckPlayed:
      if (p != game.lastMove) {
        msglabel.setCaption(texts::useBackButton);
        break;
      }
      // Only the newest move may still change: 0 becomes 1, and 1 takes it back.
      if (cell.digit == 0) {
        cell.digit = 1;
        moveRing(p);
      } else {
        game.lastMove = cell.prevMove;
        game.clearCell(c, r);
        moveRing(game.lastMove);
      }
      game.setLineBits(c, r);
      checkAfterMove();
      break;
    case ckHint: msglabel.setCaption(texts::hintUnchangeable); break;
    default:  // a given
      break;
  }
}

void TForm1::checkAfterMove() { showBoardState(); }

// ---- The chain of moves ----

void TForm1::resumeMoveChain(TPos head) {
  const uint8_t n = game.gameSize;
  std::array<bool, 256> onChain{};
  int length = 0;
  for (TPos pos = head; pos != noCell; pos = cellAt(game, pos).prevMove) {
    const uint8_t column = posColumn(pos), row = posRow(pos);
    if (column < 1 || column > n || row < 1 || row > n || onChain[pos]) return;
    const uint8_t kind = cellAt(game, pos).kind;
    if (kind != ckPlayed && kind != ckHint) return;
    onChain[pos] = true;
    ++length;
  }
  if (length != game.cellCount(kindBit(ckPlayed) | kindBit(ckHint))) return;
  game.lastMove = head;
  if (head != noCell) moveRing(head);
}

void TForm1::undoMove() {
  if (game.lastMove == noCell) return;
  moveRing(noCell);
  // Take the newest entry, then every entry behind it up to the newest played cell.
  do {
    const TPos head = game.lastMove;
    game.lastMove = cellAt(game, head).prevMove;
    game.clearCell(posColumn(head), posRow(head));
    drawCell(posColumn(head), posRow(head));
  } while (game.lastMove != noCell && cellAt(game, game.lastMove).kind != ckPlayed);
  if (game.lastMove != noCell) moveRing(game.lastMove);
}

void TForm1::forgetLastMove() {
  if (game.lastMove == noCell) return;
  drawCell(posColumn(game.lastMove), posRow(game.lastMove));
  game.lastMove = noCell;
}

// ---- Size and modes ----

void TForm1::applySize() {
  sizebox.setItemIndex(sizeRow(game.gameSize));
  const int side = cellPixels * game.gameSize + 1;
  gamebox.setSize(side, side);
  port_.invalidate();
  game.setGameSize(game.gameSize);
}

void TForm1::removeUserCells() {
  for (uint8_t r = 1; r <= game.gameSize; ++r) {
    for (uint8_t c = 1; c <= game.gameSize; ++c) {
      if (game.board[c][r].kind == ckPlayed || game.board[c][r].kind == ckHint) {
        game.clearCell(c, r);
        drawCell(c, r);
      }
    }
  }
  game.rebuildLines();
}

void TForm1::enterNewMode() {
  ++gamesEntered_;
  removeUserCells();
  forgetLastMove();
  playMode = pmNew;
  hintBtn.setEnabled(false);
  sizebox.setEnabled(true);
}

void TForm1::enterPlayMode() {
  playMode = pmPlay;
  sizebox.setEnabled(false);
  hintBtn.setEnabled(true);
  game.lastMove = noCell;
}

// ---- Commands ----

void TForm1::playBtnClick(const TSpeedButton& sender) {
  if (sender.Tag == newBtn.Tag) {
    enterNewMode();
  } else if (sender.Tag == playBtn.Tag) {
    TCheckResult result{};
    if (game.checkBoard(result))
      enterPlayMode();
    else
      newBtn.setDown(true);  // refused without a message of its own
  }
}

void TForm1::orggameBtnClick() {
  if (!inPlayMode()) return;
  removeUserCells();
  msglabel.setCaption("");
}

void TForm1::clearBtnClick() {
  setCaption(captionPrefix);
  if (inPlayMode()) return;
  game.clearBoard();
  drawAllCells();
  msglabel.setCaption("");
}

void TForm1::BackBtnClick() {
  if (!inPlayMode()) return;
  msglabel.setCaption("");
  undoMove();
}
