// game_guard: every action that throws a changed Play-mode game away asks Save / Discard / Cancel
// first; Cancel, and a save that does not happen, leave everything as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/ui/form_fixture.h"
#include "ui/puzzle_menu.h"
#include "ui/window_texts.h"

namespace {

namespace fs = std::filesystem;

// A played game saved as BIN_base in its own folder, then changed by one move.
struct ChangedGame : Window {
  fs::path folder;
  bool closed = false;

  ChangedGame() {
    folder = fs::temp_directory_path() / ("kwadrix-guard-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    port.clipboard =
        "11........\n00........\n..........\n..........\n..........\n"
        "..........\n..........\n..........\n..........\n..........\n";
    chooseMenuItem(form, TMenuItem::Paste);
    port.dialogAnswers.push_back((folder / "base").string());
    mouseUpControl(form, "saveBtn");
    pressBoard(form, 5 * cellPixels + 5, 5 * cellPixels + 5);  // a played 0 at (6, 6)
    port.clearAnswers();
    port.asked.clear();
  }
  ~ChangedGame() { fs::remove_all(folder); }
};

struct Action {
  const char* name;
  std::function<void(ChangedGame&)> run;
  // True once the action has taken place.
  std::function<bool(ChangedGame&)> done;
};

const Action actions[] = {
    {"nieuw", [](ChangedGame& g) { clickControl(g.form, "newBtn"); },
     [](ChangedGame& g) { return g.form.playMode == pmNew; }},
    {"open",
     [](ChangedGame& g) {
       g.port.dialogAnswers.push_back((g.folder / "BIN_base").string());
       mouseUpControl(g.form, "openBtn");
     },
     [](ChangedGame& g) { return g.form.msglabel.Caption() == "Puzzel geopend"; }},
    {"open from the menu",
     [](ChangedGame& g) {
       g.port.dialogAnswers.push_back((g.folder / "BIN_base").string());
       chooseMenuItem(g.form, TMenuItem::Open);
     },
     [](ChangedGame& g) { return g.form.msglabel.Caption() == "Puzzel geopend"; }},
    {"new puzzle", [](ChangedGame& g) { chooseMenuItem(g.form, TMenuItem::NewEasy); },
     [](ChangedGame& g) { return g.form.caption().starts_with("Kwadrix: 10x10_easy_"); }},
    {"new puzzle again", [](ChangedGame& g) { chooseMenuItem(g.form, TMenuItem::NewAgain); },
     [](ChangedGame& g) { return g.form.caption().starts_with("Kwadrix: 10x10_easy_"); }},
    {"paste",
     [](ChangedGame& g) {
       g.port.clipboard = "1...\n....\n....\n....\n";
       chooseMenuItem(g.form, TMenuItem::Paste);
     },
     [](ChangedGame& g) { return g.form.game.gameSize == 4; }},
    {"close", [](ChangedGame& g) { closeWindow(g.form, [&g](bool ok) { g.closed = ok; }); },
     [](ChangedGame& g) { return g.closed; }},
};

TEST(GameGuard, CancelAndAnUnmadeSaveLeaveEverythingAsItWas) {
  for (const Action& action : actions)
    for (const bool saveTried : {false, true}) {
      SCOPED_TRACE(std::string(action.name) + (saveTried ? ", save cancelled" : ", cancel"));
      ChangedGame g;
      const TGameImage before = g.form.currentGame();
      const std::string caption = g.form.caption();
      g.port.saveChoices.push_back(saveTried ? TSaveChoice::Save : TSaveChoice::Cancel);
      if (saveTried) g.port.dialogAnswers.push_front(std::nullopt);  // the save dialog cancelled
      action.run(g);
      EXPECT_EQ(g.port.asked.front(), texts::unsavedQuestion.source());
      EXPECT_FALSE(action.done(g));
      EXPECT_TRUE(g.form.currentGame() == before);
      EXPECT_EQ(g.form.playMode, pmPlay);
      EXPECT_TRUE(g.form.playBtn.Down());
      EXPECT_FALSE(g.form.newBtn.Down());
      if (saveTried)  // the save's own outcome, as the save button shows it
        EXPECT_EQ(g.form.msglabel.Caption(), "Opslag afgebroken.");
      else
        EXPECT_EQ(g.form.caption(), caption);
    }
}

TEST(GameGuard, DiscardOrAMadeSaveLetsTheActionGoOn) {
  for (const Action& action : actions)
    for (const bool save : {false, true}) {
      SCOPED_TRACE(std::string(action.name) + (save ? ", save" : ", discard"));
      ChangedGame g;
      const TGameImage changed = g.form.currentGame();
      g.port.saveChoices.push_back(save ? TSaveChoice::Save : TSaveChoice::Discard);
      if (save) g.port.dialogAnswers.push_front((g.folder / "mine").string());
      action.run(g);
      EXPECT_TRUE(action.done(g));
      if (save) {  // the changed game is in its file: opened, it is the game as it was
        ChangedGame reopened;
        reopened.port.dialogAnswers.push_back((g.folder / "BIN_mine").string());
        mouseUpControl(reopened.form, "openBtn");
        EXPECT_TRUE(reopened.form.currentGame() == changed);
      }
    }
}

TEST(GameGuard, NothingIsAskedWhenNothingWouldBeLost) {
  for (const Action& action : actions) {
    SCOPED_TRACE(action.name);
    ChangedGame g;
    clickControl(g.form, "BackBtn");                    // undone: the game is the saved one again
    g.port.saveChoices.push_back(TSaveChoice::Cancel);  // would stop the action if asked
    action.run(g);
    EXPECT_TRUE(g.port.asked.empty() || g.port.asked.front() != texts::unsavedQuestion.source());
    EXPECT_TRUE(action.done(g));
  }
  // New mode never asks: a puzzle being typed in cannot be saved yet.
  Window w;
  pressBoard(w.form, 5, 5);
  w.port.saveChoices.push_back(TSaveChoice::Cancel);
  bool closed = false;
  closeWindow(w.form, [&closed](bool ok) { closed = ok; });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(w.port.asked.empty());
}

// A pasted text that is no puzzle replaces nothing, so it asks nothing either.
TEST(GameGuard, APasteThatIsRefusedAsksNothing) {
  ChangedGame g;
  const TGameImage before = g.form.currentGame();
  g.port.clipboard = "000.\n....\n....\n....\n";
  chooseMenuItem(g.form, TMenuItem::Paste);
  EXPECT_TRUE(g.port.asked.empty());
  EXPECT_EQ(g.form.msglabel.Caption(), "fout in rij 1: 000 gevonden");
  EXPECT_TRUE(g.form.currentGame() == before);
}

}  // namespace
