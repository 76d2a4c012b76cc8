// po_file: a reader for the part of the PO format that msgfmt and xgettext write for us: comments,
// flags, msgid, msgid_plural and msgstr (or msgstr[N]) with their continuation lines. Contexts
// are not used.
#include "tests/catalogues/po_file.h"

#include <fstream>
#include <stdexcept>
#include <utility>

namespace {

// The text between the quotes of one line, its escapes undone.
std::string quoted(const std::string& line, std::size_t from) {
  const std::size_t open = line.find('"', from);
  const std::size_t close = line.rfind('"');
  if (open == std::string::npos || close <= open) throw std::runtime_error("no string: " + line);
  std::string text;
  for (std::size_t i = open + 1; i < close; ++i) {
    if (line[i] != '\\' || i + 1 == close) {
      text += line[i];
      continue;
    }
    switch (line[++i]) {
      case 'n': text += '\n'; break;
      case 't': text += '\t'; break;
      default: text += line[i];
    }
  }
  return text;
}

}  // namespace

std::map<std::string, PoEntry> readPoFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::map<std::string, PoEntry> entries;
  std::string id, plural, line;
  std::vector<std::string> translations;
  std::string* current = nullptr;
  bool fuzzy = false, open = false, flaggedFuzzy = false;  // the flag line comes before msgid
  const auto finish = [&] {
    if (open && !id.empty()) entries[id] = PoEntry{plural, translations, fuzzy};
    id.clear();
    plural.clear();
    translations.clear();
    fuzzy = open = false;
    current = nullptr;
  };
  while (std::getline(in, line)) {
    if (line.starts_with("msgid ")) {
      finish();
      open = true;
      fuzzy = std::exchange(flaggedFuzzy, false);
      id = quoted(line, 5);
      current = &id;
    } else if (line.starts_with("msgid_plural ")) {
      plural = quoted(line, 12);
      current = &plural;
    } else if (line.starts_with("msgstr")) {  // "msgstr " or "msgstr[N] "
      translations.push_back(quoted(line, line.find(' ')));
      current = &translations.back();
    } else if (line.starts_with("\"") && current != nullptr) {
      *current += quoted(line, 0);
    } else if (line.starts_with("#,")) {
      flaggedFuzzy = line.find("fuzzy") != std::string::npos;
    } else if (line.starts_with("msgctxt")) {
      throw std::runtime_error(path + ": contexts are not used: " + line);
    } else if (!line.empty() && !line.starts_with("#")) {
      throw std::runtime_error(path + ": not a catalogue line: " + line);
    }
  }
  finish();
  return entries;
}

std::set<std::string> placeholders(const std::string& text) {
  std::set<std::string> names;
  for (std::size_t open = text.find('{'); open != std::string::npos;
       open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    names.insert(text.substr(open + 1, close - open - 1));
  }
  return names;
}
