// libFuzzer target for the puzzle file reader: any bytes may come in; a file that opens must
// keep the masks true to its cells and must save and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/binp_unit.h"
#include "storage/io_unit.h"
#include "ui/window_texts.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void requireMasksMirrorCells() {
  for (uint8_t r = 1; r <= gameSize; ++r) {
    for (uint8_t c = 1; c <= gameSize; ++c) {
      const TCell& cell = board[c][r];
      const bool filled = cell.kind != ckEmpty;
      const bool one = filled && cell.digit != 0;
      require(bool(rows[r].filled >> (c - 1) & 1) == filled);
      require(bool(cols[c].filled >> (r - 1) & 1) == filled);
      require(bool(rows[r].ones >> (c - 1) & 1) == one);
      require(bool(cols[c].ones >> (r - 1) & 1) == one);
    }
  }
  for (uint8_t i = 1; i <= gameSize; ++i)
    require(((rows[i].filled | rows[i].ones | cols[i].filled | cols[i].ones) & ~fullMask) == 0);
}

// What an opened game would be asked for next: the check and a full hint search.
void exerciseRules() {
  TCheckResult result{};
  if (!checkBoard(result)) require(!errorText(result).empty());
  if (boardComplete()) require(!solvedText(cellCount(kindBit(ckHint))).empty());
  for (char dir : {dirRows, dirCols}) {
    THint hint{};
    for (uint8_t line = 1; line <= gameSize; ++line) {
      patternHint(dir, line, hint);
      require((hint.mask & linesOf(dir)[line].filled) == 0);
    }
    twinHint(dir, hint);
  }
}

struct Game {
  uint8_t size;
  TPos head;
  std::vector<TCell> cells;
  bool operator==(const Game&) const = default;
};

Game currentGame() {
  Game game{gameSize, lastMove, {}};
  for (uint8_t r = 1; r <= gameSize; ++r)
    for (uint8_t c = 1; c <= gameSize; ++c) game.cells.push_back(board[c][r]);
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fillFileBuf({data, size});
  if (unpackBoard() != foDone) return 0;
  require(isGameSize(gameSize));
  static uint8_t tableSize = 0;  // the mask and table only change with the size
  if (tableSize != gameSize) {
    setGameSize(gameSize);
    tableSize = gameSize;
  }
  rebuildLines();
  requireMasksMirrorCells();
  exerciseRules();

  const Game opened = currentGame();
  packBoard();
  const std::vector<uint8_t> saved = fileBytes();
  require(saved.size() == (std::size_t{gameSize} * gameSize + 3) * wordBytes);
  board = TBoard{};
  lastMove = noCell;
  fillFileBuf(saved);
  require(unpackBoard() == foDone);
  require(currentGame() == opened);
  packBoard();
  require(fileBytes() == saved);
  return 0;
}
