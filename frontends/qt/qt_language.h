// qt_language: Qt's own texts (dialog buttons, the file dialogs) in the program's language.
#pragma once

#include <string>

#include "i18n/language.h"

// Loads Qt's translations for language (Debian's qt6-translations-l10n) into the running
// application, sets the default locale to it, and chooses the language for our own texts once
// more: QApplication sets the process's locale from the environment when it starts.
void speakLanguage(const std::string& language, const std::string& localeDir = programLocaleDir());
