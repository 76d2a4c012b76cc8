// Writes the fuzzer's seed corpus: games of every size saved by the program, with givens,
// played and hint cells, hint marks and a move chain. Usage: make_seeds FOLDER
#include <cstdio>
#include <string>

#include "engine/binp_unit.h"
#include "storage/io_unit.h"

namespace {

void fillGame(TGame& game, uint8_t n) {
  game = TGame{};
  game.setGameSize(n);
  TPos previous = noCell;
  for (uint8_t r = 1; r <= n; ++r)
    for (uint8_t c = 1; c <= n; ++c) {
      const auto digit = static_cast<uint8_t>((c + r / 2) % 2);
      if ((c + r) % 3 == 0) game.board[c][r] = TCell{ckGiven, digit, noCell, 0};
      if ((c * r) % 5 == 1) {
        const uint8_t kind = (c % 2) ? ckPlayed : ckHint;
        game.board[c][r] = TCell{kind, digit, previous, uint8_t(kind == ckHint)};
        previous = makePos(c, r);
      }
    }
  game.lastMove = previous;
  game.rebuildLines();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds FOLDER\n");
    return 2;
  }
  for (uint8_t n = minGameSize; n <= maxGameSize; n += 2) {
    TGame game;
    fillGame(game, n);
    TPuzzleFiles files;
    files.packBoard(game);
    const std::string path = std::string(argv[1]) + "/BIN_seed" + std::to_string(n);
    if (files.writeGameFile(path) != foDone) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
