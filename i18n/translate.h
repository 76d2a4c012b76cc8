// translate: the program's texts in the chosen language, through gettext. Until a language is
// chosen (useLanguage), every text is its source: the window's Dutch, the command line's
// English. Tests that compare texts therefore see the source texts unless they ask otherwise.
//
// Texts with numbers or names in them are whole sentences with named places ("row {row}"), so
// that a translation may put the words in its own order; fill() puts the values in.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The text in the chosen language; msgid itself when there is no translation.
std::string_view tr(const char* msgid);
// The form of a text for count things, by the chosen language's plural rule (Polish, say, has
// three forms); one or many, as English has them, when there is no translation.
std::string_view trn(const char* one, const char* many, unsigned long count);

// A fixed text that is written where it is defined and translated where it is shown: marked with
// N_ for the catalogue, looked up in the language of the moment each time it is read.
class Text {
 public:
  constexpr Text() = default;
  constexpr explicit Text(const char* msgid) : msgid_(msgid) {}
  operator std::string_view() const { return msgid_[0] == '\0' ? std::string_view() : tr(msgid_); }
  // The text as written, the same in every language (scripts name controls by it).
  constexpr std::string_view source() const { return msgid_; }
  constexpr bool empty() const { return msgid_[0] == '\0'; }

 private:
  const char* msgid_ = "";
};

// Marks a text for the catalogue where it is defined.
constexpr Text N_(const char* msgid) { return Text(msgid); }

// One named value for fill(): {"row", 3}, {"file", name}.
struct Placeholder {
  Placeholder(std::string_view name, std::string_view value) : name(name), value(value) {}
  Placeholder(std::string_view name, const std::string& value) : name(name), value(value) {}
  Placeholder(std::string_view name, const char* value) : name(name), value(value) {}
  Placeholder(std::string_view name, long long number)
      : name(name), value(std::to_string(number)) {}
  Placeholder(std::string_view name, int number)
      : Placeholder(name, static_cast<long long>(number)) {}
  Placeholder(std::string_view name, unsigned number)
      : Placeholder(name, static_cast<long long>(number)) {}
  Placeholder(std::string_view name, unsigned long number)
      : name(name), value(std::to_string(number)) {}
  // std::size_t on 64-bit Windows.
  Placeholder(std::string_view name, unsigned long long number)
      : name(name), value(std::to_string(number)) {}
  std::string_view name;
  std::string value;
};

// text with every "{name}" replaced by its value; a place without a value stays as written.
std::string fill(std::string_view text, std::initializer_list<Placeholder> values);
