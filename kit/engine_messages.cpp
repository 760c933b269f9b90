#include "kit/engine_messages.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tavik {
namespace {

QString Translated(const char* text) { return QCoreApplication::translate("EngineMessages", text); }

// The texts the game words whole, and its titles.
const char* const kWhole[] = {
    //: The message box when a game ends with neither player left with cards
    QT_TRANSLATE_NOOP("EngineMessages", "It's a draw."),
    //: The title of that message box: both players lost
    QT_TRANSLATE_NOOP("EngineMessages", "Losers"),
    //: The title of the message box that names the game's winner
    QT_TRANSLATE_NOOP("EngineMessages", "Congratulations"),
    //: A question when a saved game is loaded whose players are controlled otherwise (mouse,
    //: keyboard, computer) than the current settings say; the three buttons are Yes, No, Cancel
    QT_TRANSLATE_NOOP("EngineMessages",
                      "The game you are about to load has different computer player settings.\n"
                      "Do you want to change them to comply with the save game?\n"
                      "\n"
                      "Click 'Yes' to change settings and load game.\n"
                      "Click 'No' to load the game and keep current control settings.\n"
                      "Click 'Cancel' to return to load game screen."),
    //: The title of that question
    QT_TRANSLATE_NOOP("EngineMessages", "Change control settings?"),
};

std::string InLanguage(const std::string& english) {
  const QString text = QString::fromStdString(english);
  for (const char* whole : kWhole)
    if (text == QLatin1String(whole)) return Translated(whole).toStdString();
  static const QRegularExpression winner(
      QStringLiteral("^Player ([12]) [(](Bottom|Top)[)] is the winner after ([0-9]+) rounds!$"));
  const QRegularExpressionMatch won = winner.match(text);
  if (won.hasMatch()) {
    //: Where a player sits at the table: Player 1 at the bottom
    const QString bottom = Translated(QT_TRANSLATE_NOOP("EngineMessages", "Bottom"));
    //: Where a player sits at the table: Player 2 at the top
    const QString top = Translated(QT_TRANSLATE_NOOP("EngineMessages", "Top"));
    const int rounds = won.captured(3).toInt();
    //: The message box at the end of a game: %1 the player's number, %2 his side (Bottom or
    //: Top). English says "rounds" whatever the count
    return QCoreApplication::translate("EngineMessages",
                                       "Player %1 (%2) is the winner after %n rounds!", "", rounds)
        .arg(won.captured(1), won.captured(2) == QStringLiteral("Bottom") ? bottom : top)
        .toStdString();
  }
  return english;
}

}  // namespace

Message InProgramLanguage(const Message& message) {
  Message shown = message;
  shown.text = InLanguage(message.text);
  shown.title = InLanguage(message.title);
  return shown;
}

}  // namespace tavik
