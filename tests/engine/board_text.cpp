/*
 * Turns short texts of digits and dots into the cells and line masks that the engine tests start
 * from. Loading resets the game to the wanted size, writes the cells directly and rebuilds the
 * masks last, because they are derived from the cells.
 */
#include "tests/engine/board_text.h"

void resetEngine(TGame& game, uint8_t n) {
  game = TGame{};
  game.setGameSize(n);
}

TLine lineFromText(std::string_view text) {
  TLine line{};
  uint16_t bit = 1;
  for (char ch : text) {
    if (ch == ' ') continue;
    if (ch != '.') line.filled |= bit;
    if (ch == '1') line.ones |= bit;
    bit = static_cast<uint16_t>(bit << 1);
  }
  return line;
}

void loadBoard(TGame& game, uint8_t n, const std::vector<std::string_view>& rowTexts,
               uint8_t kind) {
  resetEngine(game, n);
  uint8_t row = 1;
  for (std::string_view text : rowTexts) {
    uint8_t column = 1;
    for (char ch : text) {
      if (ch == ' ') continue;
      if (ch != '.') game.board[column][row] = TCell{kind, static_cast<uint8_t>(ch == '1'), 0, 0};
      ++column;
    }
    ++row;
  }
  game.rebuildLines();
}

uint16_t cells(std::initializer_list<int> numbers) {
  uint16_t mask = 0;
  // Cell k is bit k - 1, so numbers must start at 1.
  for (int k : numbers) mask = static_cast<uint16_t>(mask | 1u << (k - 1));
  return mask;
}
