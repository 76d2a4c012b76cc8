// po_file: the entries of a gettext catalogue or template, as the tests read them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct PoEntry {
  std::string plural;                     // msgid_plural; empty for a text without one
  std::vector<std::string> translations;  // msgstr, or msgstr[0], [1] ...; empty in a template
  bool fuzzy = false;
};

// msgid -> entry, the header (empty msgid) left out. Throws std::runtime_error for a file that
// cannot be read or a line that is no part of an entry.
std::map<std::string, PoEntry> readPoFile(const std::string& path);

// The names of the places in a text: "{line}" ... as fill() fills them.
std::set<std::string> placeholders(const std::string& text);
