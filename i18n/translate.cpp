// translate: gettext lookups and the named places of composed texts.
#include "i18n/translate.h"

#include "i18n/language.h"

#ifdef KWADRIX_OWN_CATALOGUE
#include "i18n/catalogue.h"

// Looks texts up in the chosen language and puts values into their named places. The lookups exist
// in two builds, one over the program's own catalogue and one over gettext, and both give the
// source text until a language is set. Filling is a separate step that knows nothing of languages.
std::string_view tr(const char* msgid) {
  const Catalogue* catalogue = activeCatalogue();
  if (catalogue == nullptr || *msgid == '\0') return msgid;
  return catalogue->translate(msgid);
}

std::string_view trn(const char* one, const char* many, unsigned long count) {
  const Catalogue* catalogue = activeCatalogue();
  if (catalogue == nullptr) return count == 1 ? one : many;
  return catalogue->translatePlural(one, many, count);
}
#else
#include <libintl.h>

std::string_view tr(const char* msgid) {
  // In gettext the empty msgid is the key of the catalogue's header, which would otherwise be
  // shown as text.
  if (currentLanguage().empty() || *msgid == '\0') return msgid;
  return dgettext("kwadrix", msgid);
}

std::string_view trn(const char* one, const char* many, unsigned long count) {
  if (currentLanguage().empty()) return count == 1 ? one : many;
  return dngettext("kwadrix", one, many, count);
}
#endif

std::string fill(std::string_view text, std::initializer_list<Placeholder> values) {
  std::string result;
  result.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) break;
    result.append(text.substr(at, open - at));
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const Placeholder* value = nullptr;
    // The search runs to the end, so of two values with one name the last wins.
    for (const Placeholder& candidate : values)
      if (candidate.name == name) value = &candidate;
    result.append(value ? std::string_view(value->value) : text.substr(open, close + 1 - open));
    // Continues after the place in the source text, so braces inside an inserted value are not
    // filled in turn.
    at = close + 1;
  }
  result.append(text.substr(at));
  return result;
}
