#include "kit/language.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavik {
namespace {

const QString kTranslations = QStringLiteral(":/tavik/i18n");
QString spoken;  // the language installed, "" for English
const QString kPrefix = QStringLiteral("tavik-spit_");

// "de-DE", "de_DE.UTF-8", "de": "de". English is the program's own.
QString LanguageOf(QString name) {
  name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  return name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

}  // namespace

QString ChosenLanguage(const QString& asked, const QStringList& desktop,
                       const QStringList& available) {
  const QStringList wanted = asked.isEmpty() ? desktop : QStringList{asked};
  for (const QString& name : wanted) {
    const QString language = LanguageOf(name);
    if (language == QStringLiteral("en") || language == QStringLiteral("c")) return {};
    if (available.contains(language)) return language;
  }
  return {};
}

QStringList AvailableLanguages() {
  QStringList languages;
  for (const QString& file : QDir(kTranslations).entryList({kPrefix + QStringLiteral("*.qm")}))
    languages << file.mid(kPrefix.size()).section(QLatin1Char('.'), 0, 0);
  return languages;
}

void SpeakLanguage(QCoreApplication& app, const QString& language) {
  // English too has a file: the forms of its plurals ("1 card", "2 cards").
  auto* own = new QTranslator(&app);
  if (own->load(kPrefix + (language.isEmpty() ? QStringLiteral("en") : language), kTranslations))
    app.installTranslator(own);
  if (language.isEmpty()) return;
  auto* qt = new QTranslator(&app);
  if (qt->load(QStringLiteral("qtbase_") + language,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(qt);
  // Numbers and dates keep the desktop's own forms: a saved game's date is
  // stored as it is shown.
  spoken = language;
}

QString SpokenLanguage() { return spoken; }

}  // namespace tavik
