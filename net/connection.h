#pragma once
// One TCP connection that carries the game's messages: framed, each message
// written at once (Nagle's algorithm off: every message is a move), and read
// back whole. A message that cannot be read, or one too long, closes the
// connection with a Bye that says why.

#include <QObject>
#include <QTcpSocket>

#include "net/protocol.h"

namespace tavik::net {

class Connection : public QObject {
  Q_OBJECT
 public:
  // Takes over a connected or connecting socket.
  explicit Connection(QTcpSocket* socket, QObject* parent = nullptr);

  void Send(const NetMessage& message);
  // Sends a Bye with the reason, then closes; nothing more is read.
  void Close(ByeReason reason);
  bool IsOpen() const { return open_; }
  QTcpSocket& Socket() { return *socket_; }

 signals:
  void Received(const tavik::net::NetMessage& message);
  // The connection is gone: the other side closed it (`theirs` true, with the
  // reason of its Bye, or Left when it sent none), or this side did.
  void Closed(tavik::net::ByeReason reason, bool theirs);

 private:
  void ReadAvailable();
  void Lost();

  QTcpSocket* socket_;
  FrameReader reader_;
  bool open_ = true;
  bool byeReceived_ = false;
  ByeReason byeReason_ = ByeReason::Left;
};

}  // namespace tavik::net
