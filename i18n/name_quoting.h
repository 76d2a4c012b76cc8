// name_quoting: file names, and any other word a user typed that a message repeats, as `ls`
// shows names on a terminal, so that a newline, an escape sequence or bytes that are not UTF-8
// can neither break a line of output nor steer the terminal. Both programs' messages use it.
#pragma once

#include <string>
#include <string_view>

// How a name that needs quotes reads: as a POSIX shell would take it back, or as Windows shows
// names in its own messages, in double quotes.
enum class QuoteStyle { posixShell, windows };
#ifdef _WIN32
inline constexpr QuoteStyle nativeQuoteStyle = QuoteStyle::windows;
#else
inline constexpr QuoteStyle nativeQuoteStyle = QuoteStyle::posixShell;
#endif

// The name itself when it holds only letters, digits, "%+,-./:=@^_" (and on Windows "\") and
// printable UTF-8. Else, in the POSIX style, in single quotes, with control characters and
// stray bytes as $'\n' or $'\377' pieces; in the Windows style, in double quotes, a double quote
// doubled, and control characters and stray bytes as <U+000A> or <0xFF>, which no Windows file
// name can hold (a backslash escape would read as a folder there).
std::string shellQuoted(std::string_view name, QuoteStyle style = nativeQuoteStyle);
