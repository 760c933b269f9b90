#include "window/network/network_messages.h"

#include <QCoreApplication>

#include "kit/commands.h"

namespace tavik {
namespace {

const std::string kNetworkTitle = "Network Game";

Message Box(const QString& text, MessageIcon icon = MessageIcon::Exclamation) {
  return {text.toStdString(), kNetworkTitle, icon, MessageButtons::Ok};
}

// What the side that closed found wrong in what the other side sent.
QString FaultOf(net::ByeReason reason) {
  switch (reason) {
    case net::ByeReason::Malformed: return QStringLiteral("a message that could not be read");
    case net::ByeReason::OutOfTurn: return QStringLiteral("a message at a moment it has no place");
    case net::ByeReason::OtherSeat: return QStringLiteral("a move for the other player");
    case net::ByeReason::Oversized: return QStringLiteral("a message that was too long");
    case net::ByeReason::Unauthentic:
      return QStringLiteral("a message that was altered, repeated or out of order on the way");
    case net::ByeReason::Left: break;
  }
  return {};
}

}  // namespace

Message JoinFailedMessage(net::JoinFailure failure, const QString& address, quint16 port,
                          const QString& hostProgram) {
  const QString where = QStringLiteral("%1, port %2").arg(address).arg(port);
  switch (failure) {
    case net::JoinFailure::WrongCode:
      return Box(QStringLiteral("The host at %1 did not take that code.\nType the four digits "
                                "the host's window shows, and join again.")
                     .arg(where));
    case net::JoinFailure::OtherVersion:
      // A host too old to read this Hello closes without saying its version.
      return Box(QStringLiteral("The host at %1 runs %2, which cannot play with this Tavik "
                                "Spit %3.\nBoth players need the same version.")
                     .arg(where,
                          hostProgram.isEmpty() ? QStringLiteral("an older Tavik Spit")
                                                : QStringLiteral("Tavik Spit %1").arg(hostProgram),
                          QCoreApplication::applicationVersion()));
    case net::JoinFailure::GameTaken:
      return Box(QStringLiteral("The game at %1 already has two players.").arg(where));
    case net::JoinFailure::Refused:
      return Box(QStringLiteral("No game is hosted at %1: the machine refused the "
                                "connection.\nCheck the address and the port.")
                     .arg(where));
    case net::JoinFailure::Unreachable:
    case net::JoinFailure::NoLine:
      return Box(QStringLiteral("%1 cannot be reached.\nCheck the address, and that both "
                                "machines are on the same network.")
                     .arg(where));
    case net::JoinFailure::Dropped:
      return Box(
          QStringLiteral("The host at %1 closed the connection before the game began.").arg(where));
  }
  return Box(QString());
}

std::optional<Message> NetworkGameEndedMessage(net::ByeReason reason, bool theirs,
                                               const QString& other, bool asHost) {
  if (reason == net::ByeReason::Left) {
    if (!theirs) return std::nullopt;
    return Box(asHost ? QStringLiteral("%1 left the network game.").arg(other)
                      : QStringLiteral("%1 ended the network game.").arg(other),
               MessageIcon::Information);
  }
  return Box(theirs ? QStringLiteral("%1's program closed the network game: this program "
                                     "sent it %2.")
                          .arg(other, FaultOf(reason))
                    : QStringLiteral("The network game with %1 was closed: %1's program sent "
                                     "%2.")
                          .arg(other, FaultOf(reason)));
}

Message GuestLeftQuestion(const QString& guest) {
  return {QStringLiteral("%1 is no longer in the game, which is paused.\nPlay on against the "
                         "computer? No leaves it paused: New Game starts another.")
              .arg(guest)
              .toStdString(),
          kNetworkTitle, MessageIcon::Question, MessageButtons::YesNo};
}

Message CannotHostMessage(quint16 port, const QString& reason) {
  return Box(QStringLiteral("A game cannot be hosted on port %1: %2").arg(port).arg(reason));
}

Message NotAnAddressMessage(const QString& typed) {
  return Box(QStringLiteral("\"%1\" is not an address.\nType the host's address as its window "
                            "shows it, such as 192.168.1.20.")
                 .arg(typed));
}

QString WaitingForPlayerText(const QString& address, quint16 port, const QString& code) {
  // An IPv6 address is bracketed, so that its colons stay apart from the port's.
  const QString host =
      address.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(address) : address;
  return QStringLiteral("Waiting for a player to join (%1:%2, code %3)")
      .arg(host)
      .arg(port)
      .arg(code);
}

QString WaitingForHostText(const QString& host) {
  return QStringLiteral("Playing with %1 across the network: %1 starts each game (%2)")
      .arg(host, ShortcutText(Command::NewGame));
}

QString CodeChangedText(int tries, const QString& code) {
  return QStringLiteral("Someone tried a wrong code %1 times: the code is now %2")
      .arg(tries)
      .arg(code);
}

QString LinkLostText(const QString& other, qint64 seconds) {
  return QStringLiteral("Connection to %1 lost: waiting for him to come back (%2 s)")
      .arg(other)
      .arg(seconds);
}

QString AcceptingPausedText() {
  return QStringLiteral("Too many connections at once: new ones wait a moment");
}

}  // namespace tavik
