#include "net/net_guest.h"

#include <QTcpSocket>

#include "net/game_copy.h"
#include "session/game_session.h"

namespace tavik::net {

NetGuest::NetGuest(GameSession& session, std::string program, std::string name, QObject* parent)
    : QObject(parent), session_(session), program_(std::move(program)), name_(std::move(name)) {}

NetGuest::~NetGuest() {
  if (joined_) session_.SetActionSink(nullptr);
}

void NetGuest::Join(const QHostAddress& address, quint16 port, const QString& code) {
  auto* socket = new QTcpSocket;
  host_ = new Connection(socket, this);
  connect(host_, &Connection::Received, this, &NetGuest::Receive);
  connect(host_, &Connection::Closed, this, &NetGuest::ConnectionClosed);
  connect(socket, &QTcpSocket::connected, this, [this, code] {
    host_->Send(Hello{program_, kProtocolVersion, code.toStdString(), name_,
                      OwnControl(session_.GameState().settings.ControlMode)});
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    if (joined_ || host_ == nullptr || host_->Socket().state() == QAbstractSocket::ConnectedState)
      return;
    host_->deleteLater();
    host_ = nullptr;
    emit JoinFailed(error == QAbstractSocket::ConnectionRefusedError ? JoinFailure::Refused
                                                                     : JoinFailure::Unreachable);
  });
  socket->connectToHost(address, port);
}

void NetGuest::Receive(const NetMessage& message) {
  if (!joined_) {
    if (const auto* refused = std::get_if<JoinRefused>(&message)) {
      hostProgram_ = QString::fromStdString(refused->program);
      static constexpr JoinFailure kFailures[] = {JoinFailure::WrongCode, JoinFailure::OtherVersion,
                                                  JoinFailure::GameTaken};
      const JoinFailure failure = kFailures[static_cast<int>(refused->reason) - 1];
      Connection* gone = host_;
      host_ = nullptr;
      gone->disconnect(this);
      gone->Close(ByeReason::Left);
      gone->deleteLater();
      emit JoinFailed(failure);
      return;
    }
    const auto* welcome = std::get_if<net::Welcome>(&message);
    if (welcome == nullptr || welcome->seat != 1) {
      host_->Close(ByeReason::OutOfTurn);
      return;
    }
    joined_ = true;
    ownControlMode_ = session_.GameState().settings.ControlMode;
    hostName_ = QString::fromStdString(welcome->name);
    hostProgram_ = QString::fromStdString(welcome->program);
    session_.StopTimers();
    session_.SetActionSink(this);
    connect(host_, &Connection::SilenceChanged, this, &NetGuest::HostSilenceChanged);
    host_->Watch();
    emit Joined(hostName_);
    return;
  }
  if (const auto* state = std::get_if<StateMessage>(&message)) {
    ShowState(TurnedRound(state->state));
  } else if (const auto* refusal = std::get_if<RefusalMessage>(&message)) {
    session_.MoveRefused(TurnedRound(refusal->move));
    session_.ChangeOver();
  } else if (const auto* notice = std::get_if<NoticeMessage>(&message)) {
    session_.ShowMessage(notice->message);
  } else {
    host_->Close(ByeReason::OutOfTurn);
  }
}

void NetGuest::ShowState(const GameState& state) {
  Game& game = session_.GameState();
  const bool wasInProgress = game.GameInProgress();
  const bool wasPaused = game.Paused();
  game.Restore(state);
  session_.RedrawTable();
  if (game.GameInProgress() != wasInProgress)
    session_.SetGameMenuItemsEnabled(game.GameInProgress());
  if (game.Paused() != wasPaused) session_.SetPauseCaption(game.Paused());
  session_.SetCustomPointer(!game.Paused() && game.PlayEnabled() && game.IsMousePlayer(kLocalSeat));
  const bool animate = !game.Paused() && game.PlayEnabled() && game.IsAnimatedBack();
  if (session_.IsTimerRunning(GameTimer::Animate) != animate)
    session_.SetTimerEnabled(GameTimer::Animate, animate);
  // The copy changed at one stroke, with no change of the game's own.
  session_.ChangeOver();
}

// Both sides pause at once: the host pauses his game, and the guest's copy
// shows it paused until the host's next state says how it stands.
void NetGuest::HostSilenceChanged(bool silent) {
  if (silent) {
    GameState paused = session_.GameState().Snapshot();
    paused.paused = paused.gameInProgress;
    ShowState(paused);
  }
  emit LinkChanged(silent);
}

void NetGuest::ConnectionClosed(ByeReason reason, bool theirs) {
  const bool wasJoined = joined_;
  Connection* gone = host_;
  host_ = nullptr;
  joined_ = false;
  if (gone != nullptr) gone->deleteLater();
  if (!wasJoined) {
    emit JoinFailed(JoinFailure::Dropped);
    return;
  }
  session_.SetActionSink(nullptr);
  ShowState(EmptyTableState(ownControlMode_));
  emit Closed(reason, theirs);
}

void NetGuest::Act(const PlayerAction& action) {
  if (!joined_ || action.seat != kLocalSeat) return;
  host_->Send(ActionMessage{TurnedRound(action)});
}

void NetGuest::Pause() {
  if (joined_) host_->Send(PauseMessage{});
}

void NetGuest::Leave() {
  if (host_ != nullptr) host_->Close(ByeReason::Left);
}

}  // namespace tavik::net
