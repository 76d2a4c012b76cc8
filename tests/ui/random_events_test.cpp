// Random window events at every size, as scripts: after each one the masks mirror the cells, the
// move chain ends within n x n entries inside the square, the message line holds one of the
// program's texts, and a hint request never leaves a broken rule on a board that broke none.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "tests/scenario/random_script.h"
#include "tests/scenario/script_player.h"
#include "tests/ui/form_fixture.h"

namespace {

// Every text the message line can hold, written out from the program's table of messages.
std::set<std::string> ownTexts() {
  std::set<std::string> texts = {"", "Geen hints gevonden.", "geruik <TERUG> knop.",
                                 "kan geen hint veranderen", "Puzzel opgelost. Gefeliciteerd!"};
  const std::string tail = " <SPACE> voor volgende hint, <ESC> stop met hints";
  for (int cells = 1; cells <= maxGameSize * maxGameSize; ++cells)
    texts.insert("Puzzel opgelost. Hints: " + std::to_string(cells));
  for (int k = 1; k <= maxGameSize; ++k) {
    const std::string K = std::to_string(k);
    for (const char* word : {"000 gevonden", "111 gevonden", "teveel nullen", "teveel enen"}) {
      texts.insert("fout in rij " + K + ": " + word);
      texts.insert("fout in colom " + K + ": " + word);
    }
    texts.insert("Hint gevonden in rij " + K + tail);
    texts.insert("Hint gevonden in kolom " + K + tail);
    texts.insert("Geen oplossing meer in rij " + K);
    texts.insert("Geen oplossing meer in kolom " + K);
    for (int l = 1; l <= maxGameSize; ++l) {
      const std::string L = std::to_string(l);
      if (k < l) {
        texts.insert("fout: zelfde rijen " + K + " , " + L);
        texts.insert("fout: zelfde kolommen " + K + " , " + L);
      }
      if (k != l) {
        texts.insert("Hint gevonden vergelijk rijen " + K + ", " + L + tail);
        texts.insert("Hint gevonden vergelijk kolommen " + K + ", " + L + tail);
        texts.insert("Geen oplossing meer vergelijk rijen " + K + ", " + L);
        texts.insert("Geen oplossing meer vergelijk kolommen " + K + ", " + L);
      }
    }
  }
  return texts;
}

bool masksMirrorCells(TGame& game) {
  const TLines kept[] = {game.rows, game.cols};
  game.rebuildLines();
  for (uint8_t i = 1; i <= game.gameSize; ++i)
    if (kept[0][i].ones != game.rows[i].ones || kept[0][i].filled != game.rows[i].filled ||
        kept[1][i].ones != game.cols[i].ones || kept[1][i].filled != game.cols[i].filled)
      return false;
  return true;
}

// Walked as undo walks it. After "org" the head may be an emptied cell that a later press puts
// on the chain again, so the chain can come back to a cell; undo has emptied that cell by then,
// which ends its walk there.
bool chainEndsInsideTheSquare(const TGame& game) {
  bool seen[maxGameSize + 1][maxGameSize + 1] = {};
  int entries = 0;
  const int n = game.gameSize;
  for (TPos pos = game.lastMove; pos != noCell;
       pos = game.board[posColumn(pos)][posRow(pos)].prevMove) {
    const uint8_t c = posColumn(pos), r = posRow(pos);
    if (c < 1 || r < 1 || c > n || r > n) return false;
    if (seen[c][r]) break;
    seen[c][r] = true;
    if (++entries > n * n) return false;
  }
  return true;
}

// Scripts of random events played one after another on one window, the property test's way of
// reaching every control in every state.
class RandomEvents : public testing::Test {};

TEST_F(RandomEvents, KeepMasksChainAndMessagesSound) {
  const std::set<std::string> texts = ownTexts();
  HeadlessWindow window;
  for (uint32_t seed = 1; seed <= 150; ++seed) {
    for (const std::string& line : randomScript(seed, 40, false)) {
      TCheckResult result{};
      const bool soundBefore = window.form().game.checkBoard(result);
      const bool hintRequest = line == "click hint" || line == "dblclick hint" ||
                               line == "key space" || line == "key enter";
      playLine(window, scriptWords(line), {});
      if (soundBefore && hintRequest) {
        ASSERT_TRUE(window.form().game.checkBoard(result)) << "seed " << seed << ": " << line;
      }
      const std::string& message = window.form().msglabel.Caption();
      ASSERT_TRUE(masksMirrorCells(window.form().game)) << "seed " << seed << ": " << line;
      ASSERT_TRUE(chainEndsInsideTheSquare(window.form().game)) << "seed " << seed << ": " << line;
      ASSERT_TRUE(texts.contains(message)) << "seed " << seed << ": " << line << ": " << message;
    }
  }
}

}  // namespace
