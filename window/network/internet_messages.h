#pragma once
// What the program tells the player about a game across the internet: the
// host's code while he waits, how the line goes, and why a game did not
// come about, each failure in words of its own.

#include <QString>

#include "engine/message.h"
#include "net/host_dialer.h"

namespace tavik {

// The status bar's first line and the title while the host waits.
QString AskingForCodeText(const QString& server);
QString WaitingForFriendText(const QString& code);
QString WrongCodeTriedText(const QString& code);
// The friend's, until his join is taken.
QString JoiningFriendText();
// Said on the status bar for a moment once the game has a line.
QString ConnectedText(net::LineKind line);
// The title's, while the game is played.
QString PlayingAcrossText(const QString& other, net::LineKind line);

Message NotACodeMessage(const QString& typed);
Message UnknownCodeMessage(const QString& code);
Message WrongFriendCodeMessage(const QString& code);
// The friend's: the host's game was not there to meet his.
Message FriendGoneMessage();
// The host's, once someone tried his code with another secret, is the
// status bar's WrongCodeTriedText: his game goes on waiting.
Message NoMailboxAnswerMessage(const QString& server, const QString& why);
Message CodeExpiredMessage(const QString& code, int minutes);
// Neither the relay nor any direct way joined the two copies.
Message NoLineMessage(const QString& relay, bool asHost);
// The friend's join failed once the copies had met, for `failure`.
Message FriendJoinFailedMessage(net::JoinFailure failure, const QString& relay,
                                const QString& hostProgram);

}  // namespace tavik
