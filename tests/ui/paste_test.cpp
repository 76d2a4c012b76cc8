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

TEST(Paste, ASoundPuzzleEntersPlayMode) {
  Window w;
  w.port.clipboard = "01..\n....\n....\n....\n";
  chooseMenuItem(w.form, TMenuItem::Paste);
  EXPECT_EQ(w.form.msglabel.Caption(), "Puzzel ingevoerd");
  EXPECT_EQ(w.form.playMode, pmPlay);
  EXPECT_EQ(w.form.game.gameSize, 4);
}

}  // namespace
