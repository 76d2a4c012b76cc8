// utf8: UTF-8 read one character at a time, for the few places that must see characters, not
// bytes: words quoted in messages, texts measured for the window.
#pragma once

#include <cstddef>
#include <string_view>

struct Utf8Character {
  char32_t code;       // U+FFFD for a byte that starts no character
  std::size_t length;  // bytes
  bool valid;
};

// The character that starts at text[at]; at < text.size(). A byte that starts no well-formed
// character (a stray or cut sequence, an overlong form, a surrogate, beyond U+10FFFF) is an
// invalid character of one byte.
Utf8Character utf8At(std::string_view text, std::size_t at);
