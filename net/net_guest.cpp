#include "net/net_guest.h"

#include <QTcpSocket>

#include "net/lan_dialer.h"

#include "engine/winner_message.h"
#include "net/game_copy.h"
#include "net/guest_handshake.h"
#include "session/game_session.h"

namespace tavik::net {

NetGuest::NetGuest(GameSession& session, std::string program, std::string name, QObject* parent)
    : QObject(parent), session_(session), program_(std::move(program)), name_(std::move(name)) {
  retryTimer_.setInterval(kRetryEvery);
  connect(&retryTimer_, &QTimer::timeout, this, &NetGuest::Retry);
}

NetGuest::~NetGuest() {
  if (joined_) session_.SetActionSink(nullptr);
}

void NetGuest::Join(const QHostAddress& address, quint16 port, const QString& code) {
  Join(std::make_unique<LanDialer>(address, port), code);
}

void NetGuest::Join(std::unique_ptr<HostDialer> dialer, const QString& code) {
  dialer_ = std::move(dialer);
  code_ = code.toStdString();
  connect(dialer_.get(), &HostDialer::Reached, this, &NetGuest::LineReached);
  connect(dialer_.get(), &HostDialer::Failed, this, [this](JoinFailure failure) {
    if (!failure_) failure_ = failure;
    TryEnded();
  });
  dialer_->Dial(line_);
}

// Each line that reached something proves itself with the join's
// handshake: with the code at first, with the resume key once joined.
void NetGuest::LineReached(QTcpSocket* socket, const QByteArray& early, LineKind kind) {
  auto* line = new Connection(socket, this, early);
  trying_.emplace_back(line);
  const bool returning = joined_;
  const int16_t control = returning ? ownControlMode_ : session_.GameState().settings.ControlMode;
  auto* handshake = new GuestHandshake(*line, program_, returning ? resumeKey_ : code_, returning,
                                       net::Join{name_, OwnControl(control)}, line);
  connect(handshake, &GuestHandshake::Welcomed, this,
          [this, line, kind](const net::Welcome& welcome) { Proved(*line, kind, welcome); });
  connect(handshake, &GuestHandshake::Refused, this,
          [this, line](JoinRefusal reason, const QString& hostProgram) {
            hostProgram_ = hostProgram;
            static constexpr JoinFailure kFailures[] = {
                JoinFailure::WrongCode, JoinFailure::OtherVersion, JoinFailure::GameTaken};
            failure_ = kFailures[static_cast<int>(reason) - 1];
            DropLine(*line);
          });
  // A host of a version before the key exchange cannot read the Hello, and
  // says so as it closes.
  connect(line, &Connection::Closed, this, [this, line](ByeReason reason, bool theirs) {
    if (!failure_ || *failure_ == JoinFailure::NoLine)
      failure_ = theirs && reason == ByeReason::Malformed ? JoinFailure::OtherVersion
                                                          : JoinFailure::Dropped;
    DropLine(*line);
  });
}

void NetGuest::DropLine(Connection& line) {
  line.disconnect(this);
  line.deleteLater();
  std::erase_if(trying_,
                [&line](const QPointer<Connection>& c) { return c == &line || c.isNull(); });
  TryEnded();
}

// Once no way of the try is left, a join has failed, and a guest coming back
// whom the host no longer knows is at the end of his game. A try that only
// found nothing is made again by the retries.
void NetGuest::TryEnded() {
  if (!trying_.empty() || dialer_->Trying()) return;
  if (!joined_) {
    emit JoinFailed(failure_.value_or(JoinFailure::Unreachable));
    return;
  }
  const bool refused =
      failure_ && (*failure_ == JoinFailure::WrongCode || *failure_ == JoinFailure::OtherVersion ||
                   *failure_ == JoinFailure::GameTaken);
  if (away_ && refused) End(ByeReason::Left, true);
}

void NetGuest::Proved(Connection& line, LineKind kind, const net::Welcome& welcome) {
  line.disconnect(this);
  std::erase_if(trying_,
                [&line](const QPointer<Connection>& c) { return c == &line || c.isNull(); });
  // The others lost the race: the host has this one.
  for (const QPointer<Connection>& other : trying_) {
    if (other == nullptr) continue;
    other->disconnect(this);
    other->Close(ByeReason::Left);
    other->deleteLater();
  }
  trying_.clear();
  dialer_->Stop();
  failure_.reset();
  lineKind_ = kind;
  if (joined_) return Resumed(line);
  host_ = &line;
  connect(host_, &Connection::Closed, this, &NetGuest::ConnectionClosed);
  Welcomed(welcome);
}

void NetGuest::Welcomed(const net::Welcome& welcome) {
  if (welcome.seat != 1) return host_->Close(ByeReason::OutOfTurn);
  joined_ = true;
  ownControlMode_ = session_.GameState().settings.ControlMode;
  hostName_ = QString::fromStdString(welcome.name);
  hostProgram_ = QString::fromStdString(welcome.program);
  resumeKey_ = welcome.resume;
  session_.StopTimers();
  session_.SetActionSink(this);
  connect(host_, &Connection::Received, this, &NetGuest::Receive);
  connect(host_, &Connection::SilenceChanged, this, &NetGuest::HostSilenceChanged);
  host_->Watch();
  emit Joined(hostName_);
}

void NetGuest::Receive(const NetMessage& message) {
  if (const auto* state = std::get_if<StateMessage>(&message)) {
    hostState_ = TurnedRound(state->state);
    GameState shown = *hostState_;
    KeepPrediction(shown);
    ShowState(shown);
  } else if (const auto* refusal = std::get_if<RefusalMessage>(&message)) {
    const RefusedMove move = TurnedRound(refusal->move);
    if (move.player == kLocalSeat) TakeBackPrediction();
    session_.MoveRefused(move);
    session_.ChangeOver();
  } else if (const auto* notice = std::get_if<NoticeMessage>(&message)) {
    // The host's words name the seats of his table; the guest's is turned.
    session_.ShowMessage(SeenFromTheOtherSide(notice->message));
  } else if (const auto* ping = std::get_if<Ping>(&message)) {
    host_->Send(Pong{ping->stamp});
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

void NetGuest::HostSilenceChanged(bool silent) {
  if (silent) {
    LoseLink(LinkWatch::Clock::now() - host_->SilentFor());
    return;
  }
  // The old link healed by itself before a new one was made.
  if (!away_) return;
  away_ = false;
  retryTimer_.stop();
  StopTrying();
  emit LinkChanged(false);
}

// Both sides pause at once: the host pauses his game, and the guest's copy
// shows it paused until the host's next state says how it stands. Then the
// guest tries to come back, again and again.
void NetGuest::LoseLink(LinkWatch::Clock::time_point since) {
  if (away_) return;
  away_ = true;
  lostAt_ = since;
  GameState paused = session_.GameState().Snapshot();
  paused.paused = paused.gameInProgress;
  ShowState(paused);
  retryTimer_.start();
  emit LinkChanged(true);
  Retry();
}

std::chrono::seconds NetGuest::SilentFor() const {
  if (!away_) return {};
  return std::chrono::duration_cast<std::chrono::seconds>(LinkWatch::Clock::now() - lostAt_);
}

void NetGuest::Retry() {
  if (!away_) return;
  if (LinkWatch::Clock::now() - lostAt_ >= patience_) {
    End(ByeReason::Left, true);
    return;
  }
  if (!trying_.empty()) return;  // a line reached the host: it is proving itself
  failure_.reset();
  dialer_->Dial(line_ + 1);
}

// The host has the guest back: his next state puts both tables in step.
void NetGuest::Resumed(Connection& connection) {
  ++line_;
  if (host_ != nullptr) {
    host_->disconnect(this);
    host_->deleteLater();
  }
  host_ = &connection;
  connect(host_, &Connection::Received, this, &NetGuest::Receive);
  connect(host_, &Connection::Closed, this, &NetGuest::ConnectionClosed);
  connect(host_, &Connection::SilenceChanged, this, &NetGuest::HostSilenceChanged);
  host_->Watch();
  away_ = false;
  retryTimer_.stop();
  emit LinkChanged(false);
}

// A link that broke is tried again; one the host closed, or this side, ends
// the network game.
void NetGuest::ConnectionClosed(ByeReason reason, bool theirs) {
  Connection* gone = host_;
  const bool broken = theirs && gone != nullptr && !gone->ByeHeard();
  host_ = nullptr;
  if (gone != nullptr) gone->deleteLater();
  if (!joined_) {
    emit JoinFailed(JoinFailure::Dropped);
    return;
  }
  if (broken) {
    LoseLink(LinkWatch::Clock::now());
    return;
  }
  End(reason, theirs);
}

void NetGuest::StopTrying() {
  for (const QPointer<Connection>& line : trying_) {
    if (line == nullptr) continue;
    line->disconnect(this);
    line->deleteLater();
  }
  trying_.clear();
  dialer_->Stop();
}

void NetGuest::End(ByeReason reason, bool theirs) {
  away_ = false;
  retryTimer_.stop();
  StopTrying();
  if (host_ != nullptr) {
    host_->disconnect(this);
    host_->deleteLater();
    host_ = nullptr;
  }
  joined_ = false;
  predicted_ = {};
  hostState_.reset();
  session_.SetActionSink(nullptr);
  ShowState(EmptyTableState(ownControlMode_));
  emit Closed(reason, theirs);
}

// The guest's own cursor and selection answer at once, as the host's do:
// each is made on his copy as well as sent, and the host's states keep it
// until one of them shows it there. A row action that would turn up or move
// a card waits for the host, as every change of the piles does.
void NetGuest::Act(const PlayerAction& action) {
  if (!joined_ || host_ == nullptr || action.seat != kLocalSeat) return;
  host_->Send(ActionMessage{TurnedRound(action)});
  Game& game = session_.GameState();
  if (action.kind == ActionKind::MoveCursor) {
    game.Act(action);
    predicted_.cursor = game.CursorPile[kLocalSeat];
  } else if (action.kind == ActionKind::SelectRow) {
    const std::optional<int> selection = game.SelectionAfter(kLocalSeat, action.target);
    if (!selection) return;
    GameState shown = game.Snapshot();
    shown.selectedRow[kLocalSeat] = static_cast<int16_t>(*selection);
    ShowState(shown);
    predicted_.selectedRow = shown.selectedRow[kLocalSeat];
  } else {
    return;
  }
  predicted_.until = LinkWatch::Clock::now() + kPredictionPatience;
}

namespace {

// A value the state shows as predicted is confirmed, and a stale one gives
// way; otherwise the prediction stands over the state's.
void Keep(std::optional<int16_t>& predicted, int16_t& shown, bool stale) {
  if (!predicted) return;
  if (shown == *predicted || stale) {
    predicted.reset();
    return;
  }
  shown = *predicted;
}

}  // namespace

void NetGuest::KeepPrediction(GameState& state) {
  const bool stale =
      LinkWatch::Clock::now() >= predicted_.until || !state.playEnabled || state.paused;
  int16_t& cursor = state.cursorPile[kLocalSeat];
  Keep(predicted_.cursor, cursor, stale || cursor == -1);
  Keep(predicted_.selectedRow, state.selectedRow[kLocalSeat], stale);
}

void NetGuest::TakeBackPrediction() {
  const bool predicting = predicted_.cursor || predicted_.selectedRow;
  predicted_ = {};
  if (predicting && hostState_) ShowState(*hostState_);
}

void NetGuest::Pause() {
  if (joined_ && host_ != nullptr) host_->Send(PauseMessage{});
}

void NetGuest::Leave() {
  if (host_ != nullptr)
    host_->Close(ByeReason::Left);
  else if (away_)
    End(ByeReason::Left, false);
}

}  // namespace tavik::net
