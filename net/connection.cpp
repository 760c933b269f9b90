#include "net/connection.h"

namespace tavik::net {
namespace {

// Often enough that a keep-alive is never much later than due.
constexpr std::chrono::milliseconds kLinkCheck{250};

}  // namespace

Connection::Connection(QTcpSocket* socket, QObject* parent, const QByteArray& early)
    : QObject(parent), socket_(socket) {
  socket_->setParent(this);
  // Read once whoever made the connection has connected to what it says.
  if (!early.isEmpty()) {
    reader_.Append(reinterpret_cast<const uint8_t*>(early.constData()),
                   static_cast<size_t>(early.size()));
    QTimer::singleShot(0, this, &Connection::ReadFrames);
  }
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  connect(socket_, &QTcpSocket::readyRead, this, &Connection::ReadAvailable);
  connect(socket_, &QTcpSocket::disconnected, this, &Connection::Lost);
  connect(socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    // A refused or unreachable connection is reported by whoever connects.
    if (socket_->state() != QAbstractSocket::ConnectedState &&
        error != QAbstractSocket::RemoteHostClosedError)
      return;
    Lost();
  });
}

void Connection::Watch() {
  socket_->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
  watch_ = LinkWatch(LinkWatch::Clock::now());
  watchTimer_.setInterval(kLinkCheck);
  connect(&watchTimer_, &QTimer::timeout, this, &Connection::CheckLink, Qt::UniqueConnection);
  watchTimer_.start();
}

std::chrono::seconds Connection::SilentFor() const {
  if (!silent_) return {};
  return std::chrono::duration_cast<std::chrono::seconds>(
      watch_.SilentFor(LinkWatch::Clock::now()));
}

void Connection::CheckLink() {
  const auto now = LinkWatch::Clock::now();
  if (watch_.KeepAliveDue(now)) Send(KeepAlive{});
  if (silent_ || !watch_.Silent(now)) return;
  silent_ = true;
  emit SilenceChanged(true);
}

void Connection::Send(const NetMessage& message) {
  if (!open_) return;
  watch_.Sent(LinkWatch::Clock::now());
  const std::vector<uint8_t> frame = EncodeFrame(message, sealing_ ? &*sealing_ : nullptr);
  socket_->write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
  socket_->flush();
}

void Connection::Close(ByeReason reason) {
  if (!open_) return;
  Send(Bye{reason});
  open_ = false;
  watchTimer_.stop();
  socket_->disconnectFromHost();
  emit Closed(reason, false);
}

void Connection::ReadAvailable() {
  const QByteArray bytes = socket_->readAll();
  if (!open_) return;
  if (!bytes.isEmpty()) {
    watch_.Heard(LinkWatch::Clock::now());
    if (silent_) {
      silent_ = false;
      emit SilenceChanged(false);
    }
  }
  reader_.Append(reinterpret_cast<const uint8_t*>(bytes.constData()),
                 static_cast<size_t>(bytes.size()));
  ReadFrames();
}

void Connection::ReadClear() {
  reader_.ReadClear();
  ReadFrames();
}

void Connection::ReadFrames() {
  NetMessage message;
  while (open_) {
    switch (reader_.Next(message)) {
      case ReadStatus::NeedMore: return;
      case ReadStatus::Malformed: Close(ByeReason::Malformed); return;
      case ReadStatus::Oversized: Close(ByeReason::Oversized); return;
      case ReadStatus::Unauthentic: Close(ByeReason::Unauthentic); return;
      case ReadStatus::WrongKey:
        if (!keyRefused_) {
          keyRefused_ = true;
          emit KeyRefused();
        }
        return;
      case ReadStatus::Message: break;
    }
    if (const auto* bye = std::get_if<Bye>(&message)) {
      byeReceived_ = true;
      byeReason_ = bye->reason;
      Lost();
      return;
    }
    if (std::holds_alternative<KeepAlive>(message)) continue;  // heard: enough
    emit Received(message);                                    // which may close the connection
  }
}

void Connection::Lost() {
  if (!open_) return;
  open_ = false;
  watchTimer_.stop();
  socket_->abort();
  emit Closed(byeReceived_ ? byeReason_ : ByeReason::Left, true);
}

}  // namespace tavik::net
