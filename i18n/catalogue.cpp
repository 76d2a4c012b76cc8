// catalogue: the .mo layout is a header of 32-bit words (magic, revision, count, the offsets of
// the two tables of (length, offset) pairs), in the byte order the magic word shows.
#include "i18n/catalogue.h"

#ifdef _WIN32
#include "i18n/utf16.h"
#endif

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Loads a compiled message catalogue into a hash map and answers lookups from it. File bytes pass
// through MoReader's bounds checks into entries_, which holds copies, so the input buffer may go
// once parse returns. A lookup gives a view, either into entries_ or of the caller's own text when
// nothing is found, so it lives no longer than its source. One catalogue is shared by the whole
// process, and replacing it ends the views taken from the old one.
constexpr uint32_t moMagic = 0x950412de;

class MoReader {
 public:
  explicit MoReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool readOrder() {
    // Seven header words of 4 bytes; with this checked, parse's reads at 8, 12 and 16 stay inside
    // the buffer.
    if (bytes_.size() < 28) return false;
    if (word(0, false) == moMagic) return true;
    swapped_ = true;
    return word(0, true) == moMagic;
  }
  uint32_t at(std::size_t offset) const { return word(offset, swapped_); }
  // The string that the (length, offset) pair at `pair` names; nothing when it lies outside.
  std::optional<std::string_view> string(std::size_t pair) const {
    if (pair + 8 > bytes_.size()) return std::nullopt;
    const std::size_t length = at(pair), offset = at(pair + 4);
    // The offset is tested first so that the subtraction cannot wrap: in 100 bytes, offset 90
    // leaves 10, and a length of 20 is refused.
    if (offset > bytes_.size() || length > bytes_.size() - offset) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + offset, length);
  }

 private:
  uint32_t word(std::size_t offset, bool swapped) const {
    if (offset + 4 > bytes_.size()) return 0;
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      // Shifting bytes into place makes the result independent of the machine's own byte order: 00
      // 00 00 1C read swapped gives 28.
      const uint32_t byte = bytes_[offset + (swapped ? 3 - i : i)];
      value |= byte << (8 * i);
    }
    return value;
  }

  std::span<const uint8_t> bytes_;
  bool swapped_ = false;
};

// The form of a plural entry: forms are separated by NULs.
std::string_view form(std::string_view forms, std::size_t index) {
  for (std::size_t i = 0; i < index; ++i) {
    const std::size_t nul = forms.find('\0');
    // With too few forms the last one stands in, so a single form also answers for index 1.
    if (nul == std::string_view::npos) return forms;
    forms.remove_prefix(nul + 1);
  }
  return forms.substr(0, forms.find('\0'));
}

}  // namespace

std::optional<Catalogue> Catalogue::parse(std::span<const uint8_t> bytes) {
  MoReader mo(bytes);
  if (!mo.readOrder()) return std::nullopt;
  const uint32_t count = mo.at(8), originals = mo.at(12), translations = mo.at(16);
  Catalogue catalogue;
  for (uint32_t i = 0; i < count; ++i) {
    const auto msgid = mo.string(originals + std::size_t{8} * i);
    const auto msgstr = mo.string(translations + std::size_t{8} * i);
    // One entry outside the buffer rejects the whole catalogue rather than leaving a partly filled
    // one.
    if (!msgid || !msgstr) return std::nullopt;
    if (msgid->empty() || msgstr->empty()) continue;  // the header, and untranslated entries
    // When a msgid occurs twice, emplace keeps the first translation.
    catalogue.entries_.emplace(*msgid, *msgstr);
  }
  return catalogue;
}

std::optional<Catalogue> Catalogue::read(const std::string& path) {
#ifdef _WIN32
  const std::optional<std::wstring> name = utf16Of(path);  // a folder of any name
  std::FILE* file = name ? _wfopen(name->c_str(), L"rb") : nullptr;
#else
  std::FILE* file = std::fopen(path.c_str(), "rb");
#endif
  if (file == nullptr) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
    bytes.insert(bytes.end(), block, block + got);
  // fread returns 0 both at the end and on an error, so the stream is asked which it was before it
  // is closed.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return parse(bytes);
}

std::string_view Catalogue::translate(std::string_view msgid) const {
  const auto found = entries_.find(std::string(msgid));
  return found == entries_.end() ? msgid : form(found->second, 0);
}

std::string_view Catalogue::translatePlural(std::string_view one, std::string_view many,
                                            unsigned long count) const {
  // Rebuilds the key as the file stores it: "row" and "rows" become "row", NUL, "rows", 8 bytes.
  std::string key(one);
  key.push_back('\0');
  key.append(many);
  const auto found = entries_.find(key);
  if (found == entries_.end()) return count == 1 ? one : many;
  return form(found->second, count == 1 ? 0 : 1);
}

namespace {
std::optional<Catalogue>& active() {
  static std::optional<Catalogue> catalogue;
  return catalogue;
}
}  // namespace

// An empty optional, as a failed read gives, drops the earlier catalogue too, and texts fall back
// to their source.
void useCatalogue(std::optional<Catalogue> catalogue) { active() = std::move(catalogue); }

const Catalogue* activeCatalogue() { return active() ? &*active() : nullptr; }
