// The language Kwadrix speaks, as chooseLanguage picks it from --lang and a made-up environment,
// and fill()'s named places.
#include "i18n/language.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "i18n/translate.h"

namespace {

// One case for chooseLanguage: what is set, and the language that must come out. Sources a case
// leaves empty count as not set.
struct Choice {
  // Also becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // nullopt stands for a command line without --lang.
  std::optional<std::string_view> option;
  std::map<std::string, std::string> environment;
  const char* language;
  std::vector<std::string> system = {};  // Windows' display languages
};
// GoogleTest finds this by its name and argument types and prints the case's name on a failure
// instead of the struct's raw bytes.
void PrintTo(const Choice& c, std::ostream* out) { *out << c.name; }

class ChooseLanguage : public testing::TestWithParam<Choice> {};

TEST_P(ChooseLanguage, TakesTheOptionThenKwadrixLangThenTheLocaleThenTheSystem) {
  const Choice& c = GetParam();
  // Stands in for the process's real environment, so the outcome does not depend on the machine
  // running the test. A variable missing from the map gives nullopt, which differs from one set to
  // an empty text.
  const Environment environment = [&c](const char* name) -> std::optional<std::string> {
    const auto found = c.environment.find(name);
    if (found == c.environment.end()) return std::nullopt;
    return found->second;
  };
  EXPECT_EQ(chooseLanguage(c.option, environment, knownLanguages(), c.system), c.language);
}

// The cases pin the order of the sources: the option, KWADRIX_LANG, the locale variables, the
// system's list, then English. An unknown KWADRIX_LANG such as "fr" passes the choice on to LANG,
// but a locale of "C" settles it: LC_ALL=C gives "en" even with LANG=nl_NL.UTF-8. A locale is
// matched without its country, codeset and modifier where needed, so "nl_BE.UTF-8@euro" gives
// "nl".
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseLanguage,
    testing::Values(
        Choice{"NothingSetIsEnglish", std::nullopt, {}, "en"},
        Choice{"OptionBeatsKwadrixLang", "en", {{"KWADRIX_LANG", "nl"}}, "en"},
        Choice{"OptionBeatsTheLocale", "nl", {{"LANG", "en_US.UTF-8"}}, "nl"},
        Choice{"KwadrixLangBeatsLang",
               std::nullopt,
               {{"KWADRIX_LANG", "nl"}, {"LANG", "en_US.UTF-8"}},
               "nl"},
        Choice{"KwadrixLangBeatsLanguage",
               std::nullopt,
               {{"KWADRIX_LANG", "en"}, {"LANGUAGE", "nl"}},
               "en"},
        Choice{"UnknownKwadrixLangFallsThrough",
               std::nullopt,
               {{"KWADRIX_LANG", "fr"}, {"LANG", "nl_NL.UTF-8"}},
               "nl"},
        Choice{"DutchOfTheNetherlands", std::nullopt, {{"LANG", "nl_NL.UTF-8"}}, "nl"},
        Choice{"DutchOfBelgium", std::nullopt, {{"LANG", "nl_BE.UTF-8"}}, "nl"},
        Choice{"DutchWithAModifier", std::nullopt, {{"LANG", "nl_BE.UTF-8@euro"}}, "nl"},
        Choice{"LanguageListTakesTheFirstKnown",
               std::nullopt,
               {{"LANGUAGE", "fr:nl"}, {"LANG", "en_US.UTF-8"}},
               "nl"},
        Choice{"LanguageListWithoutAKnownOneFallsThrough",
               std::nullopt,
               {{"LANGUAGE", "fr:de"}, {"LANG", "nl_NL.UTF-8"}},
               "nl"},
        Choice{"LcAllBeatsLang",
               std::nullopt,
               {{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "nl_NL.UTF-8"}},
               "en"},
        Choice{"LcAllDutchBeatsEnglishLang",
               std::nullopt,
               {{"LC_ALL", "nl_NL.UTF-8"}, {"LANG", "en_US.UTF-8"}},
               "nl"},
        Choice{"LcMessagesBeatsLang",
               std::nullopt,
               {{"LC_MESSAGES", "nl_NL.UTF-8"}, {"LANG", "en_US.UTF-8"}},
               "nl"},
        Choice{"TheCLocaleIsEnglish", std::nullopt, {{"LANG", "C"}}, "en"},
        Choice{"CUtf8IsEnglish", std::nullopt, {{"LANG", "C.UTF-8"}}, "en"},
        Choice{"PosixIsEnglish", std::nullopt, {{"LANG", "POSIX"}}, "en"},
        Choice{"LcAllCBeatsADutchLang",
               std::nullopt,
               {{"LC_ALL", "C"}, {"LANG", "nl_NL.UTF-8"}},
               "en"},
        Choice{"AnUnknownLanguageIsEnglish", std::nullopt, {{"LANG", "fr_FR.UTF-8"}}, "en"},
        Choice{"TheSystemsDisplayLanguage", std::nullopt, {}, "nl", {"nl_NL"}},
        Choice{"TheSystemsFirstKnownLanguage", std::nullopt, {}, "nl", {"fr_FR", "nl_BE"}},
        Choice{"TheLocaleBeatsTheSystem", std::nullopt, {{"LANG", "en_US.UTF-8"}}, "en", {"nl_NL"}},
        Choice{
            "KwadrixLangBeatsTheSystem", std::nullopt, {{"KWADRIX_LANG", "en"}}, "en", {"nl_NL"}},
        Choice{"AnUnknownSystemLanguageIsEnglish", std::nullopt, {}, "en", {"fr_FR"}}),
    [](const testing::TestParamInfo<Choice>& info) { return info.param.name; });

// A translator's catalogue for one country's form of a language is found from that country's
// locale, and only from it.
TEST(ChooseRegionalLanguage, PrefersTheCountrysCatalogue) {
  // A made-up list, so the test does not depend on which catalogues the build has.
  const std::vector<std::string> known = {"en", "nl", "pt_BR", "de"};
  // Makes an environment in which only LANG is set. The inner lambda keeps just the pointer, which
  // is fine for the string literals passed below.
  const auto lang = [](const char* locale) {
    return [locale](const char* name) -> std::optional<std::string> {
      // The string_view makes this compare the text; two plain char pointers would compare
      // addresses.
      if (std::string_view(name) == "LANG") return locale;
      return std::nullopt;
    };
  };
  EXPECT_EQ(chooseLanguage(std::nullopt, lang("pt_BR.UTF-8"), known), "pt_BR");
  // "pt_BR" must not serve another country, and there is no plain "pt" in the list, so the choice
  // falls to English.
  EXPECT_EQ(chooseLanguage(std::nullopt, lang("pt_PT.UTF-8"), known), "en");
  // No "de_AT" is listed, so the country is dropped and the plain "de" is found.
  EXPECT_EQ(chooseLanguage(std::nullopt, lang("de_AT.UTF-8@euro"), known), "de");
  EXPECT_EQ(chooseLanguage(std::nullopt, lang("nl_BE"), known), "nl");
}

TEST(KnownLanguages, AreTheCataloguesOfTheBuild) {
  EXPECT_TRUE(isKnownLanguage("en"));
  EXPECT_TRUE(isKnownLanguage("nl"));
  EXPECT_FALSE(isKnownLanguage("zz"));
  EXPECT_FALSE(isKnownLanguage(""));
  // Only a catalogue's exact name counts here; reducing a locale such as "nl_NL" to "nl" is left
  // to chooseLanguage.
  EXPECT_FALSE(isKnownLanguage("nl_NL"));
}

// One case for fill: a text with places in braces, and what it must become with the values that
// the test passes.
struct Filling {
  const char* name;
  std::string_view text;
  std::string filled;
};
void PrintTo(const Filling& c, std::ostream* out) { *out << c.name; }

class Fill : public testing::TestWithParam<Filling> {};

// One set of values for every case: the places a case does not name are simply not used.
TEST_P(Fill, PutsEachValueInItsPlaces) {
  const Filling& c = GetParam();
  // The values mix a signed number, an unsigned one and texts. "empty" is given but blank, so its
  // place vanishes, unlike a name that is not given at all.
  EXPECT_EQ(fill(c.text, {{"row", 3}, {"count", 12u}, {"name", "'BIN_a b'"}, {"empty", ""}}),
            c.filled);
}

// A place may occur in any order and more than once. "{total}" has no value and stays as written,
// and so does a brace that is never closed. Side by side, "{row}{count}" gives 3 and then 12,
// "312", with nothing put between them.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fill,
    testing::Values(Filling{"NoPlaces", "nothing to report", "nothing to report"},
                    Filling{"OnePlace", "row {row}", "row 3"},
                    Filling{"ReorderedPlaces", "{count} vakjes in rij {row}", "12 vakjes in rij 3"},
                    Filling{"ARepeatedPlace", "{row} x {row} puzzle, row {row}",
                            "3 x 3 puzzle, row 3"},
                    Filling{"AStringValue", "cannot write {name}", "cannot write 'BIN_a b'"},
                    Filling{"AnEmptyValue", "[{empty}]", "[]"},
                    Filling{"AMissingValueStaysAsWritten", "{row} of {total}", "3 of {total}"},
                    Filling{"AnOpenBraceWithoutClose", "row {row} {", "row 3 {"},
                    Filling{"PlacesSideBySide", "{row}{count}", "312"}),
    [](const testing::TestParamInfo<Filling>& info) { return info.param.name; });

// The third value does not fit in 32 bits, and the last is the largest unsigned 64-bit number,
// which a signed 64-bit type could not hold. Each must keep its sign and all its digits.
TEST(FillValues, TakeEveryKindOfNumber) {
  EXPECT_EQ(fill("{a} {b} {c} {d}",
                 {{"a", -1}, {"b", 2u}, {"c", 3000000000000LL}, {"d", 18446744073709551615UL}}),
            "-1 2 3000000000000 18446744073709551615");
}

}  // namespace

// A count's form: English's one and many before any language is chosen, and the catalogue's
// forms by its plural rule once one is (Dutch: one for 1, the other for 0 and for 2 and up).
TEST(PluralForms, FollowTheLanguagesRule) {
  const char* one = "{count} cell";
  const char* many = "{count} cells";
  // The language is shared by the whole program, so this holds only if no earlier test in the same
  // run has chosen one.
  ASSERT_TRUE(currentLanguage().empty());
  // With no language chosen, the texts passed in come back themselves: the first for a count of 1,
  // the second otherwise.
  EXPECT_EQ(trn(one, many, 1), one);
  EXPECT_EQ(trn(one, many, 0), many);
  useLanguage("nl", KWADRIX_LOCALEDIR);
  // trn only picks the form; "{count}" stays in the text for fill to replace.
  EXPECT_EQ(trn(one, many, 1), "{count} vakje");
  EXPECT_EQ(trn(one, many, 0), "{count} vakjes");
  EXPECT_EQ(trn(one, many, 2), "{count} vakjes");
  // Switching again must replace the Dutch forms. English stays chosen for whatever runs later in
  // the same program.
  useLanguage("en", KWADRIX_LOCALEDIR);
  EXPECT_EQ(trn(one, many, 1), one);
  EXPECT_EQ(trn(one, many, 2), many);
}
