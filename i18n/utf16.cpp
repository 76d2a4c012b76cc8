// utf16: through Windows' own converters.
#include "i18n/utf16.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <algorithm>

// Converts text between UTF-8 and Windows' UTF-16, and fetches the arguments and the program's
// folder through the same conversion. Each converter calls Windows twice, first for the length and
// then to fill a string of exactly that size.
std::optional<std::wstring> utf16Of(std::string_view utf8) {
  // Windows' converter fails on a size of zero, so without this an empty text would be taken for
  // invalid UTF-8.
  if (utf8.empty()) return std::wstring();
  if (utf8.find('\0') != std::string_view::npos) return std::nullopt;
  const int size = static_cast<int>(utf8.size());
  const int length =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring text(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, text.data(), length);
  return text;
}

std::string utf8Of(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

std::vector<std::string> utf8Arguments() {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  // Starts at 1 to leave out the program's name; a failed split gives an empty list.
  for (int i = 1; words != nullptr && i < count; ++i) arguments.push_back(utf8Of(words[i]));
  LocalFree(words);
  return arguments;
}

std::string programFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (length == 0) return {};
    // A result equal to the buffer's size means the path was cut: 260 from a buffer of 260 leads
    // to a retry with 520.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // cut short: a longer buffer
  }
  return utf8Of(std::wstring_view(path).substr(0, path.find_last_of(L"\\/")));
}
