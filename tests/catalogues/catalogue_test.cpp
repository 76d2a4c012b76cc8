// catalogue_test: every catalogue of po/LINGUAS against the texts the sources mark. The window's
// texts are written in Dutch and the rest in English (the build extracts the two templates); a
// language needs an entry for every text not written in it, and must leave the texts written in
// it as they are.
#include <gtest/gtest.h>

#include <string>

#include "i18n/language.h"
#include "tests/catalogues/po_file.h"

namespace {

struct Template {
  const char* path;
  const char* writtenIn;
};

const Template templates[] = {{KWADRIX_DUTCH_POT, "nl"}, {KWADRIX_ENGLISH_POT, "en"}};

std::string catalogue(const std::string& language) {
  return std::string(KWADRIX_PO_DIR) + "/" + language + ".po";
}

// Leading and trailing white space is part of what the window shows ("Kwadrix: ").
std::string edges(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \n");
  const std::size_t last = text.find_last_not_of(" \n");
  if (first == std::string::npos) return text;
  return text.substr(0, first) + "|" + text.substr(last + 1);
}

class CatalogueTest : public testing::TestWithParam<std::string> {};

TEST(Templates, HoldTheMarkedTexts) {
  for (const Template& source : templates) {
    SCOPED_TRACE(source.path);
    EXPECT_GT(readPoFile(source.path).size(), 20u);
  }
  // One domain for both: a text written in both languages would be translated for one of them.
  const auto dutch = readPoFile(KWADRIX_DUTCH_POT);
  for (const auto& [id, entry] : readPoFile(KWADRIX_ENGLISH_POT))
    EXPECT_FALSE(dutch.contains(id)) << "written both in Dutch and in English: " << id;
}

TEST_P(CatalogueTest, TranslatesEveryTextOnceWithItsPlaces) {
  const std::string language = GetParam();
  const auto entries = readPoFile(catalogue(language));
  std::size_t used = 0;
  for (const Template& source : templates) {
    for (const auto& [id, unused] : readPoFile(source.path)) {
      SCOPED_TRACE(id);
      const auto found = entries.find(id);
      if (found == entries.end()) {
        EXPECT_EQ(language, source.writtenIn) << "no " << language << " entry";
        continue;
      }
      ++used;
      const PoEntry& entry = found->second;
      EXPECT_FALSE(entry.fuzzy);
      ASSERT_FALSE(entry.translations.empty());
      for (std::size_t form = 0; form < entry.translations.size(); ++form) {
        const std::string& translation = entry.translations[form];
        // The first form answers to the text, the others to its plural.
        const std::string& written = form == 0 || entry.plural.empty() ? id : entry.plural;
        SCOPED_TRACE(translation);
        EXPECT_FALSE(translation.empty());
        if (language == source.writtenIn) {
          EXPECT_EQ(translation, written) << "changes the source";
        }
        EXPECT_EQ(placeholders(translation), placeholders(written));
        EXPECT_EQ(edges(translation), edges(written));
      }
    }
  }
  // An entry for a text that the sources no longer mark is dead weight for the translator.
  EXPECT_EQ(used, entries.size()) << "entries for texts no source marks";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CatalogueTest, testing::ValuesIn(knownLanguages()));

}  // namespace
