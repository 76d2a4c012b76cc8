// installed_pages: where the help pages are when the build's own address for them leads nowhere.
// A build's pages' root is a folder of the machine it was built for (a Linux path, which means
// nothing on Windows), or an https address; an install keeps a copy of the pages beside the
// program, as share/kwadrix/site, and a build that is not installed has its own copy there too.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// The page beside the program for an address under the build's local root that names no file;
// nothing for any other address, which is opened as it is.
std::optional<std::filesystem::path> pageBesideProgram(std::string_view url);
// Where the user finds the page of the address: the file beside the program as the system
// writes its path, else the address; nothing for a page of the build's local root that is
// neither where the build says nor beside the program.
std::optional<std::string> pageAddress(std::string_view url);
