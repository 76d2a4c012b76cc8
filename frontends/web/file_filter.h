// file_filter: a file dialog's filter as the browser's file picker takes it.
#pragma once

#include <string>
#include <string_view>

// The accept list of a file input for a dialog filter of "description|pattern" pairs: the
// extensions (".txt,.bin"), or empty, every file, where a pattern is not "*.EXTENSION".
std::string acceptList(std::string_view filter);
