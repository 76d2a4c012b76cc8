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
