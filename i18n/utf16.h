// utf16: the program's texts are UTF-8; Windows' calls take and give UTF-16. Only the Windows
// builds compile this.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text in UTF-16; nothing for bytes that are not UTF-8 or hold a NUL, which no name may.
std::optional<std::wstring> utf16Of(std::string_view utf8);
// The text in UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf8Of(std::wstring_view utf16);

// The program's arguments after its name, as Windows holds them (UTF-16), in UTF-8.
std::vector<std::string> utf8Arguments();
// The folder the program's file is in, in UTF-8.
std::string programFolder();
