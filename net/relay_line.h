#pragma once
// A line to the other copy through the transit relay (net/relay_handshake.h):
// a TCP connection that presents the pair's token and this copy's side, and
// that becomes the line once the relay has joined the two. A relay that
// refuses, or does not join them in time, is a failure said with its reason.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>

#include "net/relay_handshake.h"

namespace tavik::net {

class RelayLine : public QObject {
  Q_OBJECT
 public:
  explicit RelayLine(QObject* parent = nullptr);

  void Connect(const QString& host, quint16 port, const RelayToken& token, const QString& side);
  // How long the relay may wait for the other side.
  void SetPatience(std::chrono::milliseconds patience) { patience_.setInterval(patience); }
  // How long the connection to the relay may take: one that waits longer
  // waits on TCP's back-off, while a fresh one would be answered at once
  // after a cut.
  static constexpr std::chrono::milliseconds kConnectPatience{2000};

 signals:
  // The relay joined the pair: the socket is the line, with the other
  // side's first bytes, if any, still unread in `early`. The socket is the
  // receiver's.
  void Joined(QTcpSocket* socket, const QByteArray& early);
  void Failed(const QString& why);

 private:
  void Fail(const QString& why);

  QPointer<QTcpSocket> socket_;
  QByteArray received_;
  QTimer connecting_;
  QTimer patience_;
};

}  // namespace tavik::net
