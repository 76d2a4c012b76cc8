// The catalogue reader of the builds without gettext: every entry of every language's .po file
// comes back from the compiled catalogue as gettext gives it, and bytes that are no catalogue
// are refused whole.
#include "i18n/catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "i18n/language.h"
#include "tests/catalogues/po_file.h"

namespace {

// Follows gettext's folder layout: locale folder, language, LC_MESSAGES, then the text domain's
// .mo file.
std::string moPath(const std::string& language) {
  return std::string(KWADRIX_LOCALEDIR) + "/" + language + "/LC_MESSAGES/kwadrix.mo";
}

// A file that cannot be opened gives an empty vector rather than an error, so callers must check
// the size.
std::vector<uint8_t> fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

TEST(Catalogue, GivesEveryTranslationOfThePoFile) {
  for (const std::string& language : knownLanguages()) {
    SCOPED_TRACE(language);
    const std::optional<Catalogue> catalogue = Catalogue::read(moPath(language));
    ASSERT_TRUE(catalogue);
    const auto entries = readPoFile(std::string(KWADRIX_PO_DIR) + "/" + language + ".po");
    ASSERT_FALSE(entries.empty());
    for (const auto& [msgid, entry] : entries) {
      // Fuzzy and untranslated entries are skipped, because msgfmt leaves them out of the compiled
      // catalogue by default.
      if (entry.fuzzy || entry.translations.empty() || entry.translations[0].empty()) continue;
      if (entry.plural.empty()) {
        EXPECT_EQ(catalogue->translate(msgid), entry.translations[0]) << msgid;
      } else {
        // The checks below index two forms: the first for a count of 1, the second for 0 and 7. A
        // language with another number of forms stops the test here.
        ASSERT_EQ(entry.translations.size(), 2u) << msgid;
        EXPECT_EQ(catalogue->translatePlural(msgid, entry.plural, 1), entry.translations[0]);
        EXPECT_EQ(catalogue->translatePlural(msgid, entry.plural, 0), entry.translations[1]);
        EXPECT_EQ(catalogue->translatePlural(msgid, entry.plural, 7), entry.translations[1]);
      }
    }
    // A text the catalogue lacks comes back as it was passed in; for a plural, the count picks
    // between the two texts, so 2 gives the second.
    EXPECT_EQ(catalogue->translate("no such text"), "no such text");
    EXPECT_EQ(catalogue->translatePlural("{n} thing", "{n} things", 2), "{n} things");
  }
}

TEST(Catalogue, RefusesBytesThatAreNoCatalogue) {
  const std::vector<uint8_t> good = fileBytes(moPath("en"));
  // A .mo header is seven 32-bit words, 28 bytes; the edits below read and write past its start,
  // so a missing or short file must stop here.
  ASSERT_GT(good.size(), 28u);
  // The untouched bytes must parse first, or the refusals below would prove nothing about the
  // damage.
  ASSERT_TRUE(Catalogue::parse(good));

  std::vector<uint8_t> wrongMagic = good;
  wrongMagic[0] ^= 0xFF;
  std::vector<uint8_t> cut(good.begin(), good.begin() + good.size() / 2);
  std::vector<uint8_t> entryOutside = good;
  // The first original's offset (the table's second word) pointed past the end.
  const uint32_t table = good[12] | good[13] << 8 | good[14] << 16 | uint32_t(good[15]) << 24;
  // Each table entry is a length word followed by an offset word, so + 4 steps over the length and
  // the offset becomes 0xFFFFFFFF.
  for (int i = 0; i < 4; ++i) entryOutside[table + 4 + i] = 0xFF;
  std::vector<uint8_t> empty;
  for (const std::vector<uint8_t>* bytes : {&wrongMagic, &cut, &entryOutside, &empty})
    EXPECT_FALSE(Catalogue::parse(*bytes));
  EXPECT_FALSE(Catalogue::read(moPath("xx")));
}
