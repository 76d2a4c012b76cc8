// start_options_test: the window program's command line, read before any window exists.
#include "start/start_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/build_info.h"

namespace {

using Action = StartOptions::Action;

// Read as no part of a word, except of a file's name, as the words have always been read.
const std::string bom = "\xEF\xBB\xBF";

// The program's own name comes first, as in argv, so the words under test start at index 1.
std::vector<std::string> commandLine(const std::vector<std::string>& words) {
  std::vector<std::string> args{"kwadrix"};
  args.insert(args.end(), words.begin(), words.end());
  return args;
}

// The defaults are what a plain run without options gives, so a case names its fields in order and
// stops after the last one that differs.
struct ReadCase {
  const char* name;
  std::vector<std::string> words;
  Action action;
  std::string file = {};
  std::string message = {};  // a part of it
  std::optional<uint8_t> newSize = {};
  Grade difficulty = Grade::easy;
  // Empty means that no seed was typed, which is not the same as seed 0.
  std::optional<uint64_t> seed = {};
  std::optional<std::string> language = {};
};
// GoogleTest finds this through the type of its argument, so it has to stay in the same namespace
// as ReadCase.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class CommandLine : public testing::TestWithParam<ReadCase> {};

TEST_P(CommandLine, IsReadAsTheProgramHasAlwaysReadIt) {
  const ReadCase& c = GetParam();
  const StartOptions options = readStartOptions(commandLine(c.words));
  EXPECT_EQ(options.action, c.action);
  // Compared for refusals too: NewAndAFile still reports its file f, while ShortHelp and TwoFiles
  // expect none.
  EXPECT_EQ(options.file, c.file);
  // Finding an empty part always succeeds, so for a case without a message it is the next line
  // that does the checking: only a run may leave the message empty.
  EXPECT_NE(options.message.find(c.message), std::string::npos) << options.message;
  EXPECT_EQ(options.message.empty(), c.action == Action::Run) << options.message;
  if (c.action != Action::Run) return;  // a refusal's other fields are not read
  EXPECT_EQ(options.newSize, c.newSize);
  EXPECT_EQ(options.difficulty, c.difficulty);
  EXPECT_EQ(options.seed, c.seed);
  EXPECT_EQ(options.language, c.language);
}

// The numbers sit at the edges. 18446744073709551615 is the largest 64-bit seed and one more is
// refused; 4294967302 is 2^32 + 6, which would pass as size 6 if it were cut to 32 bits. Several
// cases fix which finding wins when there are two: an unknown option comes before a missing value,
// a bad language before help, and help before the version. After -- every word is a file, and a
// lone byte order mark is no file at all.
INSTANTIATE_TEST_SUITE_P(
    Words, CommandLine,
    testing::Values(
        ReadCase{"Nothing", {}, Action::Run},
        ReadCase{"AFile", {"BIN_puz"}, Action::Run, "BIN_puz"},
        ReadCase{"AFileAfterDashes", {"--", "-odd"}, Action::Run, "-odd"},
        ReadCase{"DashesAfterDashesAreAFile", {"--", "--"}, Action::Run, "--"},
        ReadCase{"ADashIsAFile", {"-"}, Action::Run, "-"},
        ReadCase{"FileBytesAsGiven", {"BIN_\xFF\xFE"}, Action::Run, "BIN_\xFF\xFE"},
        ReadCase{"FileKeepsItsByteOrderMark", {bom + "BIN_a"}, Action::Run, bom + "BIN_a"},
        ReadCase{
            "ByteOrderMarksBeforeOptions", {bom + "--new", bom + "6", bom}, Action::Run, "", "", 6},
        ReadCase{"QtsOptionsPass",
                 {"-platform", "offscreen", "-style=fusion", "--reverse", "-nograb", "f"},
                 Action::Run,
                 "f"},
        ReadCase{"Help", {"--help"}, Action::Help, "", "Usage: kwadrix [FILE]"},
        ReadCase{"ShortHelp", {"-h", "f"}, Action::Help, "", "--version"},
        ReadCase{"HelpWithOneDash", {"-help"}, Action::Help, "", "Usage: kwadrix [FILE]"},
        ReadCase{"HelpListsTheLanguages", {"--h"}, Action::Help, "", "the language: en, nl"},
        ReadCase{"Version", {"--version"}, Action::Version, "", "kwadrix "},
        ReadCase{"ShortVersion", {"-v"}, Action::Version, "", "kwadrix "},
        ReadCase{"HelpBeforeVersion", {"-v", "-h"}, Action::Help, "", "Usage"},
        ReadCase{"UnknownOption", {"--bogus"}, Action::Error, "", "Unknown option 'bogus'."},
        ReadCase{"FirstUnknownOptionNamed",
                 {"-x=1", "--new", "6", "--bogus"},
                 Action::Error,
                 "",
                 "Unknown option 'x'."},
        ReadCase{"UnknownBeforeMissing", {"--new", "6", "--y", "-seed"}, Action::Error, "", "'y'"},
        ReadCase{"TwoFiles", {"a", "b"}, Action::Error, "", "one puzzle file can be opened: b"},
        ReadCase{
            "ValueMissing", {"-platform"}, Action::Error, "", "Missing value after '-platform'."},
        ReadCase{
            "FlagWithAValue", {"--help=yes", "f"}, Action::Error, "", "Missing value after 'f'."},
        ReadCase{"NewPuzzle",
                 {"--new", "14", "--difficulty", "hard", "--seed", "7"},
                 Action::Run,
                 "",
                 "",
                 14,
                 Grade::hard,
                 7},
        ReadCase{"NewPuzzleWithEquals",
                 {"-new=6", "--difficulty=expert", "-seed=18446744073709551615"},
                 Action::Run,
                 "",
                 "",
                 6,
                 Grade::expert,
                 UINT64_MAX},
        ReadCase{"LastValueCounts", {"--new", "4", "--new", " +08\t"}, Action::Run, "", "", 8},
        ReadCase{"ValueMayStartWithADash", {"--new", "--lang"}, Action::Error, "", "not --lang"},
        ReadCase{"NewOfNoSize", {"--new", "7"}, Action::Error, "", "not 7"},
        ReadCase{"NewOfNegativeSize", {"--new", "-6"}, Action::Error, "", "not -6"},
        ReadCase{"NewOfHugeSize", {"--new", "4294967302"}, Action::Error, "", "not 4294967302"},
        ReadCase{"NewOfHexSize", {"--new=0x6"}, Action::Error, "", "not 0x6"},
        ReadCase{"NewOfEmptySize", {"--new="}, Action::Error, "", "not ''"},
        ReadCase{"NoSuchGrade", {"--new", "6", "--difficulty", "odd"}, Action::Error, "", "odd"},
        ReadCase{"ExtremeIsNoChoice",
                 {"--new", "6", "--difficulty", "extreme"},
                 Action::Error,
                 "",
                 "not extreme"},
        ReadCase{"SeedTooLarge",
                 {"--new", "6", "--seed", "18446744073709551616"},
                 Action::Error,
                 "",
                 "not 18446744073709551616"},
        ReadCase{"SeedAlone", {"--seed", "3"}, Action::Error, "", "--new"},
        ReadCase{"NewAndAFile", {"--new", "6", "f"}, Action::Error, "f", "file"},
        ReadCase{
            "ALanguage", {"--lang", "en", "f"}, Action::Run, "f", "", {}, Grade::easy, {}, "en"},
        ReadCase{"NoSuchLanguage", {"--lang=fr"}, Action::Error, "", "one of en, nl, not fr"},
        ReadCase{"LanguageCheckedBeforeHelp", {"--help", "-lang", "xx"}, Action::Error, "", "xx"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// The table above looks only for the start of the version text; here the whole of it is compared,
// closing newline included.
TEST(CommandLine, VersionIsTheBuilds) {
  EXPECT_EQ(readStartOptions(commandLine({"--version"})).message,
            "kwadrix " + programVersion() + "\n");
}

// The language is chosen from the command line before anything is worded; a language Kwadrix
// does not have is left to readStartOptions to refuse.
TEST(CommandLine, LanguageIsFoundBeforeReading) {
  const auto find = [](std::initializer_list<std::string> words) {
    const std::optional<std::string_view> found = languageOption(commandLine(words));
    // Turns no language into the word none, so that every line below can compare plain strings.
    return found ? std::string(*found) : std::string("none");
  };
  // The value may be the next word or follow an equals sign, and the option may stand before or
  // after a file.
  EXPECT_EQ(find({"--lang", "nl", "f"}), "nl");
  EXPECT_EQ(find({"f", "--lang=en"}), "en");
  EXPECT_EQ(find({"--lang", "fr"}), "none");
  // An option without its value finds nothing here and is no error at this point.
  EXPECT_EQ(find({"--lang"}), "none");
  EXPECT_EQ(find({"--", "--lang", "nl"}), "none");  // a file named --lang
  EXPECT_EQ(find({}), "none");
}

struct RefusalCase {
  const char* name;
  std::vector<std::string> words;  // '@' stands for the word typed
  // Must hold one '@' as well, since the test puts the quoted word in its place.
  std::string shown;               // as the refusal shows it, the word quoted
};
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// A control character of ASCII or of Latin-1 (U+0080 to U+009F), in UTF-8.
bool holdsControl(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    // char may be signed, and then 0xC2 would be negative: it would pass for a control character
    // in the first test and never match the second.
    const auto ch = static_cast<unsigned char>(text[at]);
    // Covers newline, tab and escape, which lie below 0x20, and delete, which is 0x7F.
    if (ch < 0x20 || ch == 0x7F) return true;
    // In UTF-8 these characters are C2 80 to C2 9F. From C2 A0 on the same first byte leads to
    // ordinary characters, so the second byte decides, and the bound keeps a C2 at the very end
    // from reading past the text.
    if (ch == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) < 0xA0)
      return true;
  }
  return false;
}

class Refusal : public testing::TestWithParam<RefusalCase> {};

// An escape sequence or a newline typed on the command line reaches the terminal quoted as ls
// would quote it, and a stray byte only as the replacement character U+FFFD, one for each byte;
// a plain word is shown as typed.
TEST_P(Refusal, ShowsWhatWasTypedQuoted) {
  struct Word {
    std::string typed, quoted;
  };
  // In the second word each control character gets a $'...' piece of its own and the text between
  // them plain quotes. The others are about bytes that form no character: a three-byte character
  // cut after two bytes gives two replacement characters, the overlong C0 AF also two, and the
  // surrogate ED A0 80 three, while the valid C3 A9 before C0 AF stays as it is.
  const Word words[] = {{"odd", "odd"},
                        {"\x1b[2Jtwo\nlines", "$'\\033''[2Jtwo'$'\\n''lines'"},
                        {"byte\xFF", "byte\xEF\xBF\xBD"},
                        {"cut\xE2\x82", "cut\xEF\xBF\xBD\xEF\xBF\xBD"},
                        {"\xC3\xA9\xC0\xAF", "\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD"},
                        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}};
  for (const Word& word : words) {
    std::vector<std::string> args{"kwadrix"};
    // Takes a copy, because the words of the case are needed with their '@' again for the next
    // typed word.
    for (std::string arg : GetParam().words) {
      if (const std::size_t at = arg.find('@'); at != std::string::npos)
        arg.replace(at, 1, word.typed);
      args.push_back(arg);
    }
    const StartOptions options = readStartOptions(args);
    EXPECT_EQ(options.action, Action::Error);
    // This also keeps a refusal free of newlines of its own, since a closing one would count as a
    // control character.
    EXPECT_FALSE(holdsControl(options.message)) << options.message;
    std::string shown = GetParam().shown;
    // Replacing at a position that was not found would throw, so a case whose shown text lacks the
    // '@' ends in an exception rather than a quiet pass.
    shown.replace(shown.find('@'), 1, word.quoted);
    EXPECT_NE(options.message.find(shown), std::string::npos) << options.message;
  }
}

// One case for each place where a typed word is shown. The rest of the command line is valid, so
// the refusal is about the '@': the grade and the seed come with --new 6, as a seed alone is
// refused for another reason. The unknown option stands between quote marks of the message itself,
// the other words do not. The text before the '@' ties the match to the word's place in the
// message.
INSTANTIATE_TEST_SUITE_P(
    Values, Refusal,
    testing::Values(RefusalCase{"UnknownOption", {"--@"}, "'@'"},
                    RefusalCase{"TwoFiles", {"a", "@"}, ": @"},
                    RefusalCase{"NewOfNoSize", {"--new", "@"}, "not @"},
                    RefusalCase{"NoSuchGrade", {"--new", "6", "--difficulty", "@"}, "not @"},
                    RefusalCase{"SeedNoNumber", {"--new", "6", "--seed", "@"}, "not @"},
                    RefusalCase{"NoSuchLanguage", {"--lang=@"}, "not @"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
