// A game across the internet between two game sessions, against the real
// mailbox server and transit relay on 127.0.0.1: the host's code brings the
// friend in, the line goes through the relay or directly, moves go both
// ways, a lost line comes back through the relay, and each failure on the
// way is told as itself. Only loopback is ever used.
#include <gtest/gtest.h>

#include <QTcpServer>

#include <memory>
#include <optional>

#include "engine/invariants.h"
#include "net/game_copy.h"
#include "net/internet_hosting.h"
#include "net/internet_joining.h"
#include "net/net_guest.h"
#include "net/net_host.h"
#include "session/game_session.h"
#include "tests/session/recording_screen.h"
#include "tests/support/game_setup.h"
#include "tests/support/run_until.h"
#include "tests/support/twisted_server.h"

namespace tavik::testing {
namespace {

using net::FriendCode;
using net::JoinFailure;
using net::LineKind;

Settings TwoKeyboards() {
  Settings settings;
  settings.ControlMode = 2;
  settings.ShuffleTimes = 1000;
  return settings;
}

// A port where nothing listens.
quint16 DeadPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

class InternetGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TwistedServer::Installed()) GTEST_SKIP() << "twistd3 is not installed";
    mailboxServer = std::make_unique<TwistedServer>(
        QStringLiteral("wormhole-mailbox"), QStringList{QStringLiteral("--channel-db=FOLDER/db")});
    relayServer = std::make_unique<TwistedServer>(QStringLiteral("transitrelay"));
    ASSERT_TRUE(mailboxServer->Up() && relayServer->Up());
    servers = {QUrl(QStringLiteral("ws://127.0.0.1:%1/v1").arg(mailboxServer->Port())),
               {QStringLiteral("127.0.0.1"), relayServer->Port()}};
    hostSession.AddScreen(hostScreen);
    hostSession.SetWindow(&hostWindow);
    guestSession.AddScreen(guestScreen);
    guestSession.SetWindow(&guestWindow);
    QObject::connect(&guest, &net::NetGuest::JoinFailed,
                     [this](JoinFailure failure) { failures.push_back(failure); });
  }

  // The host asks for a code; `direct` as InternetHosting takes it.
  void Host(std::optional<QHostAddress> direct) {
    hosting = std::make_unique<net::InternetHosting>(host, servers, direct);
    QObject::connect(hosting.get(), &net::InternetHosting::CodeReady,
                     [this](const FriendCode& ready) { code = ready; });
    QObject::connect(hosting.get(), &net::InternetHosting::WrongCodeTried,
                     [this] { ++wrongCodesTold; });
    QObject::connect(hosting.get(), &net::InternetHosting::NoLine,
                     [this] { hostSawNoLine = true; });
    hosting->Start();
    ASSERT_TRUE(RunUntil([&] { return code.has_value(); }, 5000));
  }

  // The friend types `typed`, the host's code unless told otherwise.
  void JoinWith(const QString& typed) {
    joining = std::make_unique<net::InternetJoining>(guest, servers);
    QObject::connect(joining.get(), &net::InternetJoining::WrongCode,
                     [this] { guestSawWrong = true; });
    QObject::connect(joining.get(), &net::InternetJoining::UnknownCode,
                     [this] { guestSawUnknown = true; });
    const std::optional<FriendCode> parsed = FriendCode::Parse(typed);
    ASSERT_TRUE(parsed.has_value());
    joining->Join(*parsed);
  }

  bool Joined() { return guest.IsJoined() && host.HasGuest(); }
  Game& hostGame() { return hostSession.GameState(); }
  Game& guestGame() { return guestSession.GameState(); }
  bool InStep() { return net::TurnedRound(guestGame().Snapshot()) == hostGame().Snapshot(); }

  // Both spit after a new deal, and each sees the other's cursor move.
  void PlayBothWays() {
    hostGame().StartNewGame();
    hostSession.Act({0, ActionKind::DrawOrSpit});
    guestSession.Act({0, ActionKind::DrawOrSpit});
    ASSERT_TRUE(RunUntil([&] { return hostGame().PileCount(kPlayPile1) > 0 && InStep(); }, 5000));
    guestSession.Act({0, ActionKind::MoveCursor, RowPile(0, 2, 1)});
    ASSERT_TRUE(RunUntil([&] { return hostGame().CursorPile[1] == RowPile(1, 2, 1); }, 5000));
    hostSession.Act({0, ActionKind::MoveCursor, RowPile(0, 3, 1)});
    ASSERT_TRUE(RunUntil([&] { return InStep(); }, 5000));
  }

  std::unique_ptr<TwistedServer> mailboxServer, relayServer;
  net::InternetServers servers;
  MtRandom hostRandom{4242};
  MtRandom guestRandom{77};
  GameSession hostSession{TwoKeyboards(), hostRandom};
  GameSession guestSession{TwoKeyboards(), guestRandom};
  RecordingScreen hostScreen, guestScreen;
  RecordingWindow hostWindow, guestWindow;
  net::NetHost host{hostSession, "1.1.0", "Ann"};
  net::NetGuest guest{guestSession, "1.1.0", "Bob"};
  std::unique_ptr<net::InternetHosting> hosting;
  std::unique_ptr<net::InternetJoining> joining;
  std::optional<FriendCode> code;
  std::vector<JoinFailure> failures;
  int wrongCodesTold = 0;
  bool hostSawNoLine = false;
  bool guestSawWrong = false;
  bool guestSawUnknown = false;
};

// With no direct way the line is the relay's; a line the relay lost is made
// again through it, with the next token, where the game stood.
TEST_F(InternetGameTest, WithNoDirectWayTheGameGoesThroughTheRelayAndComesBack) {
  ASSERT_NO_FATAL_FAILURE(Host(std::nullopt));
  ASSERT_NO_FATAL_FAILURE(JoinWith(code->Text()));
  ASSERT_TRUE(RunUntil([&] { return Joined(); }, 10000));
  EXPECT_EQ(guest.Line(), LineKind::Relayed);
  EXPECT_EQ(host.GuestLine(), LineKind::Relayed);
  EXPECT_EQ(host.GuestName(), QStringLiteral("Bob"));
  ASSERT_NO_FATAL_FAILURE(PlayBothWays());

  // The relay goes down and comes back on its port: both sides lose the
  // line, and make it again through the relay.
  const quint16 relayPort = relayServer->Port();
  relayServer.reset();
  ASSERT_TRUE(RunUntil([&] { return host.LinkLost() && guest.LinkLost(); }, 10000));
  relayServer =
      std::make_unique<TwistedServer>(QStringLiteral("transitrelay"), QStringList{}, relayPort);
  ASSERT_TRUE(relayServer->Up());
  ASSERT_TRUE(RunUntil([&] { return !host.LinkLost() && !guest.LinkLost() && InStep(); }, 20000));
  EXPECT_EQ(host.LineNumber(), 1);
  EXPECT_EQ(guest.Line(), LineKind::Relayed);
  hostGame().PauseCommand();
  ASSERT_NO_FATAL_FAILURE(PlayBothWays());
  EXPECT_TRUE(failures.empty());
}

// A host the friend can reach is reached directly, before the relay.
TEST_F(InternetGameTest, AHostTheFriendCanReachIsReachedDirectly) {
  ASSERT_NO_FATAL_FAILURE(Host(QHostAddress(QHostAddress::LocalHost)));
  ASSERT_NO_FATAL_FAILURE(JoinWith(code->Text()));
  ASSERT_TRUE(RunUntil([&] { return Joined(); }, 10000));
  EXPECT_EQ(guest.Line(), LineKind::Direct);
  EXPECT_EQ(host.GuestLine(), LineKind::Direct);
  ASSERT_NO_FATAL_FAILURE(PlayBothWays());
}

// A wrong secret spends the code on both sides, and the host is given a new
// one, with which the friend joins.
TEST_F(InternetGameTest, AWrongCodeIsToldOnBothSidesAndTheHostGetsANewOne) {
  ASSERT_NO_FATAL_FAILURE(Host(std::nullopt));
  const FriendCode first = *code;
  const QString wrongSecret =
      first.secret == QStringLiteral("11111") ? QStringLiteral("22222") : QStringLiteral("11111");
  ASSERT_NO_FATAL_FAILURE(JoinWith(first.nameplate + '-' + wrongSecret));
  ASSERT_TRUE(RunUntil([&] { return guestSawWrong && wrongCodesTold == 1; }, 10000))
      << guestSawWrong << " " << wrongCodesTold;
  ASSERT_TRUE(RunUntil([&] { return code->Text() != first.Text(); }, 5000));
  EXPECT_FALSE(guest.IsJoined());
  EXPECT_FALSE(host.HasGuest());

  EXPECT_NE(code->secret, first.secret) << "the server may give the nameplate again";
  ASSERT_NO_FATAL_FAILURE(JoinWith(code->Text()));
  ASSERT_TRUE(RunUntil([&] { return Joined(); }, 10000));
}

// A nameplate nobody was given; no server at the mailbox's address; a code
// left unused; a relay nobody answers at with no direct way: each is told as
// itself, and neither side has a network game.
TEST_F(InternetGameTest, EachFailureOnTheWayIsToldAsItself) {
  ASSERT_NO_FATAL_FAILURE(JoinWith(QStringLiteral("4242-12345")));
  ASSERT_TRUE(RunUntil([&] { return guestSawUnknown; }, 10000));

  net::InternetServers noMailbox = servers;
  noMailbox.mailbox = QUrl(QStringLiteral("ws://127.0.0.1:%1/v1").arg(DeadPort()));
  net::InternetHosting nowhere(host, noMailbox, std::nullopt);
  QString why;
  QObject::connect(&nowhere, &net::InternetHosting::NoAnswer,
                   [&why](const QString& w) { why = w; });
  nowhere.Start();
  ASSERT_TRUE(RunUntil([&] { return !why.isEmpty(); }, 15000));

  net::NetHost waiting(hostSession, "1.1.0", "Ann");
  net::InternetHosting unused(waiting, servers, std::nullopt);
  unused.SetCodePatience(std::chrono::milliseconds(300));
  bool expired = false;
  QObject::connect(&unused, &net::InternetHosting::Expired, [&expired] { expired = true; });
  unused.Start();
  ASSERT_TRUE(RunUntil([&] { return expired; }, 10000));
}

TEST_F(InternetGameTest, NoRelayAndNoDirectWayIsNoLineOnBothSides) {
  servers.relay.port = DeadPort();
  ASSERT_NO_FATAL_FAILURE(Host(std::nullopt));
  hosting->SetLinePatience(std::chrono::milliseconds(3000));
  ASSERT_NO_FATAL_FAILURE(JoinWith(code->Text()));
  ASSERT_TRUE(RunUntil([&] { return !failures.empty() && hostSawNoLine; }, 15000));
  EXPECT_EQ(failures.front(), JoinFailure::NoLine);
  EXPECT_FALSE(host.HasGuest());
}

}  // namespace
}  // namespace tavik::testing
