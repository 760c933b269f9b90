#include "net/net_host.h"

#include <QRandomGenerator>
#include <QTimer>

#include "engine/invariants.h"
#include "net/game_copy.h"
#include "net/password_exchange.h"
#include "session/game_session.h"

namespace tavik::net {
namespace {

// How long new connections wait once the machine ran short of open files.
constexpr std::chrono::seconds kAcceptPause{1};
// The wait before a wrong code is refused doubles with each one since the
// last join, up to the longest.
constexpr std::chrono::milliseconds kLongestWrongCodeWait{30000};

int64_t MillisecondsNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             LinkWatch::Clock::now().time_since_epoch())
      .count();
}

}  // namespace

NetHost::NetHost(GameSession& session, std::string program, std::string name, QObject* parent)
    : QObject(parent), session_(session), program_(std::move(program)), name_(std::move(name)) {
  NewCode();
  session_.AddScreen(*this);
  session_.SetActionSink(this);
  connect(&server_, &QTcpServer::newConnection, this, &NetHost::Accept);
  awayTimer_.setSingleShot(true);
  awayTimer_.setInterval(kResumePatience);
  connect(&awayTimer_, &QTimer::timeout, this, [this] {
    if (guest_ != nullptr)
      guest_->Close(ByeReason::Left);  // silent all that time
    else
      GuestGone(ByeReason::Left, true);
  });
  pingTimer_.setInterval(kPingEvery);
  connect(&pingTimer_, &QTimer::timeout, this, [this] {
    if (guest_ != nullptr) guest_->Send(Ping{MillisecondsNow()});
  });
  releaseTimer_.setSingleShot(true);
  connect(&releaseTimer_, &QTimer::timeout, this, &NetHost::ReleaseHeld);
  connect(&server_, &QTcpServer::acceptError, this, [this] {
    server_.pauseAccepting();
    emit AcceptingPaused();
    QTimer::singleShot(kAcceptPause, this, [this] { server_.resumeAccepting(); });
  });
}

NetHost::~NetHost() {
  session_.SetActionSink(nullptr);
  session_.RemoveScreen(*this);
}

bool NetHost::Listen(const QHostAddress& address, quint16 port, QString* error) {
  if (server_.listen(address, port)) return true;
  if (error != nullptr) *error = server_.errorString();
  return false;
}

void NetHost::TakeCode(const QString& code) {
  code_ = code;
  unguessable_ = true;
}

// Never the code before: whoever tried it must start again.
void NetHost::NewCode() {
  const QString before = code_;
  while (code_ == before)
    code_ = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10,
                                     QLatin1Char('0'));
}

void NetHost::Leave() {
  server_.close();
  awayTimer_.stop();
  away_ = false;
  if (guest_ != nullptr) guest_->Close(ByeReason::Left);
}

// Every connection greets first. When too many wait, the one that waited
// longest goes: idle connections never keep out the newest, which may be
// the real guest. A file short means a moment's wait, never a loop of
// failed accepts.
void NetHost::Accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection())
    Greet(new Connection(socket, this), LineKind::Direct);
}

void NetHost::Offer(QTcpSocket* socket, const QByteArray& early) {
  Greet(new Connection(socket, this, early), LineKind::Relayed);
}

void NetHost::Greet(Connection* connection, LineKind kind) {
  std::erase_if(greeting_, [](const Greeting& g) { return g.connection.isNull(); });
  connect(connection, &Connection::Closed, connection, &QObject::deleteLater);
  if (greeting_.size() >= static_cast<size_t>(kMaxGreeting)) {
    const QPointer<Connection> oldest = greeting_.front().connection;
    greeting_.erase(greeting_.begin());
    oldest->Close(ByeReason::OutOfTurn);
  }
  greeting_.push_back(Greeting{connection, kind, false, {}, false, std::nullopt});
  connect(connection, &Connection::Received, this,
          [this, connection](const NetMessage& message) { Greeted(*connection, message); });
  QTimer::singleShot(greetingPatience_, connection, [this, connection] {
    const auto waiting = FindGreeting(connection);
    if (waiting != greeting_.end() && !waiting->proved) connection->Close(ByeReason::OutOfTurn);
  });
}

std::vector<NetHost::Greeting>::iterator NetHost::FindGreeting(const Connection* connection) {
  return std::find_if(greeting_.begin(), greeting_.end(),
                      [connection](const Greeting& g) { return g.connection == connection; });
}

// The secret of the exchange is the code, or for the guest whose seat is
// kept, his resume key. Either way the Join that follows opens only if the
// guest knew it.
void NetHost::Greeted(Connection& connection, const NetMessage& message) {
  disconnect(&connection, &Connection::Received, this, nullptr);
  const auto* hello = std::get_if<Hello>(&message);
  const auto waiting = FindGreeting(&connection);
  if (hello == nullptr || waiting == greeting_.end()) {
    if (waiting != greeting_.end()) greeting_.erase(waiting);
    connection.Close(ByeReason::OutOfTurn);
    return;
  }
  if (hello->protocol != kProtocolVersion) return Refuse(connection, JoinRefusal::OtherVersion);
  if (hello->returning != HasGuest()) return Refuse(connection, JoinRefusal::GameTaken);
  waiting->returning = hello->returning;
  waiting->code = code_;
  const PasswordExchange exchange(ExchangeRole::Host,
                                  hello->returning ? resumeKey_ : code_.toStdString());
  const std::optional<SessionKeys> keys = exchange.Finish(hello->share);
  if (!keys) {
    greeting_.erase(waiting);
    connection.Close(ByeReason::Malformed);
    return;
  }
  connection.Send(KeyShare{exchange.OwnShare()});
  connection.OpenWith(keys->receiving);
  connect(&connection, &Connection::Received, this,
          [this, &connection, sealing = keys->sending](const NetMessage& message) {
            disconnect(&connection, &Connection::Received, this, nullptr);
            disconnect(&connection, &Connection::KeyRefused, this, nullptr);
            const auto* join = std::get_if<net::Join>(&message);
            if (join == nullptr) return connection.Close(ByeReason::OutOfTurn);
            connection.SealWith(sealing);
            Proved(connection, *join);
          });
  connect(&connection, &Connection::KeyRefused, this, [this, &connection] {
    disconnect(&connection, &Connection::Received, this, nullptr);
    Proved(connection, std::nullopt);
  });
}

void NetHost::Proved(Connection& connection, std::optional<net::Join> join) {
  const auto waiting = FindGreeting(&connection);
  if (waiting == greeting_.end()) return connection.Close(ByeReason::OutOfTurn);
  waiting->proved = true;
  waiting->join = std::move(join);
  JudgeNext();
}

void NetHost::Refuse(Connection& connection, JoinRefusal reason) {
  const auto waiting = FindGreeting(&connection);
  if (waiting != greeting_.end()) greeting_.erase(waiting);
  connection.Send(JoinRefused{reason, program_, kProtocolVersion});
  connection.Close(ByeReason::Left);
}

// Joins are judged one at a time, in the order they were proved, and after
// a wrong secret the next waits longer each time.
void NetHost::JudgeNext() {
  if (judging_) return;
  std::erase_if(greeting_, [](const Greeting& g) { return g.connection.isNull(); });
  const auto next =
      std::find_if(greeting_.begin(), greeting_.end(), [](const Greeting& g) { return g.proved; });
  if (next == greeting_.end()) return;
  const Greeting judged = *next;
  greeting_.erase(next);
  Connection& connection = *judged.connection;
  // The seat may have been taken, or the code changed, since the exchange.
  const bool stillOpen = judged.returning ? HasGuest() : !HasGuest() && judged.code == code_;
  if (judged.join && stillOpen) {
    guestLine_ = judged.kind;
    if (judged.returning)
      Resume(connection);
    else
      Join(connection, *judged.join);
    return JudgeNext();
  }
  if (judged.join) {
    Refuse(connection, judged.returning ? JoinRefusal::GameTaken : JoinRefusal::WrongCode);
    return JudgeNext();
  }
  // Nobody can guess a code that is not typed: a wrong one is no guess, and
  // keeps nobody waiting.
  if (unguessable_) {
    Refuse(connection, JoinRefusal::WrongCode);
    return JudgeNext();
  }
  // The refusal waits, and so does every join behind it: a guesser gets a
  // few tries a minute, and three against one code end it.
  if (!judged.returning) ++wrongCodes_;
  const std::chrono::milliseconds wait = std::min(
      wrongCodeWait_ * (1 << std::min(std::max(wrongCodes_, 1) - 1, 8)), kLongestWrongCodeWait);
  judging_ = true;
  QTimer::singleShot(wait, this, [this, refused = judged.connection, returning = judged.returning] {
    judging_ = false;
    if (refused != nullptr) Refuse(*refused, JoinRefusal::WrongCode);
    if (!returning && wrongCodes_ % kWrongCodesPerCode == 0) {
      NewCode();
      emit CodeChanged(code_);
    }
    JudgeNext();
  });
}

void NetHost::Join(Connection& connection, const net::Join& join) {
  wrongCodes_ = 0;

  guestName_ = QString::fromStdString(join.name);
  ownControlMode_ = session_.GameState().settings.ControlMode;
  resumeKey_ = QByteArray::number(QRandomGenerator::system()->generate64(), 16).toStdString() +
               QByteArray::number(QRandomGenerator::system()->generate64(), 16).toStdString();
  Seat(connection);
  // Welcome first: the players' new seats go out as the first state.
  guest_->Send(net::Welcome{program_, kProtocolVersion, kGuestSeat, name_, resumeKey_});
  StartPings();
  lastSent_.reset();
  SeatPlayers(NetworkSeats(OwnControl(ownControlMode_), join.control));
  session_.GameState().TellRaces(true);
  SendState();
  emit GuestJoined(guestName_);
}

// The game waits, paused, where it stood: the guest gets all of it again.
void NetHost::Resume(Connection& connection) {
  ++line_;
  if (guest_ != nullptr) {
    guest_->disconnect(this);
    guest_->Close(ByeReason::Left);
  }
  Seat(connection);
  away_ = false;
  awayTimer_.stop();
  guest_->Send(net::Welcome{program_, kProtocolVersion, kGuestSeat, name_, resumeKey_});
  StartPings();
  lastSent_.reset();
  SendState();
  emit LinkChanged(false);
}

void NetHost::Seat(Connection& connection) {
  guest_ = &connection;
  connect(&connection, &Connection::Received, this, &NetHost::Receive);
  connect(&connection, &Connection::Closed, this,
          [this, c = &connection](ByeReason reason, bool theirs) {
            GuestClosed(reason, theirs, theirs && !c->ByeHeard());
          });
  // Both sides pause at once when the other falls silent.
  connect(&connection, &Connection::SilenceChanged, this, [this](bool silent) {
    if (silent) {
      LinkLostAt(LinkWatch::Clock::now() - guest_->SilentFor());
      return;
    }
    away_ = false;
    awayTimer_.stop();
    emit LinkChanged(false);
  });
  connection.Watch();
}

// After the Welcome: the guest's first message from the host is his welcome.
void NetHost::StartPings() {
  guest_->Send(Ping{MillisecondsNow()});
  pingTimer_.start();
}

void NetHost::LinkLostAt(LinkWatch::Clock::time_point since) {
  if (away_) return;
  away_ = true;
  lostAt_ = since;
  session_.GameState().Pause();
  awayTimer_.start();
  emit LinkChanged(true);
}

std::chrono::seconds NetHost::SilentFor() const {
  if (!away_) return {};
  return std::chrono::duration_cast<std::chrono::seconds>(LinkWatch::Clock::now() - lostAt_);
}

void NetHost::Receive(const NetMessage& message) {
  if (const auto* action = std::get_if<ActionMessage>(&message)) {
    if (action->action.seat != kGuestSeat) {
      guest_->Close(ByeReason::OtherSeat);
      return;
    }
    session_.GameState().Act(action->action);
  } else if (const auto* pong = std::get_if<Pong>(&message)) {
    delay_.RoundTrip(std::chrono::milliseconds(MillisecondsNow() - pong->stamp));
    return;
  } else if (std::holds_alternative<PauseMessage>(message)) {
    if (session_.GameState().GameInProgress()) session_.GameState().PauseCommand();
  } else {
    guest_->Close(ByeReason::OutOfTurn);
    return;
  }
  SendState();  // at once: the guest waits for the answer to his move
}

// A link that broke keeps the guest's seat for him a while; a guest who said
// goodbye, or whom this side closed, is gone.
void NetHost::GuestClosed(ByeReason reason, bool theirs, bool broken) {
  guest_ = nullptr;
  if (broken) {
    LinkLostAt(LinkWatch::Clock::now());
    return;
  }
  GuestGone(reason, theirs);
}

void NetHost::GuestGone(ByeReason reason, bool theirs) {
  away_ = false;
  awayTimer_.stop();
  pingTimer_.stop();
  Game& game = session_.GameState();
  game.TellRaces(false);
  game.Pause();
  SeatPlayers(SeatsOf(ownControlMode_));
  emit GuestLeft(reason, theirs);
}

// Seats that do not change leave the game as it is.
void NetHost::SeatPlayers(const Seats& seats) {
  Game& game = session_.GameState();
  if (seats != game.Seating()) game.SeatPlayers(seats);
}

void NetHost::SendState() {
  if (guest_ == nullptr) return;
  const GameState state = session_.GameState().Snapshot();
  if (lastSent_ == state) return;
  lastSent_ = state;
  guest_->Send(StateMessage{state});
}

void NetHost::MoveRefused(const RefusedMove& move) {
  if (guest_ != nullptr && move.player == kGuestSeat) guest_->Send(RefusalMessage{move});
}

// The guest sees the table the message speaks of before the message.
void NetHost::MessageShown(const Message& message) {
  if (guest_ == nullptr) return;
  SendState();
  guest_->Send(NoticeMessage{message});
}

void NetHost::Act(const PlayerAction& action) {
  if (action.seat != kHostSeat) return;
  const auto hold = std::min(delay_.OneWay(), std::chrono::milliseconds(kLongestHold));
  const bool waits = !held_.empty() || (action.kind == ActionKind::PlayOnPile && HasGuest() &&
                                        hold >= std::chrono::milliseconds(kShortestHold));
  if (!waits) {
    session_.GameState().Act(action);
    return;
  }
  held_.push_back({LinkWatch::Clock::now() + hold, action});
  if (!releaseTimer_.isActive()) ReleaseHeld();
}

void NetHost::ReleaseHeld() {
  const auto now = LinkWatch::Clock::now();
  while (!held_.empty() && held_.front().due <= now) {
    const PlayerAction action = held_.front().action;
    held_.pop_front();
    session_.GameState().Act(action);
  }
  if (held_.empty()) return;
  releaseTimer_.start(std::chrono::ceil<std::chrono::milliseconds>(held_.front().due - now));
}

}  // namespace tavik::net
