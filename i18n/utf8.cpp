// utf8: one character of UTF-8, as Unicode defines a well-formed sequence.
#include "i18n/utf8.h"

// Decodes one character: the lead byte gives the length and the first bits, each following byte
// adds six, and the finished value is checked last. Each failure has length 1, so a caller that
// steps by length still advances.
Utf8Character utf8At(std::string_view text, std::size_t at) {
  constexpr Utf8Character invalid{U'\uFFFD', 1, false};
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return invalid;
  }
  if (at + length > text.size()) return invalid;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return invalid;
    code = code << 6 | (next & 0x3F);
  }
  constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The bytes E0 80 80 pass the loop but give 0, below the 0x800 that three bytes require.
  if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return invalid;
  return {code, length, true};
}
