#include "window/network/internet_messages.h"

#include <QCoreApplication>

namespace tavik {
namespace {

std::string InternetTitle() {
  //: Title of the message boxes about a game across the internet
  return QCoreApplication::translate("InternetMessages", "Internet Game").toStdString();
}

Message Box(const QString& text, MessageIcon icon = MessageIcon::Exclamation) {
  return {text.toStdString(), InternetTitle(), icon, MessageButtons::Ok};
}

}  // namespace

QString AskingForCodeText(const QString& server) {
  //: Status bar and title while the host waits for the code to tell his friend: %1 the server's
  //: name
  return QCoreApplication::translate("InternetMessages", "Asking the server at %1 for a code...")
      .arg(server);
}

QString WaitingForFriendText(const QString& code) {
  //: Status bar and title while the host waits: %1 the code his friend types to join, such as
  //: 7-48213
  return QCoreApplication::translate("InternetMessages", "Waiting for a friend to join: code %1")
      .arg(code);
}

QString WrongCodeTriedText(const QString& code) {
  //: Status bar and title while the host waits: %1 the new code his friend types to join
  return QCoreApplication::translate("InternetMessages",
                                     "Someone tried a wrong code: the code is now %1")
      .arg(code);
}

QString JoiningFriendText() {
  //: Status bar of the friend who joins by a code, until the host's game takes him
  return QCoreApplication::translate("InternetMessages", "Joining your friend's game...");
}

QString ConnectedText(net::LineKind line) {
  //: Status bar for a moment once a game across the internet has its line: the two machines
  //: reach each other without a server between them
  if (line == net::LineKind::Direct)
    return QCoreApplication::translate("InternetMessages", "Connected directly");
  //: Status bar for a moment once a game across the internet has its line: the relay server
  //: passes on what the two machines send each other
  return QCoreApplication::translate("InternetMessages", "Connected through the relay");
}

QString PlayingAcrossText(const QString& other, net::LineKind line) {
  //: In the window's title: %1 the other player's name; the two machines reach each other without
  //: a server between them
  if (line == net::LineKind::Direct)
    return QCoreApplication::translate("InternetMessages", "Playing with %1, connected directly")
        .arg(other);
  //: In the window's title: %1 the other player's name; the relay server passes on what the two
  //: machines send each other
  return QCoreApplication::translate("InternetMessages",
                                     "Playing with %1, connected through the relay")
      .arg(other);
}

Message NotACodeMessage(const QString& typed) {
  //: %1: what the player typed as his friend's code
  return Box(QCoreApplication::translate("InternetMessages",
                                         "\"%1\" is not a code.\n"
                                         "A code is a number, a dash and five digits, such as "
                                         "7-48213: type it as your friend's window shows it.")
                 .arg(typed));
}

Message UnknownCodeMessage(const QString& code) {
  //: %1: the code the player typed
  return Box(QCoreApplication::translate("InternetMessages",
                                         "No game waits under code %1.\n"
                                         "The code may be mistyped, or no longer valid: ask your "
                                         "friend for the code their window shows now.")
                 .arg(code));
}

Message WrongFriendCodeMessage(const QString& code) {
  //: %1: the code the player typed
  return Box(QCoreApplication::translate("InternetMessages",
                                         "Code %1 does not match your friend's game.\n"
                                         "The code is used up: your friend's window now shows a "
                                         "new one. Join again with that.")
                 .arg(code));
}

Message FriendGoneMessage() {
  return Box(QCoreApplication::translate("InternetMessages",
                                         "Your friend's game did not answer: it may have been "
                                         "closed, or have stopped hosting.\n"
                                         "Ask your friend to host again, and join with the new "
                                         "code."));
}

Message NoMailboxAnswerMessage(const QString& server, const QString& why) {
  //: %1: the server's name; %2: why, such as "no answer" or the system's reason
  return Box(QCoreApplication::translate("InternetMessages",
                                         "The server at %1 did not answer (%2).\n"
                                         "Check the connection to the internet, or the server "
                                         "named in the settings.")
                 .arg(server, why));
}

Message CodeExpiredMessage(const QString& code, int minutes) {
  //: %1: the host's code. Host on the Internet is the Network menu's item
  return Box(QCoreApplication::translate("InternetMessages",
                                         "Nobody joined with code %1 within %n minute(s), and it "
                                         "is no longer valid.\n"
                                         "Host on the Internet again for a new code.",
                                         "", minutes)
                 .arg(code),
             MessageIcon::Information);
}

Message NoLineMessage(const QString& relay, bool asHost) {
  //: %1: the relay server's address; the relay passes on what the two machines send each other
  if (asHost)
    return Box(QCoreApplication::translate("InternetMessages",
                                           "Your friend's game could not reach this one.\n"
                                           "The relay at %1 could not be reached, and no direct "
                                           "way between the two machines worked.")
                   .arg(relay));
  //: %1: the relay server's address; the relay passes on what the two machines send each other
  return Box(QCoreApplication::translate("InternetMessages",
                                         "Your friend's game could not be reached.\n"
                                         "The relay at %1 could not be reached, and no direct way "
                                         "between the two machines worked.")
                 .arg(relay));
}

Message FriendJoinFailedMessage(net::JoinFailure failure, const QString& relay,
                                const QString& hostProgram) {
  switch (failure) {
    case net::JoinFailure::OtherVersion:
      //: %1: this program's version
      if (hostProgram.isEmpty())
        return Box(QCoreApplication::translate("InternetMessages",
                                               "Your friend runs an older Tavik Spit, which "
                                               "cannot play with this Tavik Spit %1.\n"
                                               "Both players need the same version.")
                       .arg(QCoreApplication::applicationVersion()));
      //: %1: the friend's version; %2: this program's
      return Box(QCoreApplication::translate("InternetMessages",
                                             "Your friend runs Tavik Spit %1, which cannot play "
                                             "with this Tavik Spit %2.\n"
                                             "Both players need the same version.")
                     .arg(hostProgram, QCoreApplication::applicationVersion()));
    case net::JoinFailure::GameTaken:
      return Box(QCoreApplication::translate("InternetMessages",
                                             "Your friend's game already has two players."));
    case net::JoinFailure::WrongCode:
    case net::JoinFailure::Refused:
    case net::JoinFailure::Dropped:
      return Box(QCoreApplication::translate("InternetMessages",
                                             "Your friend's game closed the connection before "
                                             "the game began."));
    case net::JoinFailure::Unreachable:
    case net::JoinFailure::NoLine: break;
  }
  return NoLineMessage(relay, false);
}

}  // namespace tavik
