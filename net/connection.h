#pragma once
// One TCP connection that carries the game's messages: framed, each message
// written at once (Nagle's algorithm off: every message is a move), and read
// back whole; once the two sides have keys, sealed and opened with them. A
// message that cannot be read, one too long, or a sealed frame that does not
// open closes the connection with a Bye that says why. Once watched, it keeps its link
// alive and tells when the other side falls silent (net/link_watch.h).

#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>
#include <optional>

#include "net/link_watch.h"
#include "net/protocol.h"

namespace tavik::net {

class Connection : public QObject {
  Q_OBJECT
 public:
  // Takes over a connected or connecting socket; `early` is what was read
  // from it before (past the relay's answer), read first.
  explicit Connection(QTcpSocket* socket, QObject* parent = nullptr, const QByteArray& early = {});

  void Send(const NetMessage& message);
  // From now on each message sent is sealed with keys.sending, and each one
  // received opened with keys.receiving. A host seals only once the guest's
  // first sealed frame has opened: until then, its answers are in the clear.
  void SealWith(const FrameCipher::Key& key) { sealing_.emplace(key); }
  void OpenWith(const FrameCipher::Key& key) { reader_.OpenWith(key); }
  // After KeyRefused: the frames are read in the clear again (the other
  // side's refusal of a wrong code).
  void ReadClear();
  // Sends a Bye with the reason, then closes; nothing more is read.
  void Close(ByeReason reason);
  bool IsOpen() const { return open_; }
  // Whether the other side said why it closed: without a Bye the link broke.
  bool ByeHeard() const { return byeReceived_; }
  // From now on (once joined) keep-alives go out after a second of nothing
  // else, and the other side's silence is told; TCP's own keep-alive is on
  // too, as a backstop.
  void Watch();
  bool IsSilent() const { return silent_; }
  // How long the other side has been silent, while it is.
  std::chrono::seconds SilentFor() const;
  QTcpSocket& Socket() { return *socket_; }

 signals:
  void Received(const tavik::net::NetMessage& message);
  // The connection is gone: the other side closed it (`theirs` true, with the
  // reason of its Bye, or Left when it sent none), or this side did.
  void Closed(tavik::net::ByeReason reason, bool theirs);
  // The other side fell silent, or was heard again.
  void SilenceChanged(bool silent);
  // The first frame under the opening key did not open: the other side used
  // another secret. Nothing more is read until ReadClear or Close.
  void KeyRefused();

 private:
  void ReadAvailable();
  void ReadFrames();
  void Lost();
  void CheckLink();

  QTcpSocket* socket_;
  FrameReader reader_;
  std::optional<FrameCipher> sealing_;
  bool open_ = true;
  bool byeReceived_ = false;
  bool keyRefused_ = false;
  ByeReason byeReason_ = ByeReason::Left;
  LinkWatch watch_{LinkWatch::Clock::now()};
  QTimer watchTimer_;
  bool silent_ = false;
};

}  // namespace tavik::net
