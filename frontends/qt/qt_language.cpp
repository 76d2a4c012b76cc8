// qt_language: Qt's translations for the chosen language.
#include "frontends/qt/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void speakLanguage(const std::string& language, const std::string& localeDir) {
  useLanguage(language, localeDir);
  const QLocale locale(QString::fromStdString(language));
  QLocale::setDefault(locale);
  // One translator of Qt's texts, owned by the application and found by its name; a second
  // language replaces the first.
  const QString name = QStringLiteral("kwadrixQtTexts");
  if (auto* earlier = QCoreApplication::instance()->findChild<QTranslator*>(name)) {
    QCoreApplication::removeTranslator(earlier);
    delete earlier;
  }
  auto* translator = new QTranslator(QCoreApplication::instance());
  translator->setObjectName(name);
  // qtbase holds the dialogs' texts. English is Qt's own language: its file, where there is
  // one, is empty.
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator))
    delete translator;
}
