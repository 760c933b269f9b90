#include "net/relay_line.h"

namespace tavik::net {

RelayLine::RelayLine(QObject* parent) : QObject(parent) {
  patience_.setSingleShot(true);
  patience_.setInterval(std::chrono::seconds(30));
  //: Why a game across the internet found no line: the relay is the server that passes on what
  //: the two machines send each other
  connect(&patience_, &QTimer::timeout, this,
          [this] { Fail(tr("the relay did not join the two players in time")); });
  connecting_.setSingleShot(true);
  connecting_.setInterval(kConnectPatience);
  //: Why a game across the internet found no line: the relay is the server that passes on what
  //: the two machines send each other
  connect(&connecting_, &QTimer::timeout, this, [this] { Fail(tr("the relay did not answer")); });
}

void RelayLine::Connect(const QString& host, quint16 port, const RelayToken& token,
                        const QString& side) {
  socket_ = new QTcpSocket(this);
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  const QByteArray request = RelayRequest(token, side);
  connect(socket_, &QTcpSocket::connected, this, [this, request] {
    connecting_.stop();
    socket_->write(request);
    patience_.start();
  });
  connect(socket_, &QTcpSocket::readyRead, this, [this] {
    received_ += socket_->readAll();
    qsizetype used = 0;
    switch (ReadRelayAnswer(received_, used)) {
      case RelayAnswer::NeedMore: return;
      case RelayAnswer::Refused:
        //: Why a game across the internet found no line: %1 is the relay server's own answer
        Fail(tr("the relay refused: %1").arg(QString::fromLatin1(received_.left(64)).trimmed()));
        return;
      case RelayAnswer::Ok: break;
    }
    patience_.stop();
    QTcpSocket* line = socket_;
    line->disconnect(this);
    line->setParent(nullptr);
    socket_ = nullptr;
    emit Joined(line, received_.mid(used));
  });
  //: Why a game across the internet found no line: %1 is the system's reason, such as
  //: "Connection refused"
  connect(socket_, &QTcpSocket::errorOccurred, this,
          [this] { Fail(tr("the relay: %1").arg(socket_->errorString())); });
  connecting_.start();
  socket_->connectToHost(host, port);
}

void RelayLine::Fail(const QString& why) {
  connecting_.stop();
  patience_.stop();
  if (socket_ != nullptr) {
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
  }
  socket_ = nullptr;
  emit Failed(why);
}

}  // namespace tavik::net
