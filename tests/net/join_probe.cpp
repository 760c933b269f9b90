// join_probe: tries codes against a hosted game as a guesser on the network
// would, speaking the game's protocol: up to four joins at a time, each with
// a code no host ever shows (five digits), until every try is answered or
// the time is up. Prints each answer as it comes and a summary, so that a
// test can check how few answers a guesser gets and that none of them joins.
//   join_probe ADDRESS PORT TRIES SECONDS
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <string>

#include "net/connection.h"
#include "net/guest_handshake.h"

namespace {

constexpr int kAtOnce = 4;

const char* NameOf(tavik::net::JoinRefusal reason) {
  switch (reason) {
    case tavik::net::JoinRefusal::WrongCode: return "wrong-code";
    case tavik::net::JoinRefusal::OtherVersion: return "other-version";
    case tavik::net::JoinRefusal::GameTaken: return "game-taken";
  }
  return "?";
}

class Probe {
 public:
  Probe(QHostAddress address, quint16 port, int tries)
      : address_(std::move(address)), port_(port), tries_(tries) {
    clock_.start();
  }

  void Start() {
    while (inFlight_ < kAtOnce && started_ < tries_) Try(started_++);
  }

  // The tries still open close with it, and start no others.
  ~Probe() { ending_ = true; }

  void Summary() const {
    std::printf("answered %d joined %d unanswered %d\n", answered_, joined_,
                tries_ - answered_ - joined_);
  }

 private:
  void Try(int n) {
    ++inFlight_;
    auto* connection = new tavik::net::Connection(new QTcpSocket, &tries_in_flight_);
    const std::string guess = std::to_string(10000 + n);
    QObject::connect(
        &connection->Socket(), &QTcpSocket::connected, connection, [this, connection, guess] {
          auto* handshake = new tavik::net::GuestHandshake(*connection, "probe", guess, false,
                                                           {"probe"}, connection);
          QObject::connect(handshake, &tavik::net::GuestHandshake::Refused, connection,
                           [this](tavik::net::JoinRefusal reason, const QString&) {
                             ++answered_;
                             std::printf("%lld ms: %s\n", clock_.elapsed(), NameOf(reason));
                             std::fflush(stdout);
                           });
          QObject::connect(handshake, &tavik::net::GuestHandshake::Welcomed, connection,
                           [this, connection] {
                             ++joined_;
                             std::printf("%lld ms: joined\n", clock_.elapsed());
                             connection->Close(tavik::net::ByeReason::Left);
                           });
        });
    QObject::connect(connection, &tavik::net::Connection::Closed, connection,
                     [this, connection] { Finished(connection); });
    QObject::connect(&connection->Socket(), &QTcpSocket::errorOccurred, connection,
                     [this, connection] {
                       if (connection->Socket().state() != QAbstractSocket::ConnectedState)
                         Finished(connection);
                     });
    connection->Socket().connectToHost(address_, port_);
  }

  // Answered or not (a try the host closed unanswered, its place taken by a
  // newer one), the next try takes its place.
  void Finished(tavik::net::Connection* connection) {
    if (ending_) return;
    if (connection->property("finished").toBool()) return;
    connection->setProperty("finished", true);
    connection->deleteLater();
    --inFlight_;
    Start();
    if (started_ == tries_ && inFlight_ == 0) QCoreApplication::quit();
  }

  QHostAddress address_;
  quint16 port_;
  int tries_;
  int started_ = 0;
  int inFlight_ = 0;
  int answered_ = 0;
  int joined_ = 0;
  QElapsedTimer clock_;
  bool ending_ = false;
  // Owns the tries still open when the time is up.
  QObject tries_in_flight_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 5) {
    std::fprintf(stderr, "usage: join_probe ADDRESS PORT TRIES SECONDS\n");
    return 2;
  }
  Probe probe(QHostAddress(args[1]), static_cast<quint16>(args[2].toUInt()), args[3].toInt());
  QTimer::singleShot(0, [&probe] { probe.Start(); });
  QTimer::singleShot(args[4].toInt() * 1000, &app, &QCoreApplication::quit);
  app.exec();
  probe.Summary();
  return 0;
}
