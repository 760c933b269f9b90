#pragma once
// The rendezvous server's mailbox protocol, as the program speaks it: each
// message one JSON object in one binary WebSocket frame, its "type" saying
// what it is. The server pairs two copies of the program by a short
// nameplate and carries their messages, whose bodies (sent as hex) it never
// reads: the key exchange's shares and sealed frames.
//
// What the server sends is read strictly: a message of a known type that
// lacks a field it needs, or has one of the wrong kind, is no message; an
// unknown type or an unknown field is left alone, as the protocol asks.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace tavik::net::mailbox {

// What the server says.
struct Welcome {
  QString error;  // the server refuses every client, with these words; empty when it does not
};
struct Allocated {
  QString nameplate;
};
struct Nameplates {
  QStringList ids;
};
struct Claimed {
  QString mailbox;
};
struct Released {};
struct Message {
  QString side;   // the sender's side: this copy's own messages come back too
  QString phase;  // which message of the conversation it is
  QByteArray body;
};
struct Closed {};
struct Error {
  QString error;
};
// An ack, a pong, a later version's type: nothing to act on.
struct Ignored {};

using ServerMessage = std::variant<Welcome, Allocated, Nameplates, Claimed, Released, Message,
                                   Closed, Error, Ignored>;

// nullopt when the bytes are no JSON object, or a known message without
// what it must hold.
std::optional<ServerMessage> ReadServerMessage(const QByteArray& frame);

// What this copy says. Each gets a random "id", which the server copies into
// its answer.
QByteArray Bind(const QString& appId, const QString& side);
QByteArray List();
QByteArray Allocate();
QByteArray Claim(const QString& nameplate);
QByteArray Release(const QString& nameplate);
QByteArray Open(const QString& mailbox);
QByteArray Add(const QString& phase, const QByteArray& body);
// mood: "happy", "lonely", "scary" or "errory", for the server's records.
QByteArray Close(const QString& mailbox, const QString& mood);

}  // namespace tavik::net::mailbox
