// The game's own messages, worded in English by the game, in the language the
// program speaks.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "kit/engine_messages.h"

namespace tavik::testing {
namespace {

Message Box(const std::string& text, const std::string& title) {
  return {text, title, MessageIcon::Exclamation, MessageButtons::Ok};
}

TEST(EngineMessagesTest, TheGamesMessagesAreSaidInTheProgramsLanguage) {
  const Message won = Box("Player 2 (Top) is the winner after 7 rounds!", "Congratulations");
  const Message drawn = Box("It's a draw.", "Losers");
  const Message other = Box("Player 3 (Top) is the winner after 7 rounds!", "Something else");

  // English stays as the game words it, "rounds" after one round too.
  EXPECT_EQ(InProgramLanguage(won).text, won.text);
  EXPECT_EQ(InProgramLanguage(Box("Player 1 (Bottom) is the winner after 1 rounds!", "")).text,
            "Player 1 (Bottom) is the winner after 1 rounds!");

  QTranslator german;
  ASSERT_TRUE(german.load(QStringLiteral(":/tavik/i18n/tavik-spit_de.qm")));
  QCoreApplication::installTranslator(&german);
  EXPECT_EQ(InProgramLanguage(won).text, "Spieler 2 (oben) gewinnt nach 7 Runden!");
  EXPECT_EQ(InProgramLanguage(won).title, "Glückwunsch");
  EXPECT_EQ(InProgramLanguage(Box("Player 1 (Bottom) is the winner after 1 rounds!", "")).text,
            "Spieler 1 (unten) gewinnt nach 1 Runde!");
  EXPECT_EQ(InProgramLanguage(drawn).text, "Unentschieden.");
  EXPECT_EQ(InProgramLanguage(drawn).title, "Verlierer");
  // A message the game does not word is left as it is.
  EXPECT_EQ(InProgramLanguage(other).text, other.text);
  EXPECT_EQ(InProgramLanguage(other).title, other.title);
  QCoreApplication::removeTranslator(&german);
}

}  // namespace
}  // namespace tavik::testing
