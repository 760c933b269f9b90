#pragma once
// NetGuest: this machine's player joins a game that another machine holds.
// The guest's game session keeps a copy of the host's game, turned round so
// that the guest plays from the bottom of his table as Player 1; his actions
// go to the host, turned back, and only the host's game changes the game.

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <string>

#include "engine/player_actions.h"
#include "net/connection.h"

namespace tavik {
class GameSession;
}

namespace tavik::net {

// Why a join did not happen.
enum class JoinFailure { WrongCode, OtherVersion, GameTaken, Refused, Unreachable, Dropped };

class NetGuest : public QObject, private PlayerActions {
  Q_OBJECT
 public:
  // The guest's own seat on his table.
  static constexpr int kLocalSeat = 0;

  NetGuest(GameSession& session, std::string program, std::string name, QObject* parent = nullptr);
  ~NetGuest() override;

  void Join(const QHostAddress& address, quint16 port, const QString& code);
  bool IsJoined() const { return joined_; }
  QString HostName() const { return hostName_; }
  QString HostProgram() const { return hostProgram_; }
  // The guest's Pause: both games pause, on the host's word.
  void Pause();
  void Leave();
  // While the host is silent: for how long.
  bool LinkLost() const { return host_ != nullptr && host_->IsSilent(); }
  std::chrono::seconds SilentFor() const {
    return host_ != nullptr ? host_->SilentFor() : std::chrono::seconds(0);
  }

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
  void HostSilenceChanged(bool silent);
  void Receive(const NetMessage& message);
  void ConnectionClosed(ByeReason reason, bool theirs);
  // The copy takes the state and is drawn whole.
  void ShowState(const GameState& state);

  // PlayerActions: this machine's keys and mouse, for the guest's own seat.
  void Act(const PlayerAction& action) override;

  GameSession& session_;
  std::string program_;
  std::string name_;
  QPointer<Connection> host_;
  bool joined_ = false;
  QString hostName_;
  QString hostProgram_;
  // The guest's own game's control mode, for his own table after the game.
  int16_t ownControlMode_ = 0;
};

}  // namespace tavik::net
