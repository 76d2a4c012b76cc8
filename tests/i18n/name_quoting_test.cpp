// name_quoting: words quoted as ls quotes file names, or in double quotes as Windows shows them,
// so that no byte of theirs reaches the terminal raw.
#include "i18n/name_quoting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A word as given and the quoted form expected for it.
struct QuotedCase {
  const char* name;
  std::string raw, shown;
};
void PrintTo(const QuotedCase& c, std::ostream* out) { *out << c.name; }

class NameQuoting : public testing::TestWithParam<QuotedCase> {};

TEST_P(NameQuoting, QuotesAsLsDoes) {
  EXPECT_EQ(shellQuoted(GetParam().raw, QuoteStyle::posixShell), GetParam().shown);
}

// Plain words stay bare, and a blank brings single quotes. A quote inside closes them, adds \' and
// reopens them: it's becomes 'it'\''s'. Control bytes and bytes that are not valid UTF-8 go into
// $'' parts, in octal except the newline: 0xFF becomes \377. The C1 control is valid UTF-8 and is
// still escaped, byte by byte.
INSTANTIATE_TEST_SUITE_P(
    Names, NameQuoting,
    testing::Values(
        QuotedCase{"Plain", "dir/BIN_puz-1.txt", "dir/BIN_puz-1.txt"},
        QuotedCase{"Utf8", "puzzel_\xC3\xA9\xC3\xA9n", "puzzel_\xC3\xA9\xC3\xA9n"},
        QuotedCase{"Blank", "my puzzle", "'my puzzle'"}, QuotedCase{"Quote", "it's", "'it'\\''s'"},
        QuotedCase{"Newline", "a\nb", "'a'$'\\n''b'"},
        QuotedCase{"Escape", "\x1b[31mred", "$'\\033''[31mred'"},
        QuotedCase{"NotUtf8", "a\xFF", "'a'$'\\377'"}, QuotedCase{"CutUtf8", "\xC3", "$'\\303'"},
        QuotedCase{"Overlong", "\xC0\xAF", "$'\\300'$'\\257'"},
        QuotedCase{"C1Control", "a\xC2\x9B", "'a'$'\\302'$'\\233'"}, QuotedCase{"Empty", "", "''"}),
    [](const testing::TestParamInfo<QuotedCase>& info) { return info.param.name; });

class WindowsNameQuoting : public testing::TestWithParam<QuotedCase> {};

TEST_P(WindowsNameQuoting, QuotesAsWindowsShowsNames) {
  EXPECT_EQ(shellQuoted(GetParam().raw, QuoteStyle::windows), GetParam().shown);
}

// Windows names cannot hold a double quote, "<", ">" or a control character, so the escapes
// cannot be mistaken for a part of a name; a backslash is a folder separator, not an escape.
INSTANTIATE_TEST_SUITE_P(
    Names, WindowsNameQuoting,
    testing::Values(QuotedCase{"Plain", "dir\\BIN_puz-1.txt", "dir\\BIN_puz-1.txt"},
                    QuotedCase{"Utf8", "puzzel_\xC3\xA9\xC3\xA9n", "puzzel_\xC3\xA9\xC3\xA9n"},
                    QuotedCase{"Blank", "My puzzle", "\"My puzzle\""},
                    QuotedCase{"BlankInAFolder", "C:\\my puzzles\\it's.txt",
                               "\"C:\\my puzzles\\it's.txt\""},
                    QuotedCase{"DoubleQuote", "say \"hi\"", "\"say \"\"hi\"\"\""},
                    QuotedCase{"Newline", "a\nb", "\"a<U+000A>b\""},
                    QuotedCase{"Escape", "\x1b[31mred", "\"<U+001B>[31mred\""},
                    QuotedCase{"Delete", "a\x7F", "\"a<U+007F>\""},
                    QuotedCase{"C1Control", "a\xC2\x9B", "\"a<U+009B>\""},
                    QuotedCase{"NotUtf8", "a\xFF", "\"a<0xFF>\""},
                    QuotedCase{"Overlong", "\xC0\xAF", "\"<0xC0><0xAF>\""},
                    QuotedCase{"Empty", "", "\"\""}),
    [](const testing::TestParamInfo<QuotedCase>& info) { return info.param.name; });

}  // namespace
