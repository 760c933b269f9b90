#include "net/net_host.h"

#include <QRandomGenerator>
#include <QTimer>

#include "engine/invariants.h"
#include "net/game_copy.h"
#include "session/game_session.h"

namespace tavik::net {
namespace {

// How long new connections wait once the machine ran short of open files.
constexpr std::chrono::seconds kAcceptPause{1};
// The wait before a wrong code is refused doubles with each one since the
// last join, up to the longest.
constexpr std::chrono::milliseconds kLongestWrongCodeWait{30000};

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
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    std::erase_if(greeting_, [](const Greeting& g) { return g.connection.isNull(); });
    auto* connection = new Connection(socket, this);
    connect(connection, &Connection::Closed, connection, &QObject::deleteLater);
    if (greeting_.size() >= static_cast<size_t>(kMaxGreeting)) {
      const QPointer<Connection> oldest = greeting_.front().connection;
      greeting_.erase(greeting_.begin());
      oldest->Close(ByeReason::OutOfTurn);
    }
    greeting_.push_back({connection, std::nullopt});
    connect(connection, &Connection::Received, this,
            [this, connection](const NetMessage& message) { Greeted(*connection, message); });
    QTimer::singleShot(greetingPatience_, connection, [this, connection] {
      const auto waiting = FindGreeting(connection);
      if (waiting != greeting_.end() && !waiting->hello) connection->Close(ByeReason::OutOfTurn);
    });
  }
}

std::vector<NetHost::Greeting>::iterator NetHost::FindGreeting(const Connection* connection) {
  return std::find_if(greeting_.begin(), greeting_.end(),
                      [connection](const Greeting& g) { return g.connection == connection; });
}

// A Hello waits its turn: the Hellos are judged one at a time, and after a
// wrong code the next waits longer each time.
void NetHost::Greeted(Connection& connection, const NetMessage& message) {
  disconnect(&connection, &Connection::Received, this, nullptr);
  const auto* hello = std::get_if<Hello>(&message);
  const auto waiting = FindGreeting(&connection);
  if (hello == nullptr || waiting == greeting_.end()) {
    if (waiting != greeting_.end()) greeting_.erase(waiting);
    connection.Close(ByeReason::OutOfTurn);
    return;
  }
  waiting->hello = *hello;
  JudgeNext();
}

void NetHost::JudgeNext() {
  if (judging_) return;
  std::erase_if(greeting_, [](const Greeting& g) { return g.connection.isNull(); });
  const auto next = std::find_if(greeting_.begin(), greeting_.end(),
                                 [](const Greeting& g) { return g.hello.has_value(); });
  if (next == greeting_.end()) return;
  Connection& connection = *next->connection;
  const Hello hello = *next->hello;
  greeting_.erase(next);
  const auto refuse = [&](JoinRefusal reason) {
    connection.Send(JoinRefused{reason, program_, kProtocolVersion});
    connection.Close(ByeReason::Left);
  };
  if (hello.protocol != kProtocolVersion) return refuse(JoinRefusal::OtherVersion), JudgeNext();
  if (away_ && !hello.resume.empty() && hello.resume == resumeKey_) {
    Resume(connection);
    return JudgeNext();
  }
  if (HasGuest()) return refuse(JoinRefusal::GameTaken), JudgeNext();
  if (hello.resume.empty() && QString::fromStdString(hello.code) == code_) {
    wrongCodes_ = 0;
    Join(connection, hello);
    return JudgeNext();
  }
  // The refusal waits, and so does every Hello behind it: a guesser gets a
  // few tries a minute, and three against one code end it.
  ++wrongCodes_;
  const std::chrono::milliseconds wait =
      std::min(wrongCodeWait_ * (1 << std::min(wrongCodes_ - 1, 8)), kLongestWrongCodeWait);
  judging_ = true;
  QTimer::singleShot(wait, this, [this, refused = QPointer<Connection>(&connection)] {
    judging_ = false;
    if (refused != nullptr) {
      refused->Send(JoinRefused{JoinRefusal::WrongCode, program_, kProtocolVersion});
      refused->Close(ByeReason::Left);
    }
    if (wrongCodes_ % kWrongCodesPerCode == 0) {
      NewCode();
      emit CodeChanged(code_);
    }
    JudgeNext();
  });
}

void NetHost::Join(Connection& connection, const Hello& hello) {
  guestName_ = QString::fromStdString(hello.name);
  ownControlMode_ = session_.GameState().settings.ControlMode;
  resumeKey_ = QByteArray::number(QRandomGenerator::system()->generate64(), 16).toStdString() +
               QByteArray::number(QRandomGenerator::system()->generate64(), 16).toStdString();
  Seat(connection);
  // Welcome first: the players' new seats go out as the first state.
  guest_->Send(net::Welcome{program_, kProtocolVersion, kGuestSeat, name_, resumeKey_});
  lastSent_.reset();
  SeatPlayers(NetworkSeats(OwnControl(ownControlMode_), hello.control));
  SendState();
  emit GuestJoined(guestName_);
}

// The game waits, paused, where it stood: the guest gets all of it again.
void NetHost::Resume(Connection& connection) {
  if (guest_ != nullptr) {
    guest_->disconnect(this);
    guest_->Close(ByeReason::Left);
  }
  Seat(connection);
  away_ = false;
  awayTimer_.stop();
  guest_->Send(net::Welcome{program_, kProtocolVersion, kGuestSeat, name_, resumeKey_});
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
  Game& game = session_.GameState();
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
  if (action.seat == kHostSeat) session_.GameState().Act(action);
}

}  // namespace tavik::net
