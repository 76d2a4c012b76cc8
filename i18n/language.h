// language: which language the program speaks, chosen once at start, the same way for the window
// and the command line: --lang if given, else KWADRIX_LANG, else the first language of the
// user's locale settings (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that Kwadrix has, else English.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The languages Kwadrix has, as po/LINGUAS lists them ("en", "nl", ...).
const std::vector<std::string>& knownLanguages();
bool isKnownLanguage(std::string_view language);

// The language of one locale setting ("nl_BE.UTF-8@euro" -> "nl"), or empty for "C", "POSIX"
// and a setting without a language.
std::string languageOfLocale(std::string_view locale);

using Environment = std::function<std::optional<std::string>(const char* name)>;
// The process's own environment.
std::optional<std::string> processEnvironment(const char* name);

// The user's display languages in order of preference as locales' names ("nl_NL"): Windows'
// setting. Empty elsewhere, where the locale's settings say it.
std::vector<std::string> systemLanguages();

// The language to speak, among known. option is the value of --lang (checked by the caller,
// see isKnownLanguage); a KWADRIX_LANG that Kwadrix does not have falls through to the locale's
// settings, and those to the system's display languages. A locale of a country ("pt_BR.UTF-8")
// takes that country's catalogue if there is one, else the language's.
std::string chooseLanguage(std::optional<std::string_view> option,
                           const Environment& environment = processEnvironment,
                           const std::vector<std::string>& known = knownLanguages(),
                           const std::vector<std::string>& system = systemLanguages());

// Where the catalogues are: beside the program as an install lays them out (a build that is
// not installed has its own there), else where the build says they are installed.
std::string programLocaleDir();
// The share folder beside the program's own folder, where an install keeps the catalogues and
// the help pages (<prefix>/share beside <prefix>/games); empty when the system does not say
// where the program is.
std::filesystem::path shareBesideProgram();

// From now on tr() answers in language, from the catalogues under localeDir
// (localeDir/LANG/LC_MESSAGES/kwadrix.mo). Also sets LANGUAGE for gettext, so programs that
// this one starts (a browser for the help) hear the same language.
void useLanguage(const std::string& language, const std::string& localeDir = programLocaleDir());
#ifdef KWADRIX_OWN_CATALOGUE
// The same for a program that carries its catalogues within it: the catalogue's bytes (a .mo
// file's). Bytes that are not a catalogue leave the texts as the sources have them.
void useLanguage(const std::string& language, std::span<const uint8_t> catalogue);
#endif
// The language that tr() answers in; empty before useLanguage.
const std::string& currentLanguage();
