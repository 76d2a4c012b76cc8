// name_quoting: the shell-escape style of GNU ls, for the names and words the programs print,
// and a double-quoted one for Windows.
#include "i18n/name_quoting.h"

#include <cstddef>
#include <cstdint>

#include "i18n/utf8.h"

namespace {

bool isPlainAscii(unsigned char ch, QuoteStyle style) {
  if (ch == '\\') return style == QuoteStyle::windows;  // Windows' folder separator
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
         std::string_view("%+,-./:=@^_").find(static_cast<char>(ch)) != std::string_view::npos;
}

bool isPrintableAscii(unsigned char ch) { return ch >= 0x20 && ch < 0x7F; }

// The length of the printable UTF-8 character that starts at text[at]; 0 when the bytes there
// are not one (a stray byte, an overlong or cut sequence, a surrogate, a C1 control).
std::size_t printableUtf8(std::string_view text, std::size_t at) {
  const Utf8Character ch = utf8At(text, at);
  return ch.valid && ch.length > 1 && !(ch.code >= 0x80 && ch.code <= 0x9F) ? ch.length : 0;
}

std::string escaped(unsigned char ch) {
  switch (ch) {
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\v': return "\\v";
    case '\f': return "\\f";
    case '\r': return "\\r";
    default: break;
  }
  return {'\\', static_cast<char>('0' + (ch >> 6)), static_cast<char>('0' + (ch >> 3 & 7)),
          static_cast<char>('0' + (ch & 7))};
}

std::string hex(uint32_t value, int digits) {
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int k = digits - 1; k >= 0; --k, value >>= 4)
    text[static_cast<std::size_t>(k)] = "0123456789ABCDEF"[value & 0xF];
  return text;
}

std::string windowsQuoted(std::string_view name) {
  std::string out = "\"";
  for (std::size_t at = 0; at < name.size();) {
    const auto ch = static_cast<unsigned char>(name[at]);
    const std::size_t length = ch < 0x80 ? (isPrintableAscii(ch) ? 1 : 0) : printableUtf8(name, at);
    if (length > 0) {
      out += ch == '"' ? std::string("\"\"") : std::string(name.substr(at, length));
      at += length;
      continue;
    }
    // A control character as its code point; a byte that is no character as itself.
    const Utf8Character character = utf8At(name, at);
    if (character.valid) {
      out += "<U+" + hex(character.code, 4) + ">";
      at += character.length;
    } else {
      out += "<0x" + hex(ch, 2) + ">";
      ++at;
    }
  }
  return out + "\"";
}

}  // namespace

std::string shellQuoted(std::string_view name, QuoteStyle style) {
  bool plain = !name.empty();
  for (std::size_t at = 0; at < name.size() && plain;) {
    const auto ch = static_cast<unsigned char>(name[at]);
    const std::size_t length =
        ch < 0x80 ? (isPlainAscii(ch, style) ? 1 : 0) : printableUtf8(name, at);
    plain = length > 0;
    at += length;
  }
  if (plain) return std::string(name);
  if (style == QuoteStyle::windows) return windowsQuoted(name);

  // Printable runs go in single quotes; everything else in $'...' pieces between them.
  std::string out;
  bool inQuotes = false;
  for (std::size_t at = 0; at < name.size();) {
    const auto ch = static_cast<unsigned char>(name[at]);
    const std::size_t length = ch < 0x80 ? (isPrintableAscii(ch) ? 1 : 0) : printableUtf8(name, at);
    if (length > 0) {
      if (!inQuotes) out += '\'';
      inQuotes = true;
      out += ch == '\'' ? std::string("'\\''") : std::string(name.substr(at, length));
      at += length;
      continue;
    }
    if (inQuotes) out += '\'';
    inQuotes = false;
    out += "$'" + escaped(ch) + "'";
    ++at;
  }
  if (inQuotes) out += '\'';
  return out.empty() ? "''" : out;
}
