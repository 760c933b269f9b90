#include "window/network/network_messages.h"

#include <QCoreApplication>

#include "kit/commands.h"

namespace tavik {
namespace {

std::string NetworkTitle() {
  //: Title of the message boxes about a game across the network
  return QCoreApplication::translate("NetworkMessages", "Network Game").toStdString();
}

Message Box(const QString& text, MessageIcon icon = MessageIcon::Exclamation) {
  return {text.toStdString(), NetworkTitle(), icon, MessageButtons::Ok};
}

// What the side that closed found wrong in what the other side sent: the
// object of "sent it %2" and "sent %2" in NetworkGameEndedMessage.
QString FaultOf(net::ByeReason reason) {
  switch (reason) {
    case net::ByeReason::Malformed:
      //: What one program sent the other, closing their network game: "... sent it %2."
      return QCoreApplication::translate("NetworkMessages", "a message that could not be read");
    case net::ByeReason::OutOfTurn:
      //: What one program sent the other, closing their network game: "... sent it %2."
      return QCoreApplication::translate("NetworkMessages",
                                         "a message at a moment it has no place");
    case net::ByeReason::OtherSeat:
      //: What one program sent the other, closing their network game: "... sent it %2."
      return QCoreApplication::translate("NetworkMessages", "a move for the other player");
    case net::ByeReason::Oversized:
      //: What one program sent the other, closing their network game: "... sent it %2."
      return QCoreApplication::translate("NetworkMessages", "a message that was too long");
    case net::ByeReason::Unauthentic:
      //: What one program sent the other, closing their network game: "... sent it %2."
      return QCoreApplication::translate(
          "NetworkMessages", "a message that was altered, repeated or out of order on the way");
    case net::ByeReason::Left: break;
  }
  return {};
}

}  // namespace

Message JoinFailedMessage(net::JoinFailure failure, const QString& address, quint16 port,
                          const QString& hostProgram) {
  const QString portText = QString::number(port);
  switch (failure) {
    case net::JoinFailure::WrongCode:
      //: %1, %2: the address and port asked for; the code is the four digits of the host's
      //: window
      return Box(QCoreApplication::translate("NetworkMessages",
                                             "The host at %1, port %2 did not take that code.\n"
                                             "Type the four digits the host's window shows, and "
                                             "join again.")
                     .arg(address, portText));
    case net::JoinFailure::OtherVersion:
      // A host too old to read this Hello closes without saying its version.
      //: %1, %2: the address and port asked for; %3: this program's version
      if (hostProgram.isEmpty())
        return Box(QCoreApplication::translate("NetworkMessages",
                                               "The host at %1, port %2 runs an older Tavik Spit, "
                                               "which cannot play with this Tavik Spit %3.\n"
                                               "Both players need the same version.")
                       .arg(address, portText, QCoreApplication::applicationVersion()));
      //: %1, %2: the address and port asked for; %3: the host's version; %4: this program's
      return Box(QCoreApplication::translate("NetworkMessages",
                                             "The host at %1, port %2 runs Tavik Spit %3, which "
                                             "cannot play with this Tavik Spit %4.\n"
                                             "Both players need the same version.")
                     .arg(address, portText, hostProgram, QCoreApplication::applicationVersion()));
    case net::JoinFailure::GameTaken:
      //: %1, %2: the address and port asked for
      return Box(QCoreApplication::translate("NetworkMessages",
                                             "The game at %1, port %2 already has two players.")
                     .arg(address, portText));
    case net::JoinFailure::Refused:
      //: %1, %2: the address and port asked for
      return Box(QCoreApplication::translate("NetworkMessages",
                                             "No game is hosted at %1, port %2: the machine "
                                             "refused the connection.\n"
                                             "Check the address and the port.")
                     .arg(address, portText));
    case net::JoinFailure::Unreachable:
    case net::JoinFailure::NoLine:
      //: %1, %2: the address and port asked for
      return Box(QCoreApplication::translate("NetworkMessages",
                                             "%1, port %2 cannot be reached.\n"
                                             "Check the address, and that both machines are on "
                                             "the same network.")
                     .arg(address, portText));
    case net::JoinFailure::Dropped:
      //: %1, %2: the address and port asked for
      return Box(QCoreApplication::translate("NetworkMessages",
                                             "The host at %1, port %2 closed the connection "
                                             "before the game began.")
                     .arg(address, portText));
  }
  return Box(QString());
}

std::optional<Message> NetworkGameEndedMessage(net::ByeReason reason, bool theirs,
                                               const QString& other, bool asHost) {
  if (reason == net::ByeReason::Left) {
    if (!theirs) return std::nullopt;
    //: %1: the guest's name
    if (asHost)
      return Box(
          QCoreApplication::translate("NetworkMessages", "%1 left the network game.").arg(other),
          MessageIcon::Information);
    //: %1: the host's name
    return Box(
        QCoreApplication::translate("NetworkMessages", "%1 ended the network game.").arg(other),
        MessageIcon::Information);
  }
  //: %1: the other player's name; %2: what was wrong, such as "a message that could not be
  //: read"
  if (theirs)
    return Box(QCoreApplication::translate("NetworkMessages",
                                           "%1's program closed the network game: this program "
                                           "sent it %2.")
                   .arg(other, FaultOf(reason)));
  //: %1: the other player's name; %2: what was wrong, such as "a message that could not be read"
  return Box(QCoreApplication::translate("NetworkMessages",
                                         "The network game with %1 was closed: %1's program "
                                         "sent %2.")
                 .arg(other, FaultOf(reason)));
}

Message CannotHostMessage(quint16 port, const QString& reason) {
  //: %1: the port asked for; %2: the system's reason
  return Box(
      QCoreApplication::translate("NetworkMessages", "A game cannot be hosted on port %1: %2")
          .arg(QString::number(port), reason));
}

Message NotAnAddressMessage(const QString& typed) {
  //: %1: what the player typed as the host's address
  return Box(QCoreApplication::translate("NetworkMessages",
                                         "\"%1\" is not an address.\n"
                                         "Type the host's address as its window shows it, such "
                                         "as 192.168.1.20.")
                 .arg(typed));
}

QString WaitingForPlayerText(const QString& address, quint16 port, const QString& code) {
  // An IPv6 address is bracketed, so that its colons stay apart from the port's.
  const QString host =
      address.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(address) : address;
  //: Status bar while the host waits: %1:%2 the address and port to join, %3 the four digits the
  //: player types to be let in
  return QCoreApplication::translate("NetworkMessages",
                                     "Waiting for a player to join (%1:%2, code %3)")
      .arg(host, QString::number(port), code);
}

QString WaitingForHostText(const QString& host) {
  //: Status bar of the guest between games: %1 the host's name, %2 the New Game key
  return QCoreApplication::translate("NetworkMessages",
                                     "Playing with %1 across the network: %1 starts each game (%2)")
      .arg(host, ShortcutText(Command::NewGame));
}

QString CodeChangedText(int tries, const QString& code) {
  //: Status bar while the host waits: the four digits a player types to be let in changed
  return QCoreApplication::translate("NetworkMessages",
                                     "Someone tried a wrong code %n time(s): the code is now %1",
                                     "", tries)
      .arg(code);
}

QString LinkLostText(const QString& other, qint64 seconds) {
  //: Status bar and title while the other machine is silent: %1 the other player's name, %2
  //: the seconds since that machine was last heard
  return QCoreApplication::translate("NetworkMessages",
                                     "Connection to %1 lost: waiting for %1 to come back (%2 s)")
      .arg(other, QString::number(seconds));
}

QString AcceptingPausedText() {
  //: Status bar of the host for a moment, when the machine ran short of open connections
  return QCoreApplication::translate("NetworkMessages",
                                     "Too many connections at once: new ones wait a moment");
}

}  // namespace tavik
