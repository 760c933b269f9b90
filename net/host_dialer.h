#pragma once
// The ways a guest's copy reaches the host's: on one network, his address
// and port (net/lan_dialer.h); across the internet, the host's direct ways
// and the transit relay at once (net/internet_dialer.h). A try may reach the
// host by more than one line: each line that reaches something is handed
// on, to be proved by the join's handshake, and the first proved is kept.

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>

namespace tavik::net {

// Why a join did not happen. NoLine: neither the relay nor any direct way
// reached the host.
enum class JoinFailure {
  WrongCode,
  OtherVersion,
  GameTaken,
  Refused,
  Unreachable,
  Dropped,
  NoLine
};

enum class LineKind { Direct, Relayed };

class HostDialer : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // A try for the guest's line `line`: 0 for his join, n for the nth made
  // again after a loss. A way of the last try that has not reached the
  // host yet may be given up for a fresh one.
  virtual void Dial(int line) = 0;
  // Whether a way of the last try is still under way.
  virtual bool Trying() const = 0;
  // Gives up every way still under way: a line is proved.
  virtual void Stop() = 0;

 signals:
  // The socket is the receiver's; `early` are its first bytes, read already.
  void Reached(QTcpSocket* socket, const QByteArray& early, tavik::net::LineKind kind);
  // The try's last way ended without reaching anything.
  void Failed(tavik::net::JoinFailure failure);
};

}  // namespace tavik::net
