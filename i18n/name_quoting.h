// name_quoting: file names, and any other word a user typed that a message repeats, as `ls`
// shows names on a terminal, so that a newline, an escape sequence or bytes that are not UTF-8
// can neither break a line of output nor steer the terminal. Both programs' messages use it.
#pragma once

#include <string>
#include <string_view>

// The name itself when it holds only letters, digits, "%+,-./:=@^_" and printable UTF-8; else
// in single quotes, with control characters and stray bytes as $'\n' or $'\377' pieces.
std::string shellQuoted(std::string_view name);
