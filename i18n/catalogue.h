// catalogue: a compiled message catalogue (a gettext .mo file) read whole into memory, for the
// builds whose C library has no working gettext (WebAssembly, Windows). Only the two-form plural
// rule "n != 1" is known; a catalogue with another rule gives its first form for one thing and
// its second for any other count.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

class Catalogue {
 public:
  // The catalogue in a .mo file's bytes; nothing when they are not one.
  static std::optional<Catalogue> parse(std::span<const uint8_t> bytes);
  // The catalogue in the file; nothing when it cannot be read or is not one.
  static std::optional<Catalogue> read(const std::string& path);

  // The translation, or msgid itself when there is none.
  std::string_view translate(std::string_view msgid) const;
  // The form for count things; one or many when there is no translation.
  std::string_view translatePlural(std::string_view one, std::string_view many,
                                   unsigned long count) const;

 private:
  // msgid (for a plural: one, NUL, many) to msgstr (the forms, NUL between them).
  std::unordered_map<std::string, std::string> entries_;
};

// The catalogue that tr() reads in these builds: set by useLanguage, none before.
void useCatalogue(std::optional<Catalogue> catalogue);
const Catalogue* activeCatalogue();
