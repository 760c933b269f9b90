// Races for one play pile across a slow link: a host and a guest in one
// process, joined through a link that delays every byte (40 +- 10 ms one
// way, or as given), both holding a card for the same pile, pressing a few
// milliseconds apart in either order. Prints how many races each side won
// and how many went to whoever pressed first. Run by hand:
//   race_bench [RACES [DELAY_MS [JITTER_MS]]]      (default 100 races, 40 +- 10 ms)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <functional>
#include <random>

#include "engine/random.h"
#include "net/game_copy.h"
#include "net/net_guest.h"
#include "net/net_host.h"
#include "session/game_session.h"
#include "tests/support/game_setup.h"
#include "tests/support/run_until.h"

namespace tavik {
namespace {

using testing::GiveTops;

// Every byte each way waits its delay, in order, as on a long line.
class SlowLink {
 public:
  SlowLink(quint16 hostPort, int delayMs, int jitterMs)
      : hostPort_(hostPort), delay_(delayMs), jitter_(jitterMs) {
    clock_.start();
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* near = server_.nextPendingConnection()) {
        auto* far = new QTcpSocket(near);
        far->connectToHost(QHostAddress::LocalHost, hostPort_);
        auto* toHost = new Direction(far);
        auto* toGuest = new Direction(near);
        QObject::connect(near, &QObject::destroyed, [toHost, toGuest] {
          delete toHost;
          delete toGuest;
        });
        QObject::connect(near, &QTcpSocket::readyRead, far,
                         [this, near, toHost] { Later(*toHost, near->readAll()); });
        QObject::connect(far, &QTcpSocket::readyRead, near,
                         [this, far, toGuest] { Later(*toGuest, far->readAll()); });
      }
    });
  }
  quint16 Port() const { return server_.serverPort(); }

 private:
  // One way of one connection: the chunks in flight, each with when it lands.
  struct Direction {
    explicit Direction(QTcpSocket* to) : socket(to) { timer.setSingleShot(true); }
    QTcpSocket* socket;
    std::deque<std::pair<qint64, QByteArray>> inFlight;
    QTimer timer;
  };

  void Later(Direction& way, QByteArray bytes) {
    std::uniform_int_distribution<int> wobble(-jitter_, jitter_);
    qint64 due = clock_.elapsed() + delay_ + wobble(random_);
    if (!way.inFlight.empty()) due = std::max(due, way.inFlight.back().first);
    way.inFlight.emplace_back(due, std::move(bytes));
    if (!way.timer.isActive()) Land(way);
  }

  void Land(Direction& way) {
    while (!way.inFlight.empty() && way.inFlight.front().first <= clock_.elapsed()) {
      way.socket->write(way.inFlight.front().second);
      way.inFlight.pop_front();
    }
    if (way.inFlight.empty()) return;
    way.timer.disconnect();
    QObject::connect(&way.timer, &QTimer::timeout, [this, &way] { Land(way); });
    way.timer.start(static_cast<int>(way.inFlight.front().first - clock_.elapsed()));
  }

  quint16 hostPort_;
  int delay_;
  int jitter_;
  QTcpServer server_;
  std::mt19937 random_{7};
  QElapsedTimer clock_;
};

bool RunUntil(const std::function<bool()>& done) { return testing::RunUntil(done, 5000); }

void Wait(int ms) {
  QElapsedTimer t;
  t.start();
  testing::RunUntil([&] { return t.elapsed() >= ms; }, ms + 1000);
}

int Main(int races, int delayMs, int jitterMs) {
  Settings settings;
  settings.ControlMode = 2;
  settings.ShuffleTimes = 1000;
  settings.SpitDelay = false;
  MtRandom hostRandom{4242}, guestRandom{77};
  GameSession hostSession(settings, hostRandom);
  GameSession guestSession(settings, guestRandom);
  net::NetHost host(hostSession, "bench", "Ann");
  net::NetGuest guest(guestSession, "bench", "Bob");
  host.Listen(QHostAddress::LocalHost, 0, nullptr);
  SlowLink link(host.Port(), delayMs, jitterMs);
  guest.Join(QHostAddress::LocalHost, link.Port(), host.Code());
  Game& hostGame = hostSession.GameState();
  Game& guestGame = guestSession.GameState();
  const auto inStep = [&] { return net::TurnedRound(guestGame.Snapshot()) == hostGame.Snapshot(); };
  if (!RunUntil([&] { return guest.IsJoined() && host.HasGuest(); })) {
    std::fprintf(stderr, "the guest did not join\n");
    return 1;
  }
  hostGame.StartNewGame();
  hostSession.Act({0, ActionKind::DrawOrSpit});
  guestSession.Act({0, ActionKind::DrawOrSpit});
  RunUntil([&] { return hostGame.PileCount(kPlayPile1) > 0 && inStep(); });
  Wait(3000);  // a few pings: the host knows the link's delay

  constexpr int kSeven = 6, kEight = 7, kSix = 5;  // Rank(): the ace is 0
  std::mt19937 random(11);
  std::uniform_int_distribution<int> apart(-jitterMs - 15, jitterMs + 15);
  int hostWins = 0, guestWins = 0, firstWins = 0, ties = 0;
  const int guestRow = net::TurnedRound(PlayerAction{1, ActionKind::SelectRow, 0}).target;
  const int guestPile = net::TurnedRound(PlayerAction{1, ActionKind::PlayOnPile, 0}).target;
  // Every race starts from the same table.
  GameSnapshot start = hostGame.Snapshot();
  GiveTops(start, {{kPlayPile1, kSeven}, {RowPile(0, 0, 1), kEight}, {RowPile(1, 0, 1), kSix}});
  for (int race = 0; race < races; ++race) {
    hostGame.Restore(start);
    hostSession.ChangeOver();
    if (!RunUntil(inStep)) {
      const GameSnapshot a = hostGame.Snapshot(), b = net::TurnedRound(guestGame.Snapshot());
      std::fprintf(
          stderr, "race %d: no step: cards %d sel %d/%d %d/%d cur %d/%d %d/%d spit %d%d p %d\n",
          race, a.cardOrder == b.cardOrder, a.selectedRow[0], b.selectedRow[0], a.selectedRow[1],
          b.selectedRow[1], a.cursorPile[0], b.cursorPile[0], a.cursorPile[1], b.cursorPile[1],
          a.wantsSpit[0], b.wantsSpit[0], a.paused == b.paused);
      return 1;
    }
    guestSession.Act({0, ActionKind::SelectRow, guestRow});
    hostSession.Act({0, ActionKind::SelectRow, 0});
    if (!RunUntil([&] { return hostGame.SelectedRow[1] == 0 && inStep(); }))
      return std::fprintf(stderr, "race %d: no selection\n", race), 1;
    const int gap = apart(random);  // the guest's press after the host's, in ms
    const int hostAt = 50 + std::max(0, -gap), guestAt = 50 + std::max(0, gap);
    QTimer::singleShot(hostAt, Qt::PreciseTimer, [&] {
      hostSession.Act({0, ActionKind::PlayOnPile, 0});
    });
    QTimer::singleShot(guestAt, Qt::PreciseTimer, [&] {
      guestSession.Act({0, ActionKind::PlayOnPile, guestPile});
    });
    Wait(std::max(hostAt, guestAt) + 4 * delayMs + 4 * jitterMs + 100);
    const int top = Rank(hostGame.TopCard(kPlayPile1));
    const bool hostWon = top == kEight;
    (hostWon ? hostWins : guestWins) += top == kEight || top == kSix;
    if (gap == 0)
      ++ties;
    else if (hostWon == (gap > 0))
      ++firstWins;
  }
  std::printf("%d races at %d +- %d ms one way (presses up to %d ms apart): host %d, guest %d; "
              "the first to press won %d of %d\n",
              races, delayMs, jitterMs, jitterMs + 15, hostWins, guestWins, firstWins,
              races - ties);
  return 0;
}

}  // namespace
}  // namespace tavik

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int races = argc > 1 ? std::atoi(argv[1]) : 100;
  const int delay = argc > 2 ? std::atoi(argv[2]) : 40;
  const int jitter = argc > 3 ? std::atoi(argv[3]) : 10;
  return tavik::Main(races, delay, jitter);
}
