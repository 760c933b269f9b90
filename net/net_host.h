#pragma once
// NetHost: this machine holds the game and a player at another machine joins
// it. The host's game session runs the one game; the guest takes Player 2's
// seat, sends only that seat's actions, and is sent the whole game state
// after each change. The host's own keys and mouse act only for Player 1.

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/player_actions.h"
#include "net/connection.h"
#include "net/host_dialer.h"
#include "net/link_delay.h"
#include "session/game_screen.h"

namespace tavik {
class GameSession;
}

namespace tavik::net {

class NetHost : public QObject, private GameScreen, private PlayerActions {
  Q_OBJECT
 public:
  static constexpr int kHostSeat = 0;
  static constexpr int kGuestSeat = 1;

  // `program` is this program's version; `name` the host player's name.
  NetHost(GameSession& session, std::string program, std::string name, QObject* parent = nullptr);
  ~NetHost() override;

  // Listens on `address` only; port 0 takes any free port. False, with the
  // reason in `error`, when the address or port cannot be had.
  bool Listen(const QHostAddress& address, quint16 port, QString* error);
  QHostAddress Address() const { return server_.serverAddress(); }
  quint16 Port() const { return server_.serverPort(); }
  // Four digits the guest must type; a new one for each game.
  QString Code() const { return code_; }
  void NewCode();
  // A code the guest's copy was given, not typed (a game across the
  // internet): it never changes, and a wrong one is refused at once.
  void TakeCode(const QString& code);
  // A line made by other means than the host's own port: the relay's.
  void Offer(QTcpSocket* socket, const QByteArray& early);
  // The way the guest's line goes; which line it is, 0 for his join's, n for
  // the nth made again after a loss.
  LineKind GuestLine() const { return guestLine_; }
  int LineNumber() const { return line_; }
  // A guest sits in Player 2's seat: connected, or his link lost and his
  // seat kept for him.
  bool HasGuest() const { return guest_ != nullptr || away_; }
  QString GuestName() const { return guestName_; }
  // Ends the network game: the guest is told, and nobody more may join.
  void Leave();
  // While the guest's link is lost (silent, or broken): for how long. He
  // may come back with his resume key until kResumePatience has passed;
  // then he is gone as if he had left.
  bool LinkLost() const { return away_; }
  std::chrono::seconds SilentFor() const;
  static constexpr std::chrono::seconds kResumePatience{60};
  void SetResumePatience(std::chrono::milliseconds patience) { awayTimer_.setInterval(patience); }

  // A connection that has not finished the key exchange by then is closed;
  // so many may wait for it at once, the one that waited longest making room
  // for a new one: no idle connection can keep the real guest out, nor use
  // up the host's files.
  static constexpr int kMaxGreeting = 8;
  void SetGreetingPatience(std::chrono::milliseconds patience) { greetingPatience_ = patience; }
  // After so many wrong codes the code changes. A wrong code's refusal waits
  // kWrongCodeWait, twice as long for each further wrong code, and every
  // join behind it waits too: a few guesses a minute at most.
  static constexpr int kWrongCodesPerCode = 3;
  static constexpr std::chrono::milliseconds kWrongCodeWait{2000};
  void SetWrongCodeWait(std::chrono::milliseconds wait) { wrongCodeWait_ = wait; }
  // The link's one-way delay, from the pings' round trips.
  std::chrono::milliseconds OneWayDelay() const { return delay_.OneWay(); }
  static constexpr std::chrono::milliseconds kPingEvery{1000};
  // A link slower than this still plays; the host's plays wait no longer.
  static constexpr std::chrono::milliseconds kLongestHold{250};
  // On a link faster than this (one network, one machine) neither side gains
  // an edge anyone could feel: the host's plays go at once.
  static constexpr std::chrono::milliseconds kShortestHold{5};

 signals:
  void GuestJoined(const QString& name);
  // The guest is gone: he left, his connection dropped, or this side closed
  // it for the reason given. A running game is paused.
  void GuestLeft(tavik::net::ByeReason reason, bool theirs);
  // The machine ran short of open files: new connections wait a moment.
  void AcceptingPaused();
  // The guest fell silent (the game is paused), or was heard again.
  void LinkChanged(bool lost);
  // Someone tried kWrongCodesPerCode wrong codes: this is the new one.
  void CodeChanged(const QString& code);

 private:
  void Accept();
  void Greet(Connection* connection, LineKind kind);
  // The first message of a connection that is not the guest's: his Hello,
  // answered with the host's share of the key exchange.
  void Greeted(Connection& connection, const NetMessage& message);
  // The connection's first sealed frame: his Join, opened under the keys of
  // the exchange (the secret was right), or nullopt (it was wrong).
  void Proved(Connection& connection, std::optional<net::Join> join);
  // The first join proved or disproved, unless a wrong code's refusal still
  // waits.
  void JudgeNext();
  // The refusal, in the clear (nothing is sealed before a join is proved).
  void Refuse(Connection& connection, JoinRefusal reason);
  void Join(Connection& connection, const net::Join& join);
  // The guest whose link was lost takes his seat again on `connection`.
  void Resume(Connection& connection);
  // The guest's connection, and what it says, from now on.
  void Seat(Connection& connection);
  void StartPings();
  void LinkLostAt(LinkWatch::Clock::time_point since);
  void Receive(const NetMessage& message);
  void GuestClosed(ByeReason reason, bool theirs, bool broken);
  // The guest is gone for good: the host's own players again.
  void GuestGone(ByeReason reason, bool theirs);
  // Both players humans, each with his own control; or the host's own
  // choice of players again once the guest is gone.
  void SeatPlayers(const Seats& seats);
  // The state as it is now, unless the guest has it already.
  void SendState();

  // GameScreen: the state goes out once each change is over, and at each
  // card shown during a deal; the drawing calls themselves send nothing.
  void DrawPileCard(int, int) override {}
  void EraseTopCard(int) override {}
  void ToggleReadyMarker(int) override {}
  void DrawSpitDigit() override {}
  void DrawPausedPicture() override {}
  void RedrawTable() override {}
  void SetCustomPointer(bool) override {}
  void ChangeOver() override { SendState(); }
  void MoveRefused(const RefusedMove& move) override;
  void MessageShown(const Message& message) override;

  // PlayerActions: this machine's keys and mouse, for the host's seat only.
  // While a guest plays, the host's plays onto the play piles wait the
  // link's one-way delay, as the guest's do on their way: a race for a pile
  // goes to whoever pressed first, not to whoever sits at the host's game.
  // The host's actions behind a waiting play wait with it, in order.
  void Act(const PlayerAction& action) override;
  void ReleaseHeld();

  GameSession& session_;
  std::string program_;
  std::string name_;
  QTcpServer server_;
  QString code_;
  bool unguessable_ = false;
  LineKind guestLine_ = LineKind::Direct;
  int line_ = 0;
  QPointer<Connection> guest_;  // once his join was taken
  struct Greeting {
    QPointer<Connection> connection;
    LineKind kind = LineKind::Direct;
    bool returning = false;         // the secret is the resume key, not the code
    QString code;                   // the code of the exchange, when not returning
    bool proved = false;            // its first sealed frame came: judged next
    std::optional<net::Join> join;  // the frame opened: the secret was right
  };
  std::vector<Greeting>::iterator FindGreeting(const Connection* connection);
  std::vector<Greeting> greeting_;
  bool judging_ = false;   // a wrong code's refusal waits
  int wrongCodes_ = 0;     // since the last join
  std::string resumeKey_;  // the guest's, given in his Welcome
  bool away_ = false;      // his link is lost, his seat kept
  LinkWatch::Clock::time_point lostAt_;
  QTimer awayTimer_;
  std::chrono::milliseconds wrongCodeWait_ = kWrongCodeWait;
  std::chrono::milliseconds greetingPatience_{5000};
  QString guestName_;
  // The host's game's control mode before the guest came.
  int16_t ownControlMode_ = 0;
  std::optional<GameState> lastSent_;
  LinkDelay delay_;
  QTimer pingTimer_;
  struct Held {
    LinkWatch::Clock::time_point due;
    PlayerAction action;
  };
  std::deque<Held> held_;
  QTimer releaseTimer_;
};

}  // namespace tavik::net
