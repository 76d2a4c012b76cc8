// wildcards: through Windows' own search for files, in UTF-16 so that names of any script match.
#include "cli/wildcards.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "i18n/utf16.h"

namespace {

bool hasPattern(std::string_view text) { return text.find_first_of("*?") != std::string::npos; }

std::size_t folderLength(std::string_view operand) {
  const std::size_t cut = operand.find_last_of("\\/:");
  return cut == std::string_view::npos ? 0 : cut + 1;
}

// The files that operand names, as operands; empty when it names them without a pattern, or
// when its pattern matches none.
std::vector<std::string> matches(const std::string& operand) {
  if (!holdsPattern(operand)) return {};
  const std::string folder = operand.substr(0, folderLength(operand));
  const std::optional<std::wstring> pattern = utf16Of(operand);
  if (!pattern) return {};
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(pattern->c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return {};
  std::vector<std::wstring> names;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN)) == 0)
      names.emplace_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // The order of a folder's listing is the file system's; Windows' listings sort by name, case
  // aside, and so does this, so that a run reads the same on every disk.
  std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
    const int order =
        CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE);
    return order == CSTR_LESS_THAN || (order == CSTR_EQUAL && a < b);
  });
  std::vector<std::string> operands;
  for (const std::wstring& name : names) operands.push_back(folder + utf8Of(name));
  return operands;
}

}  // namespace

bool holdsPattern(std::string_view operand) {
  const std::size_t folder = folderLength(operand);
  return hasPattern(operand.substr(folder)) && !hasPattern(operand.substr(0, folder));
}

std::vector<std::string> withPatternsExpanded(const std::vector<std::string>& operands) {
  std::vector<std::string> expanded;
  for (const std::string& operand : operands) {
    std::vector<std::string> files = matches(operand);
    if (files.empty())
      expanded.push_back(operand);
    else
      expanded.insert(expanded.end(), files.begin(), files.end());
  }
  return expanded;
}
