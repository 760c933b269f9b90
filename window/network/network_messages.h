#pragma once
// What the program tells the player about a network game: why a join did
// not happen, why a network game ended, and the question the host is asked
// when his guest is gone.

#include <QString>

#include "engine/message.h"
#include "net/net_guest.h"
#include "net/protocol.h"

namespace tavik {

// `address` and `port` are those the player asked for; `hostProgram` the
// host's version when it told it.
Message JoinFailedMessage(net::JoinFailure failure, const QString& address, quint16 port,
                          const QString& hostProgram);

// The network game with `other` (the other player's name) is over: he left
// (`theirs`), or this side closed the connection for `reason`. Nothing to say
// when this player left the game.
std::optional<Message> NetworkGameEndedMessage(net::ByeReason reason, bool theirs,
                                               const QString& other, bool asHost);

Message CannotHostMessage(quint16 port, const QString& reason);
Message NotAnAddressMessage(const QString& typed);

// The status bar's first line while the host waits.
QString WaitingForPlayerText(const QString& address, quint16 port, const QString& code);
// The guest's, between the host's games.
QString WaitingForHostText(const QString& host);
// The host's for a moment, when the machine ran short of open files.
QString AcceptingPausedText();
// The host's, once someone tried too many wrong codes, until a guest joins.
QString CodeChangedText(int tries, const QString& code);
// Both sides', while the other has been silent for `seconds`.
QString LinkLostText(const QString& other, qint64 seconds);

}  // namespace tavik
