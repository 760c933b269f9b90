#pragma once
// GameFinder: listens for the games that hosts announce on the network
// (see GameAnnouncer) and tells of each announcement it hears. Anything else
// that reaches the port is dropped unread.

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QUdpSocket>

#include "net/protocol.h"

namespace tavik::net {

class GameFinder : public QObject {
  Q_OBJECT
 public:
  explicit GameFinder(QObject* parent = nullptr);
  // Starts listening on `port` for the games announced on the networks that
  // `listen` reaches (the address this copy would host on, or all of the
  // machine's), beside any other program listening there (another copy on
  // this machine). False when the port cannot be had: nothing is found then,
  // and a game is joined by its address.
  bool Listen(const QHostAddress& listen, quint16 port = kDiscoveryPort);
  quint16 Port() const { return socket_.localPort(); }

 signals:
  // A host at `address` announced a game; it comes again every second.
  void Found(const QString& name, const QHostAddress& address, quint16 port);

 private:
  void Read();

  QUdpSocket socket_;
};

}  // namespace tavik::net
