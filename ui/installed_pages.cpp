// installed_pages: the look-up beside the program.
#include "ui/installed_pages.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "config/build_info.h"
#include "i18n/language.h"
#include "storage/file_access.h"

namespace {

constexpr std::string_view fileScheme = "file://";

}  // namespace

std::optional<std::filesystem::path> pageBesideProgram(std::string_view url) {
  const std::string root = siteRoot();
  if (!root.starts_with(fileScheme) || !url.starts_with(root)) return std::nullopt;
  std::error_code error;
  if (std::filesystem::is_regular_file(pathOf(url.substr(fileScheme.size())), error))
    return std::nullopt;  // where the build says it is
  const std::filesystem::path share = shareBesideProgram();
  if (share.empty()) return std::nullopt;
  // With nothing after the root the search gives npos, which min turns into an empty page where
  // substr would throw. A page left with its leading slash would displace share in the join below.
  const std::string_view page =
      url.substr(std::min(url.find_first_not_of('/', root.size()), url.size()));
  const std::filesystem::path beside = share / "kwadrix" / "site" / pathOf(page);
  if (!std::filesystem::is_regular_file(beside, error)) return std::nullopt;
  return beside.lexically_normal();
}

std::optional<std::string> pageAddress(std::string_view url) {
  if (const auto beside = pageBesideProgram(url)) return shownNameOf(*beside);
  std::error_code error;
  // No page beside the program can also mean that the file is in place, so it is tested again.
  if (url.starts_with(fileScheme) &&
      !std::filesystem::is_regular_file(pathOf(url.substr(fileScheme.size())), error))
    return std::nullopt;
  return std::string(url);
}
