#include "net/net_host.h"

#include <QRandomGenerator>
#include <QTimer>

#include "engine/invariants.h"
#include "net/game_copy.h"
#include "session/game_session.h"

namespace tavik::net {
namespace {

// A connection that has not greeted by then is not a player's.
constexpr std::chrono::seconds kGreetingPatience{10};

}  // namespace

NetHost::NetHost(GameSession& session, std::string program, std::string name, QObject* parent)
    : QObject(parent), session_(session), program_(std::move(program)), name_(std::move(name)) {
  NewCode();
  session_.AddScreen(*this);
  session_.SetActionSink(this);
  connect(&server_, &QTcpServer::newConnection, this, &NetHost::Accept);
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

// One guest at a time: a second one is told the game is taken.
void NetHost::Accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    auto* connection = new Connection(socket, this);
    if (guest_ != nullptr) {
      connect(connection, &Connection::Received, connection, [connection, this] {
        connection->Send(JoinRefused{JoinRefusal::GameTaken, program_, kProtocolVersion});
        connection->Close(ByeReason::Left);
      });
      connect(connection, &Connection::Closed, connection, &QObject::deleteLater);
      continue;
    }
    guest_ = connection;
    joined_ = false;
    connect(connection, &Connection::Received, this, &NetHost::Receive);
    connect(connection, &Connection::Closed, this, &NetHost::GuestClosed);
    QTimer::singleShot(kGreetingPatience, connection, [this, connection] {
      if (guest_ == connection && !joined_) connection->Close(ByeReason::OutOfTurn);
    });
  }
}

void NetHost::Receive(const NetMessage& message) {
  if (!joined_) {
    const auto* hello = std::get_if<Hello>(&message);
    if (hello == nullptr) {
      guest_->Close(ByeReason::OutOfTurn);
      return;
    }
    const auto refuse = [&](JoinRefusal reason) {
      guest_->Send(JoinRefused{reason, program_, kProtocolVersion});
      guest_->Close(ByeReason::Left);
    };
    if (hello->protocol != kProtocolVersion) return refuse(JoinRefusal::OtherVersion);
    if (QString::fromStdString(hello->code) != code_) return refuse(JoinRefusal::WrongCode);
    joined_ = true;
    guestName_ = QString::fromStdString(hello->name);
    ownControlMode_ = session_.GameState().settings.ControlMode;
    // Welcome first: the players' new seats go out as the first state.
    guest_->Send(net::Welcome{program_, kProtocolVersion, kGuestSeat, name_});
    lastSent_.reset();
    SeatPlayers(NetworkSeats(OwnControl(ownControlMode_), hello->control));
    SendState();
    emit GuestJoined(guestName_);
    return;
  }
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
  Connection* gone = guest_;
  const bool wasJoined = joined_;
  guest_ = nullptr;
  joined_ = false;
  if (gone != nullptr) gone->deleteLater();
  if (!wasJoined) return;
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
