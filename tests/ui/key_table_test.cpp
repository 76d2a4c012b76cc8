// key_table: a key pressed means what the table says in each edition: a shortcut with exactly its
// modifiers, the window's own keys whatever is held with them; and through the door each does what
// the window does for it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "tests/ui/form_fixture.h"
#include "ui/keys.h"

namespace {

// The code of the key a row of the table names by its text ("Backspace", "Ctrl+N"), the code
// being the table's business.
uint16_t code(std::string_view keys) {
  for (const TKeyRow& row : keyTable)
    if (row.keys == keys) return row.windowsCode;
  ADD_FAILURE() << "no key " << keys;
  return 0;
}

struct Press {
  const char* what;
  std::string_view key;  // the row whose code is pressed
  TKeyModifiers held;
  TEditions in;
  // The key's meaning, and its item for a shortcut; none: a key the edition does not know.
  std::optional<TKey> meaning;
  TMenuItem item = TMenuItem::Help;
};

class KeyPressed : public testing::TestWithParam<Press> {};

TEST_P(KeyPressed, MeansWhatTheTableSays) {
  const Press& p = GetParam();
  const TKeyRow* row = keyPressed(code(p.key), p.held, p.in);
  ASSERT_EQ(row != nullptr, p.meaning.has_value());
  if (row == nullptr) return;
  EXPECT_EQ(row->meaning, *p.meaning);
  if (row->meaning == TKey::MenuItem) {
    EXPECT_EQ(row->item, p.item);
  }
}

constexpr TKeyModifiers ctrl = modifier::ctrl, shift = modifier::shift, alt = modifier::alt,
                        none = modifier::none;

INSTANTIATE_TEST_SUITE_P(
    Table, KeyPressed,
    testing::Values(
        Press{"Backspace", "Backspace", none, edition::qt, TKey::Undo},
        Press{"ShiftBackspace", "Backspace", shift, edition::windows, TKey::Undo},
        Press{"CtrlSpace", "Space", ctrl, edition::browser, TKey::Hint},
        Press{"Enter", "Return", none, edition::windows, TKey::Hint},
        Press{"AltEscape", "Esc", alt, edition::qt, TKey::StopHints},
        Press{"CtrlN", "Ctrl+N", ctrl, edition::windows, TKey::MenuItem, TMenuItem::NewAgain},
        Press{"N", "Ctrl+N", none, edition::windows, std::nullopt},
        Press{"CtrlShiftN", "Ctrl+N", ctrl | shift, edition::qt, std::nullopt},
        Press{"F1", "F1", none, edition::browser, TKey::MenuItem, TMenuItem::Help},
        Press{"ShiftF1", "F1", shift, edition::browser, std::nullopt},
        Press{"ShiftInsOnTheDesktop", "Shift+Ins", shift, edition::qt, TKey::MenuItem,
              TMenuItem::Paste},
        Press{"ShiftInsInTheBrowser", "Shift+Ins", shift, edition::browser, std::nullopt},
        Press{"TabInTheBrowser", "Tab", shift, edition::browser, TKey::None},
        Press{"TabOnWindows", "Tab", none, edition::windows, TKey::NextControl},
        Press{"ShiftTabOnWindows", "Shift+Tab", shift, edition::windows, TKey::PreviousControl},
        Press{"TabOnTheDesktop", "Tab", none, edition::qt, std::nullopt},
        Press{"CtrlZ", "Ctrl+Z", ctrl, edition::qt, TKey::Undo},
        Press{"CtrlShiftZ", "Ctrl+Z", ctrl | shift, edition::browser, std::nullopt},
        Press{"ZAlone", "Ctrl+Z", none, edition::windows, std::nullopt}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(KeyTable, OneKeyMeansOneThingInEachEdition) {
  for (const TEditions in : {edition::qt, edition::windows, edition::browser}) {
    for (const TKeyRow& a : keyTable)
      for (const TKeyRow& b : keyTable) {
        if (&a == &b || (a.editions & in) == 0 || (b.editions & in) == 0) continue;
        if (a.windowsCode != b.windowsCode || a.modifiers != b.modifiers) continue;
        // Return and the keypad's Enter share a code: they must mean the same.
        EXPECT_EQ(a.meaning, b.meaning) << a.keys << " and " << b.keys;
        EXPECT_EQ(a.item, b.item) << a.keys << " and " << b.keys;
      }
  }
}

TEST(KeyTable, TheScriptsWordsNameOneKeyWithoutModifiers) {
  std::set<std::string_view> names;
  for (const TKeyRow& row : keyTable) {
    if (row.name.empty()) continue;
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_EQ(row.modifiers, modifier::none) << row.name;
    EXPECT_EQ(keyNamed(row.name), &row);
  }
  // Return and the keypad's Enter share a code: the first of them answers for it.
  EXPECT_EQ(plainKey(code("Return"))->name, "enter");
  EXPECT_EQ(plainKey(code("Ctrl+C")), nullptr);  // the C key alone is no key of the window
}

TEST(KeyTable, ShortcutsFollowTheirItemsEditions) {
  // A shortcut of an item that an edition does not show would be a hidden command.
  for (const TKeyRow& row : keyTable)
    if (row.meaning == TKey::MenuItem && row.item != TMenuItem::Quit) {
      EXPECT_EQ(row.editions & ~menuEntry(row.item).editions, 0) << row.keys;
    }
}

// ---- The keys through the door ----

TEST(KeysAtTheDoor, DoWhatTheWindowDoesForThem) {
  Window w;
  w.port.clipboard = "11..\n....\n....\n....\n";
  chooseMenuItem(w.form, TMenuItem::Paste);  // a 4 x 4 puzzle in Play mode; row 1 forces 00
  ASSERT_EQ(w.form.playMode, pmPlay);
  pressCell(w.form, 1, 2);
  ASSERT_EQ(w.form.game.board[1][2].kind, ckPlayed);
  pressKey(w.form, *keyNamed("backspace"));
  EXPECT_EQ(w.form.game.board[1][2].kind, ckEmpty);
  EXPECT_EQ(std::get<THintOutcome>(pressKey(w.form, *keyNamed("space"))), THintOutcome::Placed);
  ASSERT_NE(w.form.game.lastMove, noCell);
  pressKey(w.form, *keyNamed("escape"));  // the hint unmarked, the chain cut
  EXPECT_EQ(w.form.game.lastMove, noCell);
  for (uint8_t r = 1; r <= 4; ++r)
    for (uint8_t c = 1; c <= 4; ++c) EXPECT_EQ(w.form.game.board[c][r].hintMark, 0);
  // A shortcut is its menu item; a key the window only keeps from a browser does nothing.
  pressKey(w.form, *keyNamed("f1"));
  ASSERT_EQ(w.port.openedUrls.size(), 1u);
  EXPECT_EQ(w.port.openedUrls.back(), helpPageUrl());
  const TGameImage before = w.form.currentGame();
  pressKey(w.form, *keyNamed("tab"));
  EXPECT_TRUE(w.form.currentGame() == before);
}

TEST(KeysAtTheDoor, PlayKeysWaitForPlayMode) {
  Window w;
  EXPECT_TRUE(std::holds_alternative<std::monostate>(pressKey(w.form, TKey::Hint)));
  pressKey(w.form, TKey::Undo);
  EXPECT_EQ(w.form.playMode, pmNew);
  EXPECT_EQ(w.port.board.calls.size(), 0u);  // nothing drawn: nothing changed
}

}  // namespace
