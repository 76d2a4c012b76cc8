// kept_game_and_links: what a front end that keeps the game across visits and shares puzzles as
// links raises at the door: a kept game opened again remembers whether it had changed, a linked
// puzzle enters as a pasted one does, asking first over a changed game, and the copy link item
// puts the port's address for the givens on the clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/form_fixture.h"
#include "ui/window_texts.h"

namespace {

const std::string puzzle = "11..\n....\n....\n....\n";

// The game of a window after a paste and one move, as a browser keeps it.
std::vector<uint8_t> keptGame() {
  Window w;
  w.port.clipboard = puzzle;
  chooseMenuItem(w.form, TMenuItem::Paste);
  pressCell(w.form, 1, 2);
  return playedGameFile(w.form);
}

TEST(KeptGame, OpensAgainAndAsksBeforeItGoesOnlyIfItHadChanged) {
  for (const bool changed : {false, true}) {
    Window w;
    ASSERT_EQ(reopenKeptGame(w.form, "BIN_kept", keptGame(), changed), foDone);
    EXPECT_EQ(windowView(w.form).mode, pmPlay);
    EXPECT_EQ(w.form.caption(), "Kwadrix: kept");
    EXPECT_EQ(windowView(w.form).changedSinceKept, changed);
    w.port.saveChoices.push_back(TSaveChoice::Cancel);
    clickControl(w.form, "newBtn");
    EXPECT_EQ(w.port.asked.size(), changed ? 1u : 0u);
    EXPECT_EQ(w.form.playMode, changed ? pmPlay : pmNew);
  }
}

// The kept game's file with two moves, (1,2) and then (3,3), and where its bytes are.
struct TwoMoves {
  std::vector<uint8_t> bytes;
  static constexpr TPos first = 1 + 16 * 2, second = 3 + 16 * 3, given = 1 + 16 * 1;
  static constexpr std::size_t head = 5;  // the header word's second byte
  // The byte of a cell's previous move: cell words follow the two header words, row by row.
  static std::size_t prevMoveOf(TPos pos) {
    return 4 * (2 + (posRow(pos) - 1) * 4 + (posColumn(pos) - 1)) + 2;
  }
  TwoMoves() {
    Window w;
    w.port.clipboard = puzzle;
    chooseMenuItem(w.form, TMenuItem::Paste);
    pressCell(w.form, 1, 2);
    pressCell(w.form, 3, 3);
    bytes = playedGameFile(w.form);
  }
};

TEST(KeptGame, TakesUpItsChainOfMovesWhereItIsWhole) {
  using Bytes = std::vector<uint8_t>;
  const struct {
    const char* what;
    void (*spoil)(Bytes&);
    TPos last;
  } cases[] = {
      {"whole", [](Bytes&) {}, TwoMoves::second},
      {"a loop", [](Bytes& b) { b[TwoMoves::prevMoveOf(TwoMoves::first)] = TwoMoves::second; }, 0},
      {"a head on a given", [](Bytes& b) { b[TwoMoves::head] = TwoMoves::given; }, 0},
      {"a move off the chain", [](Bytes& b) { b[TwoMoves::prevMoveOf(TwoMoves::second)] = noCell; },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TwoMoves kept;
    c.spoil(kept.bytes);
    Window w;
    ASSERT_EQ(reopenKeptGame(w.form, "BIN_kept", kept.bytes, true), foDone);
    EXPECT_EQ(windowView(w.form).last, c.last);
    EXPECT_EQ(windowView(w.form).ring, c.last);
    if (c.last == noCell) continue;
    // Undo goes on from there, as before the reload.
    clickControl(w.form, "BackBtn");
    EXPECT_EQ(w.form.game.board[3][3].kind, ckEmpty);
    EXPECT_EQ(windowView(w.form).last, TwoMoves::first);
    EXPECT_EQ(windowView(w.form).ring, TwoMoves::first);
  }
}

TEST(KeptGame, ThatDoesNotOpenSaysSoAndNamesNone) {
  Window w;
  const std::vector<uint8_t> noGame = {'B', 'I', 'N', '_', 0, 0, 0, 0};
  EXPECT_NE(reopenKeptGame(w.form, "BIN_kept", noGame, true), foDone);
  EXPECT_EQ(w.form.msglabel.Caption(), std::string_view(texts::keptGameUnreadable));
  EXPECT_EQ(w.form.caption(), "Kwadrix: ");
  EXPECT_EQ(w.form.playMode, pmNew);
}

TEST(KeptGame, KeepsItsNameThroughAFailedOpen) {
  Window w;
  w.port.clipboard = puzzle;
  chooseMenuItem(w.form, TMenuItem::Paste);
  const std::string name = windowView(w.form).keptName;
  EXPECT_FALSE(name.empty());
  w.port.dialogAnswers.push_back(std::nullopt);  // the open cancelled
  mouseUpControl(w.form, "openBtn");
  EXPECT_EQ(windowView(w.form).puzzleName, "");
  EXPECT_EQ(windowView(w.form).keptName, name);
}

TEST(KeptGame, NewModeKeepsNoFile) {
  Window w;
  EXPECT_TRUE(playedGameFile(w.form).empty());
}

TEST(LinkedPuzzle, ThatIsNoPuzzleSaysWhyAndAsksNothing) {
  Window w;
  w.port.clipboard = puzzle;
  chooseMenuItem(w.form, TMenuItem::Paste);
  pressCell(w.form, 1, 2);  // changed
  const std::string before = boardLines(w.form.game);
  enterLinkedPuzzle(w.form, "1.0.\n..x\n");
  EXPECT_EQ(w.form.msglabel.Caption(), "Geen puzzel: regel 2");
  EXPECT_TRUE(w.port.asked.empty());
  EXPECT_EQ(boardLines(w.form.game), before);
}

TEST(LinkedPuzzle, EntersOverAChangedGameOnlyOnceTheUserSaysSo) {
  Window w;
  w.port.clipboard = puzzle;
  chooseMenuItem(w.form, TMenuItem::Paste);
  pressCell(w.form, 1, 2);
  const std::string changed = boardLines(w.form.game);
  const std::string other = "0...\n....\n....\n....\n";
  w.port.saveChoices.push_back(TSaveChoice::Cancel);
  enterLinkedPuzzle(w.form, other);
  EXPECT_EQ(boardLines(w.form.game), changed);
  w.port.saveChoices.push_back(TSaveChoice::Discard);
  enterLinkedPuzzle(w.form, other);
  EXPECT_EQ(w.form.msglabel.Caption(), "Puzzel ingevoerd");
  EXPECT_EQ(w.form.caption(), "Kwadrix: gedeelde puzzel");
  EXPECT_EQ(w.form.game.board[1][1].kind, ckGiven);
  EXPECT_EQ(w.form.game.board[1][1].digit, 0);
  EXPECT_EQ(w.port.asked.size(), 2u);
}

// A port with an address for puzzles, as a page has.
struct LinkingPort : HeadlessPort {
  std::string puzzleLink(std::string_view text) override { return "page#" + std::string(text); }
};

TEST(CopyLink, PutsThePortsAddressForTheGivensOnTheClipboard) {
  LinkingPort port;
  TForm1 form(port);
  createWindow(form);
  port.clipboard = puzzle;
  chooseMenuItem(form, TMenuItem::Paste);
  pressCell(form, 1, 2);  // a move: not a given, so not in the link
  chooseMenuItem(form, TMenuItem::CopyLink);
  EXPECT_EQ(port.clipboard, "page#" + puzzle);
  EXPECT_EQ(form.msglabel.Caption(), "Link gekopieerd");
}

TEST(CopyLink, DoesNothingWhereTheEditionHasNoAddress) {
  Window w;
  w.port.clipboard = "kept";
  w.form.msglabel.setCaption("bericht");
  chooseMenuItem(w.form, TMenuItem::CopyLink);
  EXPECT_EQ(w.port.clipboard, "kept");
  EXPECT_EQ(w.form.msglabel.Caption(), "bericht");
}

}  // namespace
