// file_filter: patterns to extensions.
#include "frontends/web/file_filter.h"

std::string acceptList(std::string_view filter) {
  // A file input filters by extension only: one pattern that names none (a BIN_ file has none)
  // lets every file through.
  std::string accept;
  bool pattern = false;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= filter.size(); ++at) {
    if (at < filter.size() && filter[at] != '|') continue;
    const std::string_view part = filter.substr(start, at - start);
    if (pattern) {
      const std::size_t dot = part.rfind('.');
      if (!part.starts_with("*.") || dot != 1 || part.find('*', 1) != std::string_view::npos)
        return "";
      if (!accept.empty()) accept += ',';
      accept += part.substr(1);
    }
    pattern = !pattern;
    start = at + 1;
  }
  return accept;
}
