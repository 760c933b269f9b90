// Lines through the real transit relay (Debian's magic-wormhole-transit-relay),
// which each test starts on 127.0.0.1: two copies with the pair's token are
// joined and their bytes go both ways; a copy alone, or no relay, fails.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <optional>

#include "net/relay_line.h"
#include "tests/support/run_until.h"
#include "tests/support/twisted_server.h"

namespace tavik::net::testing {
namespace {

using tavik::testing::RunUntil;

quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

using Relay = tavik::testing::TwistedServer;

struct Outcome {
  explicit Outcome(RelayLine& line) {
    QObject::connect(&line, &RelayLine::Joined,
                     [this](QTcpSocket* joined, const QByteArray&) { socket.reset(joined); });
    QObject::connect(&line, &RelayLine::Failed, [this](const QString& why) { failure = why; });
  }
  std::unique_ptr<QTcpSocket> socket;
  std::optional<QString> failure;
};

RelayToken TokenOf(uint8_t fill) {
  RelayToken token;
  token.fill(fill);
  return token;
}

class RelayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Relay::Installed())
      GTEST_SKIP() << "twistd3 (magic-wormhole-transit-relay) is not installed";
    relay = std::make_unique<Relay>(QStringLiteral("transitrelay"));
    ASSERT_TRUE(relay->Up()) << "the relay did not start";
  }
  std::unique_ptr<Relay> relay;
};

TEST_F(RelayTest, ThePairIsJoinedAndItsBytesGoBothWays) {
  RelayLine host, friendly;
  Outcome hostLine(host), friendLine(friendly);
  host.Connect(QStringLiteral("127.0.0.1"), relay->Port(), TokenOf(7),
               QStringLiteral("0123456789abcdef"));
  friendly.Connect(QStringLiteral("127.0.0.1"), relay->Port(), TokenOf(7),
                   QStringLiteral("fedcba9876543210"));
  ASSERT_TRUE(RunUntil([&] { return hostLine.socket && friendLine.socket; }, 5000));
  hostLine.socket->write("to the friend");
  friendLine.socket->write("to the host");
  QByteArray atFriend, atHost;
  ASSERT_TRUE(RunUntil(
      [&] {
        atFriend += friendLine.socket->readAll();
        atHost += hostLine.socket->readAll();
        return atFriend.size() >= 13 && atHost.size() >= 11;
      },
      5000));
  EXPECT_EQ(atFriend, "to the friend");
  EXPECT_EQ(atHost, "to the host");
}

// Another token is another pair: a copy alone waits its patience, then
// fails; with no relay at all the line fails at once.
TEST_F(RelayTest, ACopyAloneOrNoRelayIsAFailure) {
  RelayLine alone, stranger;
  alone.SetPatience(std::chrono::milliseconds(500));
  stranger.SetPatience(std::chrono::milliseconds(500));
  Outcome aloneLine(alone), strangerLine(stranger);
  alone.Connect(QStringLiteral("127.0.0.1"), relay->Port(), TokenOf(7),
                QStringLiteral("0123456789abcdef"));
  stranger.Connect(QStringLiteral("127.0.0.1"), relay->Port(), TokenOf(8),
                   QStringLiteral("fedcba9876543210"));
  ASSERT_TRUE(RunUntil([&] { return aloneLine.failure && strangerLine.failure; }, 5000));
  EXPECT_FALSE(aloneLine.socket || strangerLine.socket);

  RelayLine nowhere;
  Outcome nowhereLine(nowhere);
  nowhere.Connect(QStringLiteral("127.0.0.1"), FreePort(), TokenOf(7),
                  QStringLiteral("0123456789abcdef"));
  ASSERT_TRUE(RunUntil([&] { return nowhereLine.failure.has_value(); }, 5000));
}

}  // namespace
}  // namespace tavik::net::testing
