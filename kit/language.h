#pragma once
// The language the program speaks: the one asked for with --language, or
// else the desktop's (QLocale::system(), which follows LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, as every desktop program does), and English where
// the program has no translation. Nothing of it is stored.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tavik {

// `asked`: --language's value, or ""; `desktop`: the desktop's languages,
// most wanted first ("de-DE", "fr"); `available`: the program's translations
// ("de", "fr"). A language code, or "" for English.
QString ChosenLanguage(const QString& asked, const QStringList& desktop,
                       const QStringList& available);

// The languages the program has been translated into.
QStringList AvailableLanguages();

// The program's texts and Qt's own (standard buttons, edit fields' menus) in
// `language`; "" for English.
void SpeakLanguage(QCoreApplication& app, const QString& language);
// The language SpeakLanguage installed: "" for English.
QString SpokenLanguage();

}  // namespace tavik
