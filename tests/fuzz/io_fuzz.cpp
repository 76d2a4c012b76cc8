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

// Aborts directly instead of using assert, so the check also holds where NDEBUG is set, and
// libFuzzer keeps the input as a crash.
void require(bool condition) {
  if (!condition) std::abort();
}

// The cell at column c, row r is bit c - 1 of rows[r] and bit r - 1 of cols[c]: column 3, row 2 is
// bit 2 of rows[2] and bit 1 of cols[3].
void requireMasksMirrorCells(const TGame& game) {
  for (uint8_t r = 1; r <= game.gameSize; ++r) {
    for (uint8_t c = 1; c <= game.gameSize; ++c) {
      const TCell& cell = game.board[c][r];
      const bool filled = cell.kind != ckEmpty;
      // A digit left in an empty cell does not count, so a ones bit may be set only where the
      // filled bit is.
      const bool one = filled && cell.digit != 0;
      require(bool(game.rows[r].filled >> (c - 1) & 1) == filled);
      require(bool(game.cols[c].filled >> (r - 1) & 1) == filled);
      require(bool(game.rows[r].ones >> (c - 1) & 1) == one);
      require(bool(game.cols[c].ones >> (r - 1) & 1) == one);
    }
  }
  // The loop above reads only the bits of cells on the board; this one requires the bits beyond
  // the size to be clear.
  for (uint8_t i = 1; i <= game.gameSize; ++i)
    require(((game.rows[i].filled | game.rows[i].ones | game.cols[i].filled | game.cols[i].ones) &
             ~game.fullMask) == 0);
}

// What an opened game would be asked for next: the check and a full hint search.
void exerciseRules(const TGame& game) {
  TCheckResult result{};
  if (!game.checkBoard(result)) require(!errorText(result).empty());
  if (game.boardComplete()) require(!solvedText(game.cellCount(kindBit(ckHint))).empty());
  for (char dir : {dirRows, dirCols}) {
    THint hint{};
    for (uint8_t line = 1; line <= game.gameSize; ++line) {
      game.patternHint(dir, line, hint);
      // A pattern hint may point only at cells of the line that are still empty.
      require((hint.mask & game.linesOf(dir)[line].filled) == 0);
    }
    // Nothing is required of the twin hint's result; the call only has to come back without a
    // crash.
    game.twinHint(dir, hint);
  }
}

struct Game {
  uint8_t size;
  TPos head;
  std::vector<TCell> cells;
  // Compares the size, the last move and each cell field by field, so kind, digit and move chain
  // must all survive the round trip.
  bool operator==(const Game&) const = default;
};

Game imageOf(const TGame& game) {
  Game image{game.gameSize, game.lastMove, {}};
  for (uint8_t r = 1; r <= game.gameSize; ++r)
    for (uint8_t c = 1; c <= game.gameSize; ++c) image.cells.push_back(game.board[c][r]);
  return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  TGame game;
  TPuzzleFiles files;
  files.fillFileBuf({data, size});
  // Refused bytes are a normal outcome, not a failure.
  if (files.unpackBoard(game) != foDone) return 0;
  require(isGameSize(game.gameSize));
  game.setGameSize(game.gameSize);
  game.rebuildLines();
  requireMasksMirrorCells(game);
  exerciseRules(game);

  const Game opened = imageOf(game);
  files.packBoard(game);
  const std::vector<uint8_t> saved = files.fileBytes();
  // One word per cell and three more: a 6 x 6 game takes 39 words.
  require(saved.size() == (std::size_t{game.gameSize} * game.gameSize + 3) * wordBytes);
  // Wipes what the first read left, so the second cannot match merely because old cells are still
  // there.
  game.board = TBoard{};
  game.lastMove = noCell;
  files.fillFileBuf(saved);
  require(files.unpackBoard(game) == foDone);
  require(imageOf(game) == opened);
  files.packBoard(game);
  require(files.fileBytes() == saved);
  return 0;
}
