// Two game sessions joined through real sockets on 127.0.0.1: one hosts, one
// joins. Only loopback is ever used.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/invariants.h"
#include "net/game_copy.h"
#include "net/guest_handshake.h"
#include "net/link_watch.h"
#include "net/net_guest.h"
#include "net/net_host.h"
#include "net/password_exchange.h"
#include "session/game_session.h"
#include "tests/session/recording_screen.h"
#include "tests/support/game_setup.h"
#include "tests/support/random_player.h"
#include "tests/support/run_until.h"

namespace tavik::testing {
namespace {

using net::ByeReason;
using net::JoinFailure;

constexpr char kProgram[] = "1.0.0";

Settings TwoKeyboards(bool spitDelay = false) {
  Settings settings;
  settings.ControlMode = 2;
  settings.ShuffleTimes = 1000;
  settings.SpitDelay = spitDelay;
  return settings;
}

class NetGameTest : public ::testing::Test {
 protected:
  explicit NetGameTest(bool spitDelay = false)
      : hostSession(TwoKeyboards(spitDelay), hostRandom),
        guestSession(TwoKeyboards(spitDelay), guestRandom) {
    hostSession.AddScreen(hostScreen);
    hostSession.SetWindow(&hostWindow);
    guestSession.AddScreen(guestScreen);
    guestSession.SetWindow(&guestWindow);
    host = std::make_unique<net::NetHost>(hostSession, kProgram, "Ann");
    // A wrong code's refusal waits; WrongCodesAreSlowed... shows how long.
    host->SetWrongCodeWait(std::chrono::milliseconds(20));
    guest = std::make_unique<net::NetGuest>(guestSession, kProgram, "Bob");
    QObject::connect(host.get(), &net::NetHost::GuestLeft, [this](ByeReason reason, bool theirs) {
      hostSaw.push_back({reason, theirs});
    });
    QObject::connect(guest.get(), &net::NetGuest::Closed, [this](ByeReason reason, bool theirs) {
      guestSaw.push_back({reason, theirs});
    });
    QObject::connect(guest.get(), &net::NetGuest::JoinFailed,
                     [this](JoinFailure failure) { failures.push_back(failure); });
  }

  void Listen() {
    QString error;
    ASSERT_TRUE(host->Listen(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
  }

  void Join() {
    Listen();
    JoinThrough(host->Port());
  }

  void JoinThrough(quint16 port) {
    guest->Join(QHostAddress::LocalHost, port, host->Code());
    ASSERT_TRUE(RunUntil([&] { return guest->IsJoined() && host->HasGuest(); }));
  }

  // A new deal, both players spit, and both tables show it.
  void DealAndSpit() {
    hostGame().StartNewGame();
    hostSession.Act({0, ActionKind::DrawOrSpit});
    guestSession.Act({0, ActionKind::DrawOrSpit});
    ASSERT_TRUE(RunUntil([&] { return hostGame().PileCount(kPlayPile1) > 0 && InStep(); }));
  }

  Game& hostGame() { return hostSession.GameState(); }
  Game& guestGame() { return guestSession.GameState(); }
  // The guest's copy, turned back, is the host's game.
  bool InStep() { return net::TurnedRound(guestGame().Snapshot()) == hostGame().Snapshot(); }

  struct Closing {
    ByeReason reason;
    bool theirs;
    bool operator==(const Closing&) const = default;
  };

  MtRandom hostRandom{4242};
  MtRandom guestRandom{77};
  GameSession hostSession;
  GameSession guestSession;
  RecordingScreen hostScreen;
  RecordingScreen guestScreen;
  RecordingWindow hostWindow;
  RecordingWindow guestWindow;
  std::unique_ptr<net::NetHost> host;
  std::unique_ptr<net::NetGuest> guest;
  std::vector<Closing> hostSaw;
  std::vector<Closing> guestSaw;
  std::vector<JoinFailure> failures;
};

// A whole seeded game: each side's player acts at his own table, the guest's
// through the host. After every action the two agree.
TEST_F(NetGameTest, AWholeGameStaysInStepOnBothSides) {
  Join();
  EXPECT_EQ(host->GuestName(), "Bob");
  EXPECT_EQ(guest->HostName(), "Ann");
  int statesSeen = 0;
  // A state may show the host's game in the middle of an operation (a round
  // won, shown before the next deal), or one the host has already left: the
  // two agree once each action is answered.
  guestScreen.onPaint = [&] { ++statesSeen; };
  hostGame().StartNewGame();
  ASSERT_TRUE(RunUntil([&] { return InStep(); }));

  std::mt19937 rng(2026);
  RandomPlayer hostPlayer(rng);
  RandomPlayer guestPlayer(rng);
  long steps = 0;
  while (hostGame().GameInProgress()) {
    ASSERT_LT(++steps, 50000) << "the game does not end";
    if (std::uniform_int_distribution<int>(0, 1)(rng) == 0) {
      if (const auto action = hostPlayer.Choose(hostGame(), 0)) hostSession.Act(*action);
    } else if (const auto action = guestPlayer.Choose(guestGame(), 0)) {
      guestSession.Act(*action);
    }
    ASSERT_TRUE(RunUntil([&] { return InStep(); })) << "step " << steps;
    ASSERT_EQ(BrokenInvariant(hostGame()), "");
  }
  EXPECT_GT(statesSeen, 100);
  // The end's message reached the guest too, after the last state.
  ASSERT_TRUE(RunUntil([&] { return !guestWindow.calls.empty(); }));
  EXPECT_EQ(guestWindow.calls.back(), hostWindow.calls.back());
  std::cout << steps << " steps, " << statesSeen << " states sent to the guest\n";
}

// The host's own keys act only for his seat, and the guest's only for his.
TEST_F(NetGameTest, EachMachineActsOnlyForItsSeat) {
  Join();
  hostGame().StartNewGame();
  ASSERT_TRUE(RunUntil([&] { return InStep(); }));
  hostSession.Act({1, ActionKind::DrawOrSpit});   // the guest's seat, from the host's keys
  guestSession.Act({1, ActionKind::DrawOrSpit});  // the host's seat, from the guest's keys
  QTest::qWait(50);
  EXPECT_FALSE(hostGame().WantsSpit[0]);
  EXPECT_FALSE(hostGame().WantsSpit[1]);
  guestSession.Act({0, ActionKind::DrawOrSpit});  // the guest asks: Player 2 of the host
  ASSERT_TRUE(RunUntil([&] { return hostGame().WantsSpit[1]; }));
  EXPECT_TRUE(RunUntil([&] { return guestGame().WantsSpit[0]; }));
}

// Each plays with what his own options give him: the host with the mouse
// (his options: mouse against the computer), the guest with his keys. The
// host's own choice comes back when the guest is gone.
TEST_F(NetGameTest, EachPlayerKeepsHisOwnControl) {
  hostGame().settings.ControlMode = 3;
  guestGame().settings.ControlMode = 1;
  Join();
  hostGame().StartNewGame();
  ASSERT_TRUE(RunUntil([&] { return InStep(); }));
  EXPECT_TRUE(hostGame().IsMousePlayer(0));
  EXPECT_TRUE(hostGame().IsKeyboardPlayer(1));
  EXPECT_EQ(hostGame().ComputerPlayerIndex(), kNoPlayer);
  EXPECT_TRUE(guestGame().IsKeyboardPlayer(0));
  EXPECT_TRUE(guestGame().IsMousePlayer(1));
  guest->Leave();
  ASSERT_TRUE(RunUntil([&] { return !hostSaw.empty() && !guestSaw.empty(); }));
  EXPECT_EQ(hostGame().settings.ControlMode, 3);
  EXPECT_EQ(guestGame().settings.ControlMode, 1);
  EXPECT_EQ(BrokenInvariant(hostGame()), "");
}

TEST_F(NetGameTest, AGuestsMoveTheRulesRefuseIsExplainedOnHisSide) {
  Join();
  ASSERT_NO_FATAL_FAILURE(DealAndSpit());
  guestSession.Act({0, ActionKind::PlayOnPile, 0});  // nothing selected
  ASSERT_TRUE(RunUntil([&] { return !guestWindow.refusals.empty(); }));
  EXPECT_EQ(guestWindow.refusals[0].player, 0);  // himself, on his table
  EXPECT_EQ(guestWindow.refusals[0].reason, Refusal::NothingSelected);
  EXPECT_EQ(guestWindow.refusals[0].playPile, kPlayPile1);
}

TEST_F(NetGameTest, EitherSidesPausePausesBoth) {
  Join();
  hostGame().StartNewGame();
  guest->Pause();
  ASSERT_TRUE(RunUntil([&] { return hostGame().Paused() && guestGame().Paused(); }));
  EXPECT_EQ(guestWindow.calls.back(), "PauseCaption(Un&pause)");
  hostGame().PauseCommand();
  ASSERT_TRUE(RunUntil([&] { return !guestGame().Paused(); }));
}

TEST_F(NetGameTest, AWrongCodeIsRefusedAndTheGuestsGameStays) {
  Listen();
  guestGame().StartNewGame();
  const net::GameState before = guestGame().Snapshot();
  const QString wrong = host->Code() == "0000" ? "0001" : "0000";
  guest->Join(QHostAddress::LocalHost, host->Port(), wrong);
  ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
  EXPECT_EQ(failures, std::vector<JoinFailure>{JoinFailure::WrongCode});
  EXPECT_FALSE(host->HasGuest());
  EXPECT_TRUE(guestGame().Snapshot() == before);
  // The right code then joins.
  guest->Join(QHostAddress::LocalHost, host->Port(), host->Code());
  EXPECT_TRUE(RunUntil([&] { return guest->IsJoined(); }));
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(NetGameTest, NobodyListeningIsARefusedConnection) {
  QTcpServer probe;  // a port that was free a moment ago
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const quint16 port = probe.serverPort();
  probe.close();
  guest->Join(QHostAddress::LocalHost, port, "1234");
  ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
  EXPECT_EQ(failures, std::vector<JoinFailure>{JoinFailure::Refused});
}

TEST_F(NetGameTest, ASecondGuestFindsTheGameTaken) {
  Join();
  GameSession otherSession(TwoKeyboards(), guestRandom);
  net::NetGuest other(otherSession, kProgram, "Cy");
  std::vector<JoinFailure> otherFailures;
  QObject::connect(&other, &net::NetGuest::JoinFailed,
                   [&](JoinFailure failure) { otherFailures.push_back(failure); });
  other.Join(QHostAddress::LocalHost, host->Port(), host->Code());
  ASSERT_TRUE(RunUntil([&] { return !otherFailures.empty(); }));
  EXPECT_EQ(otherFailures, std::vector<JoinFailure>{JoinFailure::GameTaken});
  EXPECT_TRUE(guest->IsJoined());
  EXPECT_EQ(host->GuestName(), "Bob");
}

// A peer that speaks the protocol by hand, as a damaged or hostile copy might.
class RawPeer {
 public:
  explicit RawPeer(quint16 port) {
    auto* socket = new QTcpSocket;
    connection = new net::Connection(socket);
    QObject::connect(connection, &net::Connection::Received,
                     [this](const net::NetMessage& message) { received.push_back(message); });
    QObject::connect(connection, &net::Connection::Closed, [this](ByeReason reason, bool theirs) {
      closed = true;
      closedBy = {reason, theirs};
    });
    socket->connectToHost(QHostAddress::LocalHost, port);
  }
  ~RawPeer() { delete connection; }
  bool Connected() { return connection->Socket().state() == QAbstractSocket::ConnectedState; }
  // Joins as a guest does, with this secret: the host's code, or the resume
  // key of a guest `returning`.
  void Greet(const QString& secret, const std::string& name = "Zed", bool returning = false) {
    auto* handshake =
        new net::GuestHandshake(*connection, kProgram, secret.toStdString(), returning,
                                net::Join{name, PlayerControl::Keys}, connection);
    QObject::connect(handshake, &net::GuestHandshake::Welcomed,
                     [this](const net::Welcome& welcome) { this->welcome = welcome; });
    QObject::connect(handshake, &net::GuestHandshake::Refused,
                     [this](net::JoinRefusal reason, const QString&) { refused = reason; });
  }

  net::Connection* connection;
  std::vector<net::NetMessage> received;
  std::optional<net::Welcome> welcome;
  std::optional<net::JoinRefusal> refused;
  bool closed = false;
  std::pair<ByeReason, bool> closedBy{};
};

// Connections that never greet, as a careless or hostile program leaves
// them: a few wait their short turn, the older ones are closed as newer
// come, and the real guest joins at once all the same.
TEST_F(NetGameTest, IdleConnectionsLeaveTheRealGuestsJoinUntouched) {
  Listen();
  std::vector<std::unique_ptr<QTcpSocket>> idle;
  for (int i = 0; i < 200; ++i) {
    idle.push_back(std::make_unique<QTcpSocket>());
    idle.back()->connectToHost(QHostAddress::LocalHost, host->Port());
  }
  const auto open = [&idle] {
    return std::count_if(idle.begin(), idle.end(), [](const auto& socket) {
      return socket->state() == QAbstractSocket::ConnectedState;
    });
  };
  // Every one is taken, and all but the few waiting to greet are closed.
  ASSERT_TRUE(RunUntil([&] { return open() == net::NetHost::kMaxGreeting; }, 5000))
      << open() << " still open";
  guest->Join(QHostAddress::LocalHost, host->Port(), host->Code());
  ASSERT_TRUE(RunUntil([&] { return guest->IsJoined() && host->HasGuest(); }));
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(open(), net::NetHost::kMaxGreeting - 1);
}

TEST_F(NetGameTest, AConnectionThatDoesNotGreetIsClosedAfterItsShortWait) {
  host->SetGreetingPatience(std::chrono::milliseconds(100));
  Listen();
  RawPeer quiet(host->Port());
  ASSERT_TRUE(RunUntil([&] { return quiet.Connected(); }));
  ASSERT_TRUE(RunUntil([&] { return quiet.closed; }));
  EXPECT_EQ(quiet.closedBy, (std::pair{ByeReason::OutOfTurn, true}));
  // Its place is free again: the real guest joins.
  guest->Join(QHostAddress::LocalHost, host->Port(), host->Code());
  EXPECT_TRUE(RunUntil([&] { return guest->IsJoined() && host->HasGuest(); }));
}

// A script that guesses: each wrong code is refused later than the one
// before, one at a time, and every third one makes a new code, which the
// host is told.
TEST_F(NetGameTest, WrongCodesAreSlowedAndEveryThirdMakesANewCode) {
  constexpr std::chrono::milliseconds kWait{40};
  host->SetWrongCodeWait(kWait);
  Listen();
  std::vector<QString> codes{host->Code()};
  QObject::connect(host.get(), &net::NetHost::CodeChanged,
                   [&](const QString& code) { codes.push_back(code); });
  QElapsedTimer clock;
  clock.start();
  std::vector<std::unique_ptr<RawPeer>> guessers;
  std::vector<qint64> refusedAt;
  std::vector<size_t> codesSeen;  // how many codes there had been at each refusal
  for (int i = 0; i < 6; ++i) {
    auto peer = std::make_unique<RawPeer>(host->Port());
    ASSERT_TRUE(RunUntil([&] { return peer->Connected(); }));
    // Always wrong: the code's digits turned round by one.
    QString wrong = host->Code();
    for (QChar& digit : wrong) digit = QChar('0' + (digit.digitValue() + 1) % 10);
    peer->Greet(wrong, "Eve");
    ASSERT_TRUE(RunUntil([&] { return peer->closed; }, 20000)) << i;
    refusedAt.push_back(clock.elapsed());
    codesSeen.push_back(codes.size());
    EXPECT_EQ(peer->refused, net::JoinRefusal::WrongCode);
    guessers.push_back(std::move(peer));
  }
  // Twice as long each time: 40, 80, 160, ... ms at least.
  for (size_t i = 1; i < refusedAt.size(); ++i)
    EXPECT_GE(refusedAt[i] - refusedAt[i - 1], kWait.count() << i) << i;
  // Three tries per code: the code changed after the third and the sixth.
  EXPECT_EQ(codesSeen, (std::vector<size_t>{1, 1, 2, 2, 2, 3}));
  ASSERT_EQ(codes.size(), 3u);
  EXPECT_NE(codes[1], codes[0]);
  EXPECT_NE(codes[2], codes[1]);
  EXPECT_EQ(host->Code(), codes.back());
  // The real guest, with the code the host shows now, joins at once.
  guest->Join(QHostAddress::LocalHost, host->Port(), host->Code());
  EXPECT_TRUE(RunUntil([&] { return guest->IsJoined(); }));
}

TEST_F(NetGameTest, AnotherProtocolVersionIsRefused) {
  Listen();
  RawPeer peer(host->Port());
  ASSERT_TRUE(RunUntil([&] { return peer.Connected(); }));
  peer.connection->Send(net::Hello{"9.0.0", net::kProtocolVersion + 1, net::Share{}, false});
  ASSERT_TRUE(RunUntil([&] { return peer.closed; }));
  ASSERT_EQ(peer.received.size(), 1u);
  const auto* refused = std::get_if<net::JoinRefused>(&peer.received[0]);
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->reason, net::JoinRefusal::OtherVersion);
  EXPECT_EQ(refused->program, kProgram);
}

// An action for the host's seat, or a message out of turn, closes the
// connection with its reason on both sides, and touches nothing of the game.
TEST_F(NetGameTest, AnActionForTheOtherSeatOrOutOfTurnClosesTheConnection) {
  struct Case {
    const char* name;
    net::NetMessage message;
    ByeReason reason;
  };
  const Case cases[] = {
      {"the host's seat", net::ActionMessage{{0, ActionKind::DrawOrSpit}}, ByeReason::OtherSeat},
      {"a state from the guest", net::StateMessage{net::EmptyTableState(2)}, ByeReason::OutOfTurn},
      {"a second greeting", net::Hello{kProgram, net::kProtocolVersion, net::Share{}, false},
       ByeReason::OutOfTurn},
  };
  Listen();
  hostGame().StartNewGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hostSaw.clear();
    const net::GameState before = hostGame().Snapshot();
    RawPeer peer(host->Port());
    ASSERT_TRUE(RunUntil([&] { return peer.Connected(); }));
    peer.Greet(host->Code());
    ASSERT_TRUE(RunUntil([&] { return host->HasGuest() && peer.welcome; }));
    peer.connection->Send(c.message);
    ASSERT_TRUE(RunUntil([&] { return peer.closed && !host->HasGuest(); }));
    EXPECT_EQ(peer.closedBy, std::make_pair(c.reason, true));
    EXPECT_EQ(hostSaw, (std::vector<Closing>{{c.reason, false}}));
    // The game only paused for the one who left.
    net::GameState after = hostGame().Snapshot();
    after.paused = before.paused;
    EXPECT_TRUE(after == before);
    if (hostGame().Paused()) hostGame().PauseCommand();
  }
}

// A link between the guest and the host that can be cut: every connection
// through it is relayed to the host until Cut() breaks them all, as a cable
// pulled out would, with no word to either side.
class Relay {
 public:
  explicit Relay(quint16 hostPort) : hostPort_(hostPort) {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* near = server_.nextPendingConnection()) {
        auto* far = new QTcpSocket(near);
        far->connectToHost(QHostAddress::LocalHost, hostPort_);
        QObject::connect(near, &QTcpSocket::readyRead, far, [this, near, far] {
          if (!holding_ && far->state() == QAbstractSocket::ConnectedState)
            far->write(Seen(near->readAll()));
        });
        QObject::connect(far, &QTcpSocket::connected, near,
                         [this, near, far] { far->write(Seen(near->readAll())); });
        QObject::connect(far, &QTcpSocket::readyRead, near,
                         [this, near, far] { near->write(Seen(far->readAll())); });
        pairs_.push_back(near);
      }
    });
  }
  quint16 Port() const { return server_.serverPort(); }
  // While held, what the guest sends waits in the relay: his moves reach the
  // host late, as over a long line.
  void Hold(bool holding) {
    holding_ = holding;
    if (holding) return;
    for (const QPointer<QTcpSocket>& near : pairs_)
      if (near != nullptr)
        for (auto* far : near->findChildren<QTcpSocket*>()) far->write(near->readAll());
  }
  void Cut() {
    for (const QPointer<QTcpSocket>& near : pairs_) {
      if (near == nullptr) continue;
      for (auto* far : near->findChildren<QTcpSocket*>()) far->abort();
      near->abort();
    }
    pairs_.clear();
  }
  // No connection gets through any more.
  void Close() {
    server_.close();
    Cut();
  }
  // Every byte that went through, either way, as one on the line would see it.
  const QByteArray& Seen() const { return seen_; }

 private:
  QByteArray Seen(QByteArray bytes) {
    seen_ += bytes;
    return bytes;
  }

  QByteArray seen_;
  quint16 hostPort_;
  bool holding_ = false;
  QTcpServer server_;
  std::vector<QPointer<QTcpSocket>> pairs_;
};

// The link breaks and heals: both sides notice, the guest comes back by
// himself with his key, and the game goes on paused exactly where it stood.
TEST_F(NetGameTest, ABrokenLinkHealsWhereTheGameStood) {
  Listen();
  Relay relay(host->Port());
  ASSERT_NO_FATAL_FAILURE(JoinThrough(relay.Port()));
  ASSERT_NO_FATAL_FAILURE(DealAndSpit());
  const net::GameState before = hostGame().Snapshot();

  relay.Cut();
  ASSERT_TRUE(RunUntil([&] { return host->LinkLost() || guest->LinkLost(); }));
  EXPECT_TRUE(hostGame().Paused());
  ASSERT_TRUE(RunUntil([&] { return !host->LinkLost() && !guest->LinkLost() && InStep(); }, 5000));
  EXPECT_TRUE(hostSaw.empty());
  EXPECT_TRUE(guestSaw.empty());
  EXPECT_TRUE(hostGame().Paused());
  EXPECT_TRUE(guestGame().Paused());
  net::GameState after = hostGame().Snapshot();
  after.paused = before.paused;
  EXPECT_TRUE(after == before) << "the game stands where it stood";

  // Either player plays on, and the guest's moves reach the host again.
  guestSession.Act({0, ActionKind::MoveCursor, RowPile(0, 2, 1)});
  hostGame().PauseCommand();
  ASSERT_TRUE(RunUntil([&] { return !guestGame().Paused() && InStep(); }));
  guestSession.Act({0, ActionKind::MoveCursor, RowPile(0, 2, 1)});
  EXPECT_TRUE(RunUntil([&] { return hostGame().CursorPile[1] == RowPile(1, 2, 1); }));
}

// The guest's own cursor answers at once, on his copy, while his move is
// still on its way; a state of the host's made meanwhile does not take it
// back, and the host's answer puts both tables in step.
TEST_F(NetGameTest, TheGuestsCursorAnswersAtOnce) {
  Listen();
  Relay relay(host->Port());
  ASSERT_NO_FATAL_FAILURE(JoinThrough(relay.Port()));
  ASSERT_NO_FATAL_FAILURE(DealAndSpit());

  relay.Hold(true);
  const int row = RowPile(0, 2, 1);
  guestSession.Act({0, ActionKind::MoveCursor, row});
  EXPECT_EQ(guestGame().CursorPile[0], row) << "at once, before any answer";
  // The host's own move sends a state that knows nothing of the guest's.
  hostSession.Act({0, ActionKind::MoveCursor, kPlayPile2});
  ASSERT_TRUE(RunUntil([&] { return guestGame().CursorPile[1] == kPlayPile1; }));
  EXPECT_EQ(guestGame().CursorPile[0], row) << "kept while the host has not seen it";
  relay.Hold(false);
  ASSERT_TRUE(RunUntil([&] { return InStep(); }));
  EXPECT_EQ(hostGame().CursorPile[1], RowPile(1, 2, 1));
}

// So does his selection of a row; one the host refuses (he had asked for a
// spit on the way) is taken back, with the refusal's words.
TEST_F(NetGameTest, TheGuestsSelectionAnswersAtOnceAndARefusedOneIsTakenBack) {
  Listen();
  Relay relay(host->Port());
  ASSERT_NO_FATAL_FAILURE(JoinThrough(relay.Port()));
  ASSERT_NO_FATAL_FAILURE(DealAndSpit());

  relay.Hold(true);
  guestSession.Act({0, ActionKind::SelectRow, 4});
  EXPECT_EQ(guestGame().SelectedRow[0], 4) << "at once, before any answer";
  hostSession.Act({0, ActionKind::MoveCursor, kPlayPile2});
  ASSERT_TRUE(RunUntil([&] { return guestGame().CursorPile[1] == kPlayPile1; }));
  EXPECT_EQ(guestGame().SelectedRow[0], 4) << "kept while the host has not seen it";
  relay.Hold(false);
  ASSERT_TRUE(RunUntil([&] { return InStep(); }));
  EXPECT_EQ(hostGame().SelectedRow[1],
            net::TurnedRound(PlayerAction{0, ActionKind::SelectRow, 4}).target);

  guestSession.Act({0, ActionKind::SelectRow, 4});  // deselected again
  ASSERT_TRUE(RunUntil([&] { return InStep() && hostGame().SelectedRow[1] == -1; }));
  relay.Hold(true);
  guestSession.Act({0, ActionKind::DrawOrSpit});
  guestSession.Act({0, ActionKind::SelectRow, 4});
  EXPECT_EQ(guestGame().SelectedRow[0], 4);
  relay.Hold(false);
  ASSERT_TRUE(RunUntil([&] { return !guestScreen.refusals.empty(); }));
  EXPECT_EQ(guestScreen.refusals.back().reason, Refusal::AskedForSpit);
  ASSERT_TRUE(RunUntil([&] { return InStep(); }));
  EXPECT_EQ(guestGame().SelectedRow[0], -1);
}

// Someone on the line sees neither the players' names, nor the code, nor
// the game.
TEST_F(NetGameTest, NothingOfTheGameTravelsInTheClear) {
  Listen();
  Relay relay(host->Port());
  ASSERT_NO_FATAL_FAILURE(JoinThrough(relay.Port()));
  ASSERT_NO_FATAL_FAILURE(DealAndSpit());
  const std::vector<uint8_t> state = net::EncodeFrame(net::StateMessage{hostGame().Snapshot()});
  const QByteArray clearState(reinterpret_cast<const char*>(state.data()) + 4,
                              static_cast<qsizetype>(state.size()) - 4);
  for (const QByteArray& secret :
       {QByteArray("Ann"), QByteArray("Bob"), host->Code().toLatin1(), clearState})
    EXPECT_FALSE(relay.Seen().contains(secret)) << secret.toHex().toStdString();
  EXPECT_GT(relay.Seen().size(), clearState.size());
}

// A frame altered on the way closes the connection, with the reason on both
// sides; the guest is gone as if he had left.
TEST_F(NetGameTest, AnAlteredFrameClosesTheConnection) {
  Listen();
  RawPeer peer(host->Port());
  ASSERT_TRUE(RunUntil([&] { return peer.Connected(); }));
  peer.Greet(host->Code());
  ASSERT_TRUE(RunUntil([&] { return host->HasGuest() && peer.welcome; }));
  // A frame of the right shape whose box no key sealed.
  const QByteArray forged = QByteArray::fromHex("00000014") + QByteArray(20, '\x5A');
  peer.connection->Socket().write(forged);
  ASSERT_TRUE(RunUntil([&] { return peer.closed && !host->HasGuest(); }));
  EXPECT_EQ(hostSaw, (std::vector<Closing>{{ByeReason::Unauthentic, false}}));
  EXPECT_EQ(peer.closedBy, std::make_pair(ByeReason::Unauthentic, true));
}

// Only the guest's own resume key takes his kept seat; a wrong one is
// refused like a wrong code but costs the code nothing, and a returning
// guest where no seat is kept finds the game taken.
TEST_F(NetGameTest, OnlyTheGuestsOwnKeyTakesHisKeptSeat) {
  Listen();
  RawPeer early(host->Port());
  ASSERT_TRUE(RunUntil([&] { return early.Connected(); }));
  early.Greet("0123456789abcdef0123456789abcdef", "Eve", true);
  ASSERT_TRUE(RunUntil([&] { return early.closed; }));
  EXPECT_EQ(early.refused, net::JoinRefusal::GameTaken);

  Relay relay(host->Port());
  ASSERT_NO_FATAL_FAILURE(JoinThrough(relay.Port()));
  relay.Close();
  ASSERT_TRUE(RunUntil([&] { return host->LinkLost(); }, 6000));
  const QString code = host->Code();
  for (int i = 0; i < net::NetHost::kWrongCodesPerCode; ++i) {
    RawPeer impostor(host->Port());
    ASSERT_TRUE(RunUntil([&] { return impostor.Connected(); }));
    impostor.Greet("0123456789abcdef0123456789abcdef", "Eve", true);
    ASSERT_TRUE(RunUntil([&] { return impostor.closed; }, 5000));
    EXPECT_EQ(impostor.refused, net::JoinRefusal::WrongCode);
  }
  EXPECT_TRUE(host->LinkLost());
  EXPECT_EQ(host->GuestName(), "Bob");
  EXPECT_EQ(host->Code(), code);
}

// A host of the version before the key exchange cannot read the Hello and
// closes saying so: the guest hears that the versions differ.
TEST_F(NetGameTest, AnOlderHostIsToldApartFromADroppedLink) {
  QTcpServer olderHost;
  ASSERT_TRUE(olderHost.listen(QHostAddress::LocalHost, 0));
  QObject::connect(&olderHost, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = olderHost.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
      const std::vector<uint8_t> bye = net::EncodeFrame(net::Bye{ByeReason::Malformed});
      socket->write(reinterpret_cast<const char*>(bye.data()), static_cast<qint64>(bye.size()));
      socket->disconnectFromHost();
    });
  });
  guest->Join(QHostAddress::LocalHost, olderHost.serverPort(), "1234");
  ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));
  EXPECT_EQ(failures, std::vector<JoinFailure>{JoinFailure::OtherVersion});
  EXPECT_TRUE(guest->HostProgram().isEmpty());
}

// Both players hold a card that fits the same play pile; the host's gets
// there first, and the guest's no longer fits: the guest is told he lost a
// race, not a rule.
TEST_F(NetGameTest, ARaceLostIsToldAsARace) {
  Join();
  ASSERT_NO_FATAL_FAILURE(DealAndSpit());
  constexpr int kSeven = 6, kEight = 7, kSix = 5;  // Rank(): the ace is 0
  Reshape(hostGame(), [&](GameSnapshot& state) {
    GiveTops(state, {{kPlayPile1, kSeven}, {RowPile(0, 0, 1), kEight}, {RowPile(1, 0, 1), kSix}});
  });
  hostSession.ChangeOver();
  ASSERT_TRUE(RunUntil([&] { return InStep(); }));

  // The guest's moves as his table has them: turned round.
  guestSession.Act(net::TurnedRound(PlayerAction{1, ActionKind::SelectRow, 0}));
  ASSERT_TRUE(RunUntil([&] { return hostGame().SelectedRow[1] == 0; }));
  hostSession.Act({0, ActionKind::SelectRow, 0});
  hostSession.Act({0, ActionKind::PlayOnPile, 0});
  ASSERT_TRUE(RunUntil([&] { return Rank(hostGame().TopCard(kPlayPile1)) == kEight && InStep(); }));
  guestSession.Act(net::TurnedRound(PlayerAction{1, ActionKind::PlayOnPile, 0}));
  ASSERT_TRUE(RunUntil([&] { return !guestScreen.refusals.empty(); }));
  const RefusedMove& refused = guestScreen.refusals.back();
  EXPECT_EQ(refused.reason, Refusal::Beaten);
  EXPECT_EQ(refused.onto, hostGame().TopCard(kPlayPile1));
  EXPECT_TRUE(guestGame().RefusalStillHolds(refused)) << "shown on his status bar";
}

// A host that does not come back within the patience: the guest's own table.
TEST_F(NetGameTest, AGuestWhoCannotComeBackReturnsToHisOwnTable) {
  guest->SetResumePatience(std::chrono::milliseconds(1500));
  Listen();
  Relay relay(host->Port());
  guest->Join(QHostAddress::LocalHost, relay.Port(), host->Code());
  ASSERT_TRUE(RunUntil([&] { return guest->IsJoined(); }));
  hostGame().StartNewGame();
  ASSERT_TRUE(RunUntil([&] { return InStep(); }));
  relay.Close();
  ASSERT_TRUE(RunUntil([&] { return guest->LinkLost(); }));
  ASSERT_TRUE(RunUntil([&] { return !guestSaw.empty(); }, 5000));
  EXPECT_FALSE(guest->IsJoined());
  EXPECT_FALSE(guestGame().GameInProgress());
}

class NetCountdownTest : public NetGameTest {
 protected:
  NetCountdownTest() : NetGameTest(true) {}
};

// Dropped in the middle of the countdown: the host's game is paused and
// whole, the countdown waits, the guest's seat is kept for him a while, and
// then he is gone.
TEST_F(NetCountdownTest, AConnectionDroppedMidCountdownLeavesBothPausedAndWhole) {
  host->SetResumePatience(std::chrono::milliseconds(300));
  Join();
  hostGame().StartNewGame();
  hostSession.Act({0, ActionKind::DrawOrSpit});
  guestSession.Act({0, ActionKind::DrawOrSpit});
  ASSERT_TRUE(RunUntil([&] { return hostGame().SpitCountdown > 0 && InStep(); }));
  const int countdown = hostGame().SpitCountdown;
  guest.reset();  // the guest's program is gone, without a word
  ASSERT_TRUE(RunUntil([&] { return host->LinkLost(); }));
  EXPECT_TRUE(host->HasGuest()) << "his seat waits for him";
  EXPECT_TRUE(hostGame().Paused());
  ASSERT_TRUE(RunUntil([&] { return !hostSaw.empty(); }));
  EXPECT_EQ(hostSaw, (std::vector<Closing>{{ByeReason::Left, true}}));
  EXPECT_FALSE(host->HasGuest());
  EXPECT_TRUE(hostGame().Paused());
  EXPECT_EQ(BrokenInvariant(hostGame()), "");
  QTest::qWait(1200);  // a spit tick's worth
  EXPECT_EQ(hostGame().SpitCountdown, countdown);
}

// Keep-alives hold a quiet game together: after more than the silence
// deadline without a move, neither side has fallen silent.
TEST_F(NetGameTest, AQuietGameStaysLinked) {
  Join();
  hostGame().StartNewGame();
  ASSERT_TRUE(RunUntil([&] { return InStep(); }));
  std::vector<bool> hostHeard;
  std::vector<bool> guestHeard;
  QObject::connect(host.get(), &net::NetHost::LinkChanged,
                   [&](bool lost) { hostHeard.push_back(lost); });
  QObject::connect(guest.get(), &net::NetGuest::LinkChanged,
                   [&](bool lost) { guestHeard.push_back(lost); });
  QTest::qWait(static_cast<int>(net::LinkWatch::kSilentAfter.count()) + 1000);
  EXPECT_TRUE(hostHeard.empty());
  EXPECT_TRUE(guestHeard.empty());
  EXPECT_FALSE(host->LinkLost());
  EXPECT_FALSE(guest->LinkLost());
}

// A guest that joined and then says nothing at all (his cable cut, his
// program stopped): the host notices within the deadline and pauses the
// game; a word from him again is noticed too.
TEST_F(NetGameTest, AGuestWhoFallsSilentPausesTheGame) {
  Listen();
  hostGame().StartNewGame();
  RawPeer frozen(host->Port());
  ASSERT_TRUE(RunUntil([&] { return frozen.Connected(); }));
  frozen.Greet(host->Code(), "Dee");
  ASSERT_TRUE(RunUntil([&] { return host->HasGuest() && frozen.welcome; }));
  std::vector<bool> heard;
  QObject::connect(host.get(), &net::NetHost::LinkChanged,
                   [&](bool lost) { heard.push_back(lost); });
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 6000));
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_TRUE(host->LinkLost());
  EXPECT_TRUE(hostGame().Paused());
  frozen.connection->Send(net::KeepAlive{});
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(host->LinkLost());
  EXPECT_TRUE(hostGame().Paused()) << "either player plays on when he likes";
}

// A host that welcomes the guest and then says nothing: the guest's table
// shows the game paused, and he hears of the silence.
TEST_F(NetGameTest, AHostWhoFallsSilentIsNoticedByTheGuest) {
  QTcpServer silentHost;
  ASSERT_TRUE(silentHost.listen(QHostAddress::LocalHost, 0));
  std::unique_ptr<net::Connection> hostSide;
  QObject::connect(&silentHost, &QTcpServer::newConnection, [&] {
    hostSide = std::make_unique<net::Connection>(silentHost.nextPendingConnection());
    QObject::connect(hostSide.get(), &net::Connection::Received, [&](const net::NetMessage& m) {
      if (const auto* hello = std::get_if<net::Hello>(&m)) {
        const net::PasswordExchange exchange(net::ExchangeRole::Host, "0000");
        const std::optional<net::SessionKeys> keys = exchange.Finish(hello->share);
        ASSERT_TRUE(keys.has_value());
        hostSide->Send(net::KeyShare{exchange.OwnShare()});
        hostSide->OpenWith(keys->receiving);
        hostSide->SealWith(keys->sending);
        return;
      }
      hostSide->Send(net::Welcome{kProgram, net::kProtocolVersion, 1, "Ann"});
      net::GameState playing = hostGame().Snapshot();
      playing.gameInProgress = true;
      hostSide->Send(net::StateMessage{playing});
    });
  });
  std::vector<bool> heard;
  QObject::connect(guest.get(), &net::NetGuest::LinkChanged,
                   [&](bool lost) { heard.push_back(lost); });
  guest->Join(QHostAddress::LocalHost, silentHost.serverPort(), "0000");
  ASSERT_TRUE(RunUntil([&] { return guest->IsJoined() && guestGame().GameInProgress(); }));
  EXPECT_FALSE(guestGame().Paused());
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 6000));
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_TRUE(guest->LinkLost());
  EXPECT_TRUE(guestGame().Paused());
}

TEST_F(NetGameTest, AHostThatLeavesEndsTheGuestsNetworkGame) {
  Join();
  hostGame().StartNewGame();
  ASSERT_TRUE(RunUntil([&] { return InStep(); }));
  const size_t callsBefore = guestScreen.calls.size();
  host->Leave();
  ASSERT_TRUE(RunUntil([&] { return !guestSaw.empty(); }));
  EXPECT_EQ(guestSaw, (std::vector<Closing>{{ByeReason::Left, true}}));
  EXPECT_FALSE(guest->IsJoined());
  // His own table, empty.
  EXPECT_FALSE(guestGame().GameInProgress());
  EXPECT_EQ(guestGame().PileCount(kDeckPile), kCardCount);
  EXPECT_NE(std::find(guestScreen.calls.begin() + static_cast<long>(callsBefore),
                      guestScreen.calls.end(), "RedrawTable"),
            guestScreen.calls.end());
}

}  // namespace
}  // namespace tavik::testing
