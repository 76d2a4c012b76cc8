// qt_language: Qt's translations for the chosen language.
#include "ui/qt/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void speakLanguage(const std::string& language, const std::string& localeDir) {
  useLanguage(language, localeDir);
  const QLocale locale(QString::fromStdString(language));
  QLocale::setDefault(locale);
  // One translator for the life of the program; a second language replaces the first.
  static QTranslator* qtTexts = nullptr;
  if (qtTexts != nullptr) {
    QCoreApplication::removeTranslator(qtTexts);
    delete qtTexts;
    qtTexts = nullptr;
  }
  auto* translator = new QTranslator;
  // qtbase holds the dialogs' texts. English is Qt's own language: its file, where there is
  // one, is empty.
  if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator)) {
    qtTexts = translator;
    return;
  }
  delete translator;
}
