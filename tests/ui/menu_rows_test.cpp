// menu_rows: the walk of the menu table gives each edition its items, each once, with separators
// only between rows and the submenu of new puzzles closed where it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/menus.h"

namespace {

// A menu's rows as words: an item's object name, with its shortcut after a tab; "-" for a
// separator; "name >" and "<" for a submenu's begin and end.
std::vector<std::string> words(const std::vector<TMenuRow>& rows) {
  std::vector<std::string> shown;
  for (const TMenuRow& row : rows) {
    // The walk's rows become plain strings so that a failing comparison prints both lists in
    // readable form, in menu order.
    switch (row.kind) {
      case TMenuRowKind::Item:
        // The tab is added only when there is a shortcut, so an item without one is its bare name:
        // "menuHelp\tF1" but "menuAbout".
        shown.push_back(std::string(row.name) + (row.keys.empty() ? "" : "\t") +
                        std::string(row.keys));
        break;
      case TMenuRowKind::Separator: shown.emplace_back("-"); break;
      case TMenuRowKind::SubmenuBegin: shown.push_back(std::string(row.name) + " >"); break;
      case TMenuRowKind::SubmenuEnd: shown.emplace_back("<"); break;
      // A control of the window shown as a row gets " []" after its name, as in "clearBtn []", so
      // it can't pass for a menu item.
      case TMenuRowKind::Control: shown.push_back(std::string(row.name).append(" []")); break;
      case TMenuRowKind::SizeRow:
        // The number after "=" is the row's place in the size list, counted from 0.
        shown.push_back(std::string(row.name) + "=" + std::to_string(row.sizeRow));
        break;
      case TMenuRowKind::Language: shown.emplace_back("(language)"); break;
    }
  }
  return shown;
}

// One edition's expected Game menu. The name ends up in the test's name, so it must be unique and
// hold only letters and digits.
struct EditionMenus {
  const char* name;
  TEditions edition;
  std::vector<std::string> game;
};

// Shared by the three editions' lists. It carries its own begin and end words, so a submenu left
// open or closed too late shows up as a difference.
const std::vector<std::string> newPuzzles = {
    "newPuzzleMenu >", "menuNewAgain\tCtrl+N", "-", "menuNewEasy", "menuNewMedium",
    "menuNewHard",     "menuNewExpert",        "<"};

// Takes the first list by value: the copy grows and is returned, and the shared list passed in
// stays as it was.
std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

class GameMenu : public testing::TestWithParam<EditionMenus> {};

TEST_P(GameMenu, ShowsTheEditionsItemsWithSeparatorsBetweenGroups) {
  // Whole lists are compared, so a wrong order or a stray separator fails just as a missing item
  // does.
  EXPECT_EQ(words(menuRows(TMenu::Game, GetParam().edition)), GetParam().game);
  EXPECT_EQ(words(menuRows(TMenu::Help, GetParam().edition)),
            (std::vector<std::string>{"menuHelp\tF1", "menuAbout"}));
}

// The browser's list ends at "menuCount" with no "-" after it: where Quit falls away, the
// separator before it must go too.
INSTANTIATE_TEST_SUITE_P(
    Editions, GameMenu,
    testing::Values(EditionMenus{"Qt", edition::qt,
                                 joined(newPuzzles, {"menuOpen\tCtrl+O", "menuSave\tCtrl+S", "-",
                                                     "menuPaste\tCtrl+V", "menuCopyPuzzle\tCtrl+C",
                                                     "menuCopyPosition", "-", "menuCount", "-",
                                                     "menuQuit\tCtrl+Q"})},
                    EditionMenus{"Windows", edition::windows,
                                 joined(newPuzzles, {"menuOpen\tCtrl+O", "menuSave\tCtrl+S", "-",
                                                     "menuPaste\tCtrl+V", "menuCopyPuzzle\tCtrl+C",
                                                     "menuCopyPosition", "-", "menuCount", "-",
                                                     "menuQuit\tCtrl+Q"})},
                    // The page has a link to copy, and no Quit: a tab closes with the browser.
                    EditionMenus{"Browser", edition::browser,
                                 joined(newPuzzles,
                                        {"menuOpen\tCtrl+O", "menuSave\tCtrl+S", "-",
                                         "menuPaste\tCtrl+V", "menuCopyPuzzle\tCtrl+C",
                                         "menuCopyPosition", "menuCopyLink", "-", "menuCount"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContextMenu, HoldsTheBarsMenusInTurnWithASeparatorBetween) {
  for (const TEditions edition : {edition::qt, edition::windows, edition::browser}) {
    std::vector<std::string> both = words(menuRows(TMenu::Game, edition));
    // Both menus have rows in each edition, so the separator is expected unconditionally.
    both.emplace_back("-");
    const std::vector<std::string> help = words(menuRows(TMenu::Help, edition));
    both.insert(both.end(), help.begin(), help.end());
    EXPECT_EQ(words(contextMenuRows(edition)), both);
  }
}

TEST(MenuRows, EveryItemShownOnceWhereItsEditionsShowIt) {
  for (const TEditions edition : {edition::qt, edition::windows, edition::browser}) {
    const std::vector<TMenuRow> rows = contextMenuRows(edition);
    for (const TMenuEntry& entry : menuEntries) {
      // Entries are matched by address, so the loop must take them by reference: a copy would
      // equal no row's entry and each count would be 0.
      const auto count = std::count_if(rows.begin(), rows.end(), [&entry](const TMenuRow& row) {
        return row.kind == TMenuRowKind::Item && row.entry == &entry;
      });
      // Editions are bits: a nonzero overlap means the entry is shown here and must be counted
      // exactly once, otherwise not at all.
      EXPECT_EQ(count, (entry.editions & edition) != 0 ? 1 : 0)
          << entry.name << " in " << int(edition);
    }
  }
}

// The touch layout's sheet: what the layout leaves out of the window is all here, and no key.
TEST(MenuSheet, HoldsTheMenuTheSizesAndTheButtonsLeftOutWithoutKeys) {
  // Row k stands for size 4 + 2k: "size10=3" is 4 + 2 * 3. The leading "-" parts this group from
  // the puzzles it is joined to.
  const std::vector<std::string> sizes = {"-",       "sizeMenu >",  "size4=0",      "size6=1",
                                          "size8=2", "size10=3",    "size12=4",     "size14=5",
                                          "<",       "clearBtn []", "orggameBtn []"};
  // Written out again because newPuzzles has "Ctrl+N" in it, and a sheet row must come without its
  // shortcut.
  const std::vector<std::string> puzzles = {
      "newPuzzleMenu >", "menuNewAgain",  "-", "menuNewEasy", "menuNewMedium",
      "menuNewHard",     "menuNewExpert", "<", "menuOpen",    "menuSave"};
  EXPECT_EQ(words(sheetRows(edition::browser)),
            joined(joined(puzzles, sizes),
                   {"-", "menuPaste", "menuCopyPuzzle", "menuCopyPosition", "menuCopyLink", "-",
                    "menuCount", "-", "menuHelp", "Image1 []", "menuAbout", "-", "(language)"}));
  // Here Quit forms a group of its own before Help, and neither the link item nor the language row
  // appears.
  EXPECT_EQ(words(sheetRows(edition::qt)),
            joined(joined(puzzles, sizes),
                   {"-", "menuPaste", "menuCopyPuzzle", "menuCopyPosition", "-", "menuCount", "-",
                    "menuQuit", "-", "menuHelp", "Image1 []", "menuAbout"}));
}

}  // namespace
