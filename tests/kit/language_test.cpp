// Which language the program speaks, from what was asked and what the
// desktop says.
#include <gtest/gtest.h>

#include "kit/language.h"

namespace tavik::testing {
namespace {

TEST(LanguageTest, TheAskedOrTheDesktopsFirstTranslatedLanguageElseEnglish) {
  const QStringList available = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
  struct Case {
    const char* asked;
    QStringList desktop;
    const char* chosen;
  };
  const Case cases[] = {
      {"", {QStringLiteral("de-DE")}, "de"},
      {"", {QStringLiteral("fr_CA.UTF-8")}, "fr"},
      {"", {QStringLiteral("nl-NL"), QStringLiteral("es-ES")}, "es"},  // the first translated
      {"", {QStringLiteral("en-GB"), QStringLiteral("de-DE")}, ""},    // English is wanted first
      {"", {QStringLiteral("C")}, ""},
      {"", {}, ""},
      {"", {QStringLiteral("pt-BR")}, ""},      // not translated
      {"es", {QStringLiteral("de-DE")}, "es"},  // the option wins
      {"FR", {QStringLiteral("de-DE")}, "fr"},
      {"en", {QStringLiteral("de-DE")}, ""},
      {"xx", {QStringLiteral("de-DE")}, ""},  // asked, but missing: English
      {"de_AT@euro", {}, "de"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.asked) + " / " + c.desktop.join(',').toStdString());
    EXPECT_EQ(ChosenLanguage(QString::fromLatin1(c.asked), c.desktop, available),
              QString::fromLatin1(c.chosen));
  }
}

}  // namespace
}  // namespace tavik::testing
