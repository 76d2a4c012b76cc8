// keys: look-ups in the key table.
#include "ui/keys.h"

namespace {

// Look-ups scan the constant keyTable in order, so the first matching row wins and the returned
// pointers stay valid for the whole run. The predicates here part the rows that need exact
// modifiers from those that ignore them.
bool isShortcut(const TKeyRow& row) { return row.meaning == TKey::MenuItem; }

// A key that counts only with exactly its modifiers.
bool isExact(const TKeyRow& row) { return isShortcut(row) || row.modifiers != modifier::none; }

}  // namespace

const TKeyRow* keyPressed(uint16_t windowsCode, TKeyModifiers held, TEditions in) {
  // Exact rows go first: in the Windows edition, 9 with shift would otherwise stop at the plain
  // Tab row and give NextControl.
  for (const TKeyRow& row : keyTable)
    if (isExact(row) && (row.editions & in) != 0 && row.windowsCode == windowsCode &&
        row.modifiers == held)
      return &row;
  for (const TKeyRow& row : keyTable)
    if (!isExact(row) && (row.editions & in) != 0 && row.windowsCode == windowsCode) return &row;
  return nullptr;
}

bool isExactKey(const TKeyRow& row) { return isExact(row); }

const TKeyRow* plainKey(uint16_t windowsCode) {
  // For 9 this passes over the unnamed Tab row to "tab"; for 13 "enter" comes before
  // "keypadenter".
  for (const TKeyRow& row : keyTable)
    if (row.windowsCode == windowsCode && row.modifiers == modifier::none && !row.name.empty())
      return &row;
  return nullptr;
}

const TKeyRow* keyNamed(std::string_view name) {
  // Without this an empty word would match the first unnamed row, Ctrl+N.
  if (name.empty()) return nullptr;
  for (const TKeyRow& row : keyTable)
    if (row.name == name) return &row;
  return nullptr;
}

std::vector<const TKeyRow*> shortcutsOf(TMenuItem item, TEditions in) {
  std::vector<const TKeyRow*> rows;
  for (const TKeyRow& row : keyTable)
    if (isShortcut(row) && row.item == item && (row.editions & in) != 0) rows.push_back(&row);
  return rows;
}

std::vector<const TKeyRow*> windowKeys(TEditions in) {
  std::vector<const TKeyRow*> rows;
  for (const TKeyRow& row : keyTable)
    if (!isShortcut(row) && (row.editions & in) != 0) rows.push_back(&row);
  return rows;
}
