// menus: the walk of the menu table into the rows of one menu.
#include "ui/menus.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "ui/keys.h"

namespace {

// Turns the static menu table into flat lists of rows for a front end to render. This walk filters
// the entries by menu and edition, in table order, and appends them to the caller's vector with
// their separators and submenu brackets. menuRows runs it once, contextMenuRows once per menu of
// the bar into one vector, and sheetRows reworks the context menu's rows.
void addRows(std::vector<TMenuRow>& rows, TMenu menu, TEditions shownIn) {
  // Rows so far in the menu and in the open submenu: a separator stands only between two.
  int inMenu = 0, inSubmenu = 0;
  bool submenuOpen = false;
  for (const TMenuEntry& entry : menuEntries) {
    if (entry.menu != menu || (entry.editions & shownIn) == 0) continue;
    // Closing comes before the separator test, so a separator flagged on the first entry after the
    // submenu lands in the outer menu.
    if (submenuOpen && !entry.inNewPuzzleMenu) {
      rows.push_back({TMenuRowKind::SubmenuEnd});
      submenuOpen = false;
    }
    // The counts decide, not rows.size(), since rows may already hold an earlier menu. NewAgain
    // makes inSubmenu 1, so NewEasy gets its separator; a flagged entry that comes first gets
    // none.
    if (entry.separatorBefore && (submenuOpen ? inSubmenu : inMenu) > 0)
      rows.push_back({TMenuRowKind::Separator});
    if (entry.inNewPuzzleMenu && !submenuOpen) {
      rows.push_back(
          {TMenuRowKind::SubmenuBegin, nullptr, texts::menuNewPuzzle, newPuzzleMenuName});
      submenuOpen = true;
      inSubmenu = 0;
      ++inMenu;
    }
    const std::vector<const TKeyRow*> keys = shortcutsOf(entry.item, shownIn);
    rows.push_back({TMenuRowKind::Item, &entry, entry.text, entry.name,
                    keys.empty() ? std::string_view() : keys.front()->keys});
    ++(submenuOpen ? inSubmenu : inMenu);
  }
  // When the last matching entry is in the submenu, no later one closes it.
  if (submenuOpen) rows.push_back({TMenuRowKind::SubmenuEnd});
}

}  // namespace

std::vector<TMenuRow> menuRows(TMenu menu, TEditions shownIn) {
  std::vector<TMenuRow> rows;
  addRows(rows, menu, shownIn);
  return rows;
}

std::vector<TMenuRow> contextMenuRows(TEditions shownIn) {
  std::vector<TMenuRow> rows;
  for (const TMenuTitle& bar : menuBar) {
    if (!rows.empty()) rows.push_back({TMenuRowKind::Separator});
    addRows(rows, bar.menu, shownIn);
  }
  return rows;
}

std::vector<TMenuRow> sheetRows(TEditions shownIn) {
  static constexpr std::array<std::string_view, texts::sizeRows.size()> sizeNames = {
      "size4", "size6", "size8", "size10", "size12", "size14"};
  std::vector<TMenuRow> rows;
  for (TMenuRow row : contextMenuRows(shownIn)) {
    row.keys = {};
    rows.push_back(row);
    // The extra rows go right behind Save; the separator flagged on Paste then ends their group.
    if (row.kind != TMenuRowKind::Item || row.entry->item != TMenuItem::Save) continue;
    rows.push_back({TMenuRowKind::Separator});
    rows.push_back({TMenuRowKind::SubmenuBegin, nullptr, texts::sizeLabel, sizeMenuName});
    for (std::size_t i = 0; i < sizeNames.size(); ++i)
      rows.push_back({.kind = TMenuRowKind::SizeRow,
                      .text = Text(texts::sizeRows[i].data()),  // numbers: no language of their own
                      .name = sizeNames[i],
                      .sizeRow = static_cast<int>(i)});
    rows.push_back({TMenuRowKind::SubmenuEnd});
    rows.push_back({TMenuRowKind::Control, nullptr, texts::clearButton, "clearBtn"});
    rows.push_back({TMenuRowKind::Control, nullptr, texts::orgButton, "orggameBtn"});
  }
  // The logo's page, which the touch layout shows no logo for, beside the help.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].kind == TMenuRowKind::Item && rows[i].entry->item == TMenuItem::Help) {
      // Inserting shifts the later rows and may reallocate the vector, so the loop stops right
      // after it.
      rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                  {TMenuRowKind::Control, nullptr, texts::homePageRow, "Image1"});
      break;
    }
  if ((shownIn & edition::browser) != 0) {
    rows.push_back({TMenuRowKind::Separator});
    rows.push_back({.kind = TMenuRowKind::Language, .name = "language"});
  }
  return rows;
}

const TMenuEntry& menuEntry(TMenuItem item) {
  const auto* found = std::find_if(std::begin(menuEntries), std::end(menuEntries),
                                   [item](const TMenuEntry& entry) { return entry.item == item; });
  // The reference returned points into the static table, so it stays valid for the whole run.
  if (found == std::end(menuEntries)) throw std::invalid_argument("no such menu item");
  return *found;
}

// "&Save" gives "Save", "A && B" gives "A & B", and a single "&" at the very end stays.
std::string withoutAccessKey(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;  // "&&" stands for "&" itself
    plain += text[i];
  }
  return plain;
}
