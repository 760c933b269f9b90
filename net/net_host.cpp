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

}  // namespace

NetHost::NetHost(GameSession& session, std::string program, std::string name, QObject* parent)
    : QObject(parent), session_(session), program_(std::move(program)), name_(std::move(name)) {
  NewCode();
  session_.AddScreen(*this);
  session_.SetActionSink(this);
  connect(&server_, &QTcpServer::newConnection, this, &NetHost::Accept);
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

void NetHost::NewCode() {
  code_ =
      QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10, QLatin1Char('0'));
}

void NetHost::Leave() {
  server_.close();
  if (guest_ != nullptr) guest_->Close(ByeReason::Left);
}

// Every connection greets first. When too many wait, the one that waited
// longest goes: idle connections never keep out the newest, which may be
// the real guest. A file short means a moment's wait, never a loop of
// failed accepts.
void NetHost::Accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    std::erase_if(greeting_, [](const QPointer<Connection>& c) { return c.isNull(); });
    auto* connection = new Connection(socket, this);
    connect(connection, &Connection::Closed, connection, &QObject::deleteLater);
    if (greeting_.size() >= static_cast<size_t>(kMaxGreeting)) {
      const QPointer<Connection> oldest = greeting_.front();
      greeting_.erase(greeting_.begin());
      oldest->Close(ByeReason::OutOfTurn);
    }
    greeting_.push_back(connection);
    connect(connection, &Connection::Received, this,
            [this, connection](const NetMessage& message) { Greeted(*connection, message); });
    QTimer::singleShot(greetingPatience_, connection, [this, connection] {
      if (connection != guest_) connection->Close(ByeReason::OutOfTurn);
    });
  }
}

void NetHost::Greeted(Connection& connection, const NetMessage& message) {
  std::erase(greeting_, &connection);
  disconnect(&connection, &Connection::Received, this, nullptr);
  const auto* hello = std::get_if<Hello>(&message);
  if (hello == nullptr) {
    connection.Close(ByeReason::OutOfTurn);
    return;
  }
  const auto refuse = [&](JoinRefusal reason) {
    connection.Send(JoinRefused{reason, program_, kProtocolVersion});
    connection.Close(ByeReason::Left);
  };
  if (HasGuest()) return refuse(JoinRefusal::GameTaken);
  if (hello->protocol != kProtocolVersion) return refuse(JoinRefusal::OtherVersion);
  if (QString::fromStdString(hello->code) != code_) return refuse(JoinRefusal::WrongCode);
  Join(connection, *hello);
}

void NetHost::Join(Connection& connection, const Hello& hello) {
  guest_ = &connection;
  connect(&connection, &Connection::Received, this, &NetHost::Receive);
  connect(&connection, &Connection::Closed, this, &NetHost::GuestClosed);
  // Both sides pause at once when the other falls silent.
  connect(&connection, &Connection::SilenceChanged, this, [this](bool silent) {
    if (silent) session_.GameState().Pause();
    emit LinkChanged(silent);
  });
  connection.Watch();
  guestName_ = QString::fromStdString(hello.name);
  ownControlMode_ = session_.GameState().settings.ControlMode;
  // Welcome first: the players' new seats go out as the first state.
  guest_->Send(net::Welcome{program_, kProtocolVersion, kGuestSeat, name_});
  lastSent_.reset();
  SeatPlayers(NetworkSeats(OwnControl(ownControlMode_), hello.control));
  SendState();
  emit GuestJoined(guestName_);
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

void NetHost::GuestClosed(ByeReason reason, bool theirs) {
  guest_ = nullptr;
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
  if (!HasGuest()) return;
  const GameState state = session_.GameState().Snapshot();
  if (lastSent_ == state) return;
  lastSent_ = state;
  guest_->Send(StateMessage{state});
}

void NetHost::MoveRefused(const RefusedMove& move) {
  if (HasGuest() && move.player == kGuestSeat) guest_->Send(RefusalMessage{move});
}

// The guest sees the table the message speaks of before the message.
void NetHost::MessageShown(const Message& message) {
  if (!HasGuest()) return;
  SendState();
  guest_->Send(NoticeMessage{message});
}

void NetHost::Act(const PlayerAction& action) {
  if (action.seat == kHostSeat) session_.GameState().Act(action);
}

}  // namespace tavik::net
