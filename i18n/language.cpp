// language: the choice of language and gettext's set-up for it.
#include "i18n/language.h"

#ifdef KWADRIX_OWN_CATALOGUE
#include "i18n/catalogue.h"
#else
#include <libintl.h>
#endif

#ifdef _WIN32
#include <windows.h>

#include "i18n/utf16.h"
#endif

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>

#ifndef KWADRIX_LANGUAGES
#error "the build sets KWADRIX_LANGUAGES from po/LINGUAS"
#endif
#ifndef KWADRIX_LOCALEDIR
#error "the build sets KWADRIX_LOCALEDIR"
#endif

namespace {

constexpr const char* domain = "kwadrix";
constexpr const char* english = "en";

// The language tr() answers in. gettext's own choice is the process's, so this mirror of it is
// too; useLanguage sets both, once at start (and in the tests that switch languages).
std::string chosen;

std::vector<std::string> words(std::string_view text, char separator) {
  std::vector<std::string> result;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) result.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return result;
}

}  // namespace

const std::vector<std::string>& knownLanguages() {
  static const std::vector<std::string> languages = words(KWADRIX_LANGUAGES, ' ');
  return languages;
}

bool isKnownLanguage(std::string_view language) {
  for (const std::string& known : knownLanguages())
    if (known == language) return true;
  return false;
}

std::string languageOfLocale(std::string_view locale) {
  const std::size_t end = locale.find_first_of("_.@");
  std::string language(locale.substr(0, end));
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (language == "c" || language == "posix") return {};
  return language;
}

std::optional<std::string> processEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::vector<std::string> systemLanguages() {
#ifdef _WIN32
  ULONG count = 0, size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
    return {};
  std::wstring names(size, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
  // "nl-NL", NUL, "en-US", NUL, NUL: each as a locale's name, "nl_NL".
  std::vector<std::string> languages;
  for (std::string& name : words(utf8Of(names), '\0')) {
    std::replace(name.begin(), name.end(), '-', '_');
    languages.push_back(name);
  }
  return languages;
#else
  return {};
#endif
}

std::string chooseLanguage(std::optional<std::string_view> option, const Environment& environment,
                           const std::vector<std::string>& known,
                           const std::vector<std::string>& system) {
  const auto has = [&known](std::string_view language) {
    return std::find(known.begin(), known.end(), language) != known.end();
  };
  if (option) return std::string(*option);
  if (const auto own = environment("KWADRIX_LANG"); own && has(*own)) return *own;
  // LANGUAGE is a list in order of preference ("fr:nl"); the others name one locale each.
  std::vector<std::string> locales;
  if (const auto list = environment("LANGUAGE")) locales = words(*list, ':');
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const auto locale = environment(name)) locales.push_back(*locale);
  locales.insert(locales.end(), system.begin(), system.end());
  for (const std::string& locale : locales) {
    const std::string language = languageOfLocale(locale);
    // The C locale speaks the untranslated texts, as every program does there: English.
    if (language.empty() && !locale.empty()) return english;
    // A catalogue for the language of one country ("pt_BR") before one for the language.
    const std::string regional = locale.substr(0, locale.find_first_of(".@"));
    if (has(regional)) return regional;
    if (has(language)) return language;
  }
  return english;
}

std::filesystem::path shareBesideProgram() {
  std::error_code error;
#ifdef _WIN32
  const std::string folder = programFolder();
  const std::filesystem::path ownFolder(std::u8string(folder.begin(), folder.end()));
#else
  const std::filesystem::path ownFolder =
      std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
#endif
  if (error || ownFolder.empty()) return {};
  return ownFolder.parent_path() / "share";
}

std::string programLocaleDir() {
  std::error_code error;
  const std::filesystem::path share = shareBesideProgram();
  if (!share.empty()) {
    const std::filesystem::path beside = share / "locale";
    if (std::filesystem::is_directory(beside, error)) {
      const std::u8string name = beside.generic_u8string();
      return std::string(name.begin(), name.end());
    }
  }
  return KWADRIX_LOCALEDIR;
}

void useLanguage(const std::string& language, const std::string& localeDir) {
  chosen = language;
#ifdef KWADRIX_OWN_CATALOGUE
  useCatalogue(Catalogue::read(localeDir + "/" + language + "/LC_MESSAGES/" + domain + ".mo"));
#else
  // gettext reads the language from LANGUAGE, but not in the plain C locale; C.UTF-8 is the C
  // locale under another name and is always there, so no locale needs to be installed.
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  if (messages == nullptr || std::string_view(messages) == "C" ||
      std::string_view(messages) == "POSIX")
    std::setlocale(LC_MESSAGES, "C.UTF-8");
  // Set once, before the window's threads start: a later setenv would race their getenv.
  if (processEnvironment("LANGUAGE") != language) setenv("LANGUAGE", language.c_str(), 1);
  bindtextdomain(domain, localeDir.c_str());
  bind_textdomain_codeset(domain, "UTF-8");
  textdomain(domain);  // also forgets translations looked up in another language
#endif
}

#ifdef KWADRIX_OWN_CATALOGUE
void useLanguage(const std::string& language, std::span<const uint8_t> catalogue) {
  chosen = language;
  useCatalogue(Catalogue::parse(catalogue));
}
#endif

const std::string& currentLanguage() { return chosen; }
