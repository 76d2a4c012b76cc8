// A pasted puzzle enters Play mode only when its givens break no rule, as the "play" button
// takes a board; otherwise the message says what is wrong and nothing changes.
#include <gtest/gtest.h>

#include "tests/ui/form_fixture.h"
#include "ui/puzzle_menu.h"

namespace {

struct Paste {
  const char* text;
  const char* message;
};

TEST(Paste, APuzzleThatBreaksARuleOrIsNoneChangesNothing) {
  const Paste cases[] = {
      {"000.\n....\n....\n....\n", "fout in rij 1: 000 gevonden"},
      {"1...\n1...\n1...\n....\n", "fout in colom 1: 111 gevonden"},
      {"0110\n0110\n....\n....\n", "fout: zelfde rijen 1 , 2"},
      {"0.\n", "Geen puzzel: regel 1"},
  };
  for (const Paste& c : cases) {
    SCOPED_TRACE(c.text);
    Window w;
    w.port.clipboard = c.text;
    const TGameImage before = w.form.currentGame();
    const std::string caption = w.form.caption();
    chooseMenuItem(w.form, TMenuItem::Paste);
    EXPECT_EQ(w.form.msglabel.Caption(), c.message);
    EXPECT_EQ(w.form.playMode, pmNew);
    EXPECT_TRUE(w.form.currentGame() == before);
    EXPECT_EQ(w.form.caption(), caption);
  }
}

// Also as Windows' clipboard and Notepad give it: CRLF line ends, a byte order mark, or both.
TEST(Paste, ASoundPuzzleEntersPlayMode) {
  const std::string lf = "01..\n....\n....\n....\n", crlf = "01..\r\n....\r\n....\r\n....\r\n";
  const std::string bom = "\xEF\xBB\xBF";
  for (const std::string& text : {lf, crlf, bom + lf, bom + crlf}) {
    SCOPED_TRACE(text);
    Window w;
    w.port.clipboard = text;
    chooseMenuItem(w.form, TMenuItem::Paste);
    EXPECT_EQ(w.form.msglabel.Caption(), "Puzzel ingevoerd");
    EXPECT_EQ(w.form.playMode, pmPlay);
    EXPECT_EQ(w.form.game.gameSize, 4);
    EXPECT_EQ(w.form.game.board[1][1].kind, ckGiven);
    EXPECT_EQ(w.form.game.board[1][1].digit, 0);
    EXPECT_EQ(w.form.game.board[2][1].kind, ckGiven);
    EXPECT_EQ(w.form.game.board[2][1].digit, 1);
    EXPECT_EQ(w.form.game.board[3][1].kind, ckEmpty);
  }
}

}  // namespace
