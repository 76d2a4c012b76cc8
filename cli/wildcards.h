// wildcards: the Command Prompt hands a program its arguments as typed, patterns and all, and
// leaves their expansion to the program, as Windows' own programs do. Only the Windows build
// compiles this; on Linux the shell has expanded them already.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The operands with each one that holds * or ? in its last part (after the last \, / or :)
// replaced by the names of the files it matches, each with the operand's folder part as typed,
// sorted as Windows sorts names (case aside). Folders and hidden files are left out. An operand
// that matches no file, or that has a pattern in its folder part, stays as typed, so that the
// usual message about a missing file follows.
// True when the operand's last part holds * or ? and its folder part neither: a name this
// expands, and one Windows cannot give a file.
bool holdsPattern(std::string_view operand);

std::vector<std::string> withPatternsExpanded(const std::vector<std::string>& operands);
