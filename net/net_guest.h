#pragma once
// NetGuest: this machine's player joins a game that another machine holds.
// The guest's game session keeps a copy of the host's game, turned round so
// that the guest plays from the bottom of his table as Player 1; his actions
// go to the host, turned back, and only the host's game changes the game.

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/player_actions.h"
#include "net/connection.h"
#include "net/host_dialer.h"

namespace tavik {
class GameSession;
}

namespace tavik::net {

class NetGuest : public QObject, private PlayerActions {
  Q_OBJECT
 public:
  // The guest's own seat on his table.
  static constexpr int kLocalSeat = 0;

  NetGuest(GameSession& session, std::string program, std::string name, QObject* parent = nullptr);
  ~NetGuest() override;

  // Joins the host on one network.
  void Join(const QHostAddress& address, quint16 port, const QString& code);
  // Joins the host by the ways `dialer` knows, proving the join with `code`.
  void Join(std::unique_ptr<HostDialer> dialer, const QString& code);
  bool IsJoined() const { return joined_; }
  // The way the line to the host goes.
  LineKind Line() const { return lineKind_; }
  QString HostName() const { return hostName_; }
  QString HostProgram() const { return hostProgram_; }
  // The guest's Pause: both games pause, on the host's word.
  void Pause();
  void Leave();
  // While the link to the host is lost (silent, or broken): for how long.
  // Meanwhile the guest connects again and again, with his resume key, for
  // up to kResumePatience; then the network game is over.
  bool LinkLost() const { return away_; }
  std::chrono::seconds SilentFor() const;
  static constexpr std::chrono::seconds kResumePatience{60};
  static constexpr std::chrono::milliseconds kRetryEvery{1000};
  void SetResumePatience(std::chrono::milliseconds patience) { patience_ = patience; }

 signals:
  void Joined(const QString& hostName);
  void JoinFailed(tavik::net::JoinFailure failure);
  // The network game is over: the host left or dropped, or this side closed
  // it for the reason given. The guest's table is empty again.
  void Closed(tavik::net::ByeReason reason, bool theirs);
  // The host fell silent (his table is shown paused meanwhile), or was heard
  // again.
  void LinkChanged(bool lost);

 private:
  void LineReached(QTcpSocket* socket, const QByteArray& early, LineKind kind);
  // The host welcomed the guest on `line`: it is the one line from now on.
  void Proved(Connection& line, LineKind kind, const net::Welcome& welcome);
  void DropLine(Connection& line);
  void TryEnded();
  void StopTrying();
  void Welcomed(const net::Welcome& welcome);
  void HostSilenceChanged(bool silent);
  // The host's connection, and what it says, from now on.
  void Take(Connection& connection);
  void LoseLink(LinkWatch::Clock::time_point since);
  // One more try to reach the host with the resume key.
  void Retry();
  void Resumed(Connection& connection);
  // The network game is over: the guest's own table again.
  void End(ByeReason reason, bool theirs);
  void Receive(const NetMessage& message);
  void ConnectionClosed(ByeReason reason, bool theirs);
  // The copy takes the state and is drawn whole.
  void ShowState(const GameState& state);
  // A host's state that does not show the guest's own cursor move or
  // selection yet keeps them as the guest made them.
  void KeepPrediction(GameState& state);
  // The guest's move the host refused: his copy shows the host's table again.
  void TakeBackPrediction();

  // PlayerActions: this machine's keys and mouse, for the guest's own seat.
  void Act(const PlayerAction& action) override;

  GameSession& session_;
  std::string program_;
  std::string name_;
  QPointer<Connection> host_;
  std::unique_ptr<HostDialer> dialer_;
  std::string code_;
  // Lines that reached something and are proving themselves.
  std::vector<QPointer<Connection>> trying_;
  // Why the try failed, the host's own word before a way's.
  std::optional<JoinFailure> failure_;
  int line_ = 0;  // 0 for the join's line, n for the nth made again
  LineKind lineKind_ = LineKind::Direct;
  std::string resumeKey_;
  bool away_ = false;  // the link is lost; trying to come back
  LinkWatch::Clock::time_point lostAt_;
  QTimer retryTimer_;
  std::chrono::milliseconds patience_ = kResumePatience;
  // Where the guest's own cursor went and which row he selected on his copy,
  // until a host's state shows them there; past kPredictionPatience without
  // one, or once the host refused a move of his, the host's word stands.
  static constexpr std::chrono::milliseconds kPredictionPatience{1500};
  struct Prediction {
    std::optional<int16_t> cursor;
    std::optional<int16_t> selectedRow;
    LinkWatch::Clock::time_point until;
  };
  Prediction predicted_;
  // The host's last state, turned round, before any prediction.
  std::optional<GameState> hostState_;
  bool joined_ = false;
  QString hostName_;
  QString hostProgram_;
  // The guest's own game's control mode, for his own table after the game.
  int16_t ownControlMode_ = 0;
};

}  // namespace tavik::net
