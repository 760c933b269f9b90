#pragma once
// One of the servers a game across the internet uses, as the network tests
// run it: Debian's twistd3 with the server's plugin (the mailbox server's
// "wormhole-mailbox", the relay's "transitrelay"), on 127.0.0.1 and a port
// that was free a moment ago, its files in a folder of its own; stopped with
// the test.

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "tests/support/run_until.h"

namespace tavik::testing {

class TwistedServer {
 public:
  // `extra`: the plugin's own options; "FOLDER/" in one stands for the
  // server's folder. `port` 0 takes one that is free.
  explicit TwistedServer(const QString& plugin, const QStringList& extra = {}, quint16 port = 0)
      : port_(port) {
    if (port_ == 0) {
      QTcpServer probe;
      probe.listen(QHostAddress::LocalHost, 0);
      port_ = probe.serverPort();
    }
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("--pidfile="),
                          QStringLiteral("--logfile=") + folder_.filePath(QStringLiteral("log")),
                          plugin, QStringLiteral("--port=tcp:%1:interface=127.0.0.1").arg(port_)};
    for (QString option : extra)
      arguments.append(option.replace(QStringLiteral("FOLDER/"), folder_.path() + '/'));
    server_.setProgram(QStringLiteral("twistd3"));
    server_.setArguments(arguments);
    server_.setWorkingDirectory(folder_.path());
    server_.start();
  }
  ~TwistedServer() { Stop(); }
  TwistedServer(const TwistedServer&) = delete;
  TwistedServer& operator=(const TwistedServer&) = delete;

  static bool Installed() {
    return !QStandardPaths::findExecutable(QStringLiteral("twistd3")).isEmpty();
  }

  // Whether it answers on its port within the time.
  bool Up() {
    return RunUntil(
        [this] {
          QTcpSocket socket;
          socket.connectToHost(QHostAddress::LocalHost, port_);
          return socket.waitForConnected(200);
        },
        15000);
  }
  void Stop() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(5000)) server_.kill();
    server_.waitForFinished(2000);
  }
  quint16 Port() const { return port_; }

 private:
  QTemporaryDir folder_;
  quint16 port_ = 0;
  QProcess server_;
};

}  // namespace tavik::testing
