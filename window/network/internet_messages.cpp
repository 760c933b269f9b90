#include "window/network/internet_messages.h"

#include <QCoreApplication>

namespace tavik {
namespace {

const std::string kInternetTitle = "Internet Game";

Message Box(const QString& text, MessageIcon icon = MessageIcon::Exclamation) {
  return {text.toStdString(), kInternetTitle, icon, MessageButtons::Ok};
}

}  // namespace

QString AskingForCodeText(const QString& server) {
  return QStringLiteral("Asking the server at %1 for a code...").arg(server);
}

QString WaitingForFriendText(const QString& code) {
  return QStringLiteral("Waiting for a friend to join: code %1").arg(code);
}

QString WrongCodeTriedText(const QString& code) {
  return QStringLiteral("Someone tried a wrong code: the code is now %1").arg(code);
}

QString JoiningFriendText() { return QStringLiteral("Joining your friend's game..."); }

QString ConnectedText(net::LineKind line) {
  return line == net::LineKind::Direct ? QStringLiteral("Connected directly")
                                       : QStringLiteral("Connected through the relay");
}

QString PlayingAcrossText(const QString& other, net::LineKind line) {
  return line == net::LineKind::Direct
             ? QStringLiteral("Playing with %1, connected directly").arg(other)
             : QStringLiteral("Playing with %1, connected through the relay").arg(other);
}

Message NotACodeMessage(const QString& typed) {
  return Box(QStringLiteral("\"%1\" is not a code.\nA code is a number, a dash and five digits, "
                            "such as 7-48213: type it as your friend's window shows it.")
                 .arg(typed));
}

Message UnknownCodeMessage(const QString& code) {
  return Box(QStringLiteral("No game waits under code %1.\nThe code may be mistyped, or no longer "
                            "valid: ask your friend for the code their window shows now.")
                 .arg(code));
}

Message WrongFriendCodeMessage(const QString& code) {
  return Box(QStringLiteral("Code %1 does not match your friend's game.\nThe code is used up: "
                            "your friend's window now shows a new one. Join again with that.")
                 .arg(code));
}

Message FriendGoneMessage() {
  return Box(QStringLiteral("Your friend's game did not answer: it may have been closed, or "
                            "have stopped hosting.\nAsk your friend to host again, and join with "
                            "the new code."));
}

Message NoMailboxAnswerMessage(const QString& server, const QString& why) {
  return Box(QStringLiteral("The server at %1 did not answer (%2).\nCheck the connection to the "
                            "internet, or the server named in the settings.")
                 .arg(server, why));
}

Message CodeExpiredMessage(const QString& code, int minutes) {
  return Box(QStringLiteral("Nobody joined with code %1 within %2 minutes, and it is no longer "
                            "valid.\nHost on the Internet again for a new code.")
                 .arg(code)
                 .arg(minutes),
             MessageIcon::Information);
}

Message NoLineMessage(const QString& relay, bool asHost) {
  return Box((asHost ? QStringLiteral("Your friend's game could not reach this one.\n")
                     : QStringLiteral("Your friend's game could not be reached.\n")) +
             QStringLiteral("The relay at %1 could not be reached, and no direct way between the "
                            "two machines worked.")
                 .arg(relay));
}

Message FriendJoinFailedMessage(net::JoinFailure failure, const QString& relay,
                                const QString& hostProgram) {
  switch (failure) {
    case net::JoinFailure::OtherVersion:
      return Box(QStringLiteral("Your friend runs %1, which cannot play with this Tavik Spit "
                                "%2.\nBoth players need the same version.")
                     .arg(hostProgram.isEmpty() ? QStringLiteral("an older Tavik Spit")
                                                : QStringLiteral("Tavik Spit %1").arg(hostProgram),
                          QCoreApplication::applicationVersion()));
    case net::JoinFailure::GameTaken:
      return Box(QStringLiteral("Your friend's game already has two players."));
    case net::JoinFailure::WrongCode:
    case net::JoinFailure::Refused:
    case net::JoinFailure::Dropped:
      return Box(QStringLiteral("Your friend's game closed the connection before the game "
                                "began."));
    case net::JoinFailure::Unreachable:
    case net::JoinFailure::NoLine: break;
  }
  return NoLineMessage(relay, false);
}

}  // namespace tavik
