#include "window/network/network_play.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTimer>

#include "dialogs/frm_host_game.h"
#include "dialogs/frm_join_game.h"
#include "engine/invariants.h"
#include "engine/network_control.h"
#include "kit/keyboard_return.h"
#include "kit/message_boxes.h"
#include "net/game_finder.h"
#include "persist/network_settings.h"
#include "session/game_session.h"
#include "window/network/network_messages.h"

namespace tavik {
namespace {

// How long the host's status bar says that new connections wait.
constexpr std::chrono::seconds kAcceptingPausedShown{2};

std::string ProgramVersion() { return QCoreApplication::applicationVersion().toStdString(); }

std::string LoginName() {
  QString name = qEnvironmentVariable("USER");
  if (name.isEmpty()) name = qEnvironmentVariable("USERNAME");
  return name.toStdString();
}

}  // namespace

NetworkPlay::NetworkPlay(GameSession& session, SettingsStore& store, QWidget& window,
                         QString listenAddress, std::function<void()> changed)
    : session_(session),
      store_(store),
      window_(window),
      listenAddress_(std::move(listenAddress)),
      changed_(std::move(changed)) {
  linkClock_.setInterval(std::chrono::seconds(1));
  connect(&linkClock_, &QTimer::timeout, this, [this] {
    if (changed_) changed_();
  });
}

NetworkPlay::~NetworkPlay() {
  changed_ = nullptr;
  LeaveCommand();
}

bool NetworkPlay::IsConnected() const {
  return (host_ != nullptr && host_->HasGuest()) || (guest_ != nullptr && guest_->IsJoined());
}

NetworkRole NetworkPlay::Role() const {
  if (host_ != nullptr)
    return host_->HasGuest() ? NetworkRole::Hosting : NetworkRole::WaitingForGuest;
  if (guest_ != nullptr) return guest_->IsJoined() ? NetworkRole::Guest : NetworkRole::Joining;
  return NetworkRole::Alone;
}

QString NetworkPlay::LinkNote() const {
  if (host_ != nullptr && host_->LinkLost())
    return LinkLostText(host_->GuestName(), host_->SilentFor().count());
  if (guest_ != nullptr && guest_->LinkLost())
    return LinkLostText(guest_->HostName(), guest_->SilentFor().count());
  return {};
}

QString NetworkPlay::StatusNote() const {
  if (const QString lost = LinkNote(); !lost.isEmpty()) return lost;
  if (host_ != nullptr && acceptingPaused_) return AcceptingPausedText();
  if (host_ != nullptr && !host_->HasGuest() && codeChanged_)
    return CodeChangedText(net::NetHost::kWrongCodesPerCode, host_->Code());
  if (host_ != nullptr && !host_->HasGuest())
    return WaitingForPlayerText(shownAddress_, host_->Port(), host_->Code());
  if (guest_ != nullptr && guest_->IsJoined() && !session_.GameState().GameInProgress())
    return WaitingForHostText(guest_->HostName());
  return {};
}

QString NetworkPlay::WindowTitle() const {
  const QString program = QStringLiteral("Tavik Spit");
  if (const QString lost = LinkNote(); !lost.isEmpty())
    return QStringLiteral("%1 - %2").arg(program, lost);
  if (host_ != nullptr && !host_->HasGuest())
    return QStringLiteral("%1 - Hosting on %2, port %3, code %4")
        .arg(program, shownAddress_)
        .arg(host_->Port())
        .arg(host_->Code());
  if (host_ != nullptr)
    return QStringLiteral("%1 - Playing with %2").arg(program, host_->GuestName());
  if (guest_ != nullptr && guest_->IsJoined())
    return QStringLiteral("%1 - Playing with %2").arg(program, guest_->HostName());
  return program;
}

// While the other side is silent the seconds count up in the title and the
// status bar.
void NetworkPlay::LinkChanged(bool lost) {
  if (lost)
    linkClock_.start();
  else
    linkClock_.stop();
  if (changed_) changed_();
}

bool NetworkPlay::SendPause() {
  if (guest_ == nullptr || !guest_->IsJoined()) return false;
  guest_->Pause();
  return true;
}

std::string NetworkPlay::PlayerName() {
  return LoadNetworkSettings(store_, LoginName()).PlayerName;
}

QHostAddress NetworkPlay::ListenAddress() const {
  return listenAddress_.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(listenAddress_);
}

QString NetworkPlay::ShownAddress() const {
  if (!listenAddress_.isEmpty()) return listenAddress_;
  for (const QHostAddress& address : QNetworkInterface::allAddresses())
    if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
      return address.toString();
  return QHostInfo::localHostName();
}

void NetworkPlay::HostCommand() {
  if (host_ != nullptr || guest_ != nullptr) return;
  const NetworkSettings stored = LoadNetworkSettings(store_, LoginName());
  HostChoices choices{QString::fromStdString(stored.PlayerName), kDefaultNetworkPort};
  {
    const KeyboardReturn keyboardReturn(&window_);
    FrmHostGame dialog(choices, &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    choices = dialog.Choices();
  }
  std::string name = UsablePlayerName(choices.name.toStdString());
  if (name.empty()) name = stored.PlayerName;
  if (name != stored.PlayerName && !WritePlayerName(store_, name))
    ShowMessageBox(&window_, SettingsNotStoredMessage());

  host_ = std::make_unique<net::NetHost>(session_, ProgramVersion(), name);
  codeChanged_ = false;
  QString error;
  if (!host_->Listen(ListenAddress(), choices.port, &error)) {
    host_.reset();
    ShowMessageBox(&window_, CannotHostMessage(choices.port, error));
    return;
  }
  shownAddress_ = ShownAddress();
  announcer_ = std::make_unique<net::GameAnnouncer>(
      net::Announcement{ProgramVersion(), net::kProtocolVersion, name, host_->Port()},
      host_->Address());
  connect(host_.get(), &net::NetHost::GuestJoined, this, [this] {
    announcer_.reset();  // the game is taken
    if (changed_) changed_();
  });
  connect(host_.get(), &net::NetHost::GuestLeft, this, &NetworkPlay::GuestLeft);
  connect(host_.get(), &net::NetHost::LinkChanged, this, &NetworkPlay::LinkChanged);
  connect(host_.get(), &net::NetHost::CodeChanged, this, [this] {
    codeChanged_ = true;
    if (changed_) changed_();
  });
  connect(host_.get(), &net::NetHost::AcceptingPaused, this, [this] {
    acceptingPaused_ = true;
    if (changed_) changed_();
    QTimer::singleShot(kAcceptingPausedShown, this, [this] {
      acceptingPaused_ = false;
      if (changed_) changed_();
    });
  });
  if (changed_) changed_();
}

void NetworkPlay::JoinCommand() {
  if (host_ != nullptr || guest_ != nullptr) return;
  const NetworkSettings stored = LoadNetworkSettings(store_, LoginName());
  JoinChoices choices{QString::fromStdString(stored.LastHost), stored.LastPort, QString(),
                      QString::fromStdString(stored.PlayerName)};
  {
    const KeyboardReturn keyboardReturn(&window_);
    FrmJoinGame dialog(choices, &window_);
    net::GameFinder finder;
    connect(&finder, &net::GameFinder::Found, &dialog,
            [&dialog](const QString& name, const QHostAddress& address, quint16 port) {
              dialog.AddFoundGame({name, address.toString(), port});
            });
    finder.Listen(ListenAddress());  // without it, the address is typed
    if (dialog.exec() != QDialog::Accepted) return;
    choices = dialog.Choices();
  }
  const QHostAddress address(choices.address);
  if (address.isNull()) {
    ShowMessageBox(&window_, NotAnAddressMessage(choices.address));
    return;
  }
  std::string name = UsablePlayerName(choices.name.toStdString());
  if (name.empty()) name = stored.PlayerName;
  if (name != stored.PlayerName && !WritePlayerName(store_, name))
    ShowMessageBox(&window_, SettingsNotStoredMessage());

  // His own game waits, paused, until the join is taken.
  Game& game = session_.GameState();
  game.Pause();
  joinAddress_ = address.toString();
  joinPort_ = choices.port;
  guest_ = std::make_unique<net::NetGuest>(session_, ProgramVersion(), name);
  connect(guest_.get(), &net::NetGuest::Joined, this, [this] {
    if (!WriteLastHost(store_, joinAddress_.toStdString(), joinPort_))
      ShowMessageBox(&window_, SettingsNotStoredMessage());
    if (changed_) changed_();
  });
  connect(guest_.get(), &net::NetGuest::LinkChanged, this, &NetworkPlay::LinkChanged);
  connect(guest_.get(), &net::NetGuest::JoinFailed, this, &NetworkPlay::JoinFailed);
  connect(guest_.get(), &net::NetGuest::Closed, this, &NetworkPlay::GuestClosed);
  guest_->Join(address, choices.port, choices.code);
  if (changed_) changed_();
}

void NetworkPlay::LeaveCommand() {
  announcer_.reset();
  if (host_ != nullptr) {
    host_->disconnect(this);
    host_->Leave();
    host_.reset();
  }
  if (guest_ != nullptr) {
    guest_->disconnect(this);
    guest_->Leave();
    guest_.reset();
  }
  if (changed_) changed_();
}

// The host stops hosting; his game waits, paused, for his word.
void NetworkPlay::GuestLeft(net::ByeReason reason, bool theirs) {
  const QString guest = host_->GuestName();
  announcer_.reset();
  host_.release()->deleteLater();  // it is the sender
  if (changed_) changed_();
  const KeyboardReturn keyboardReturn(&window_);
  if (const auto message = NetworkGameEndedMessage(reason, theirs, guest, true))
    ShowMessageBox(&window_, *message);
  Game& game = session_.GameState();
  if (!game.GameInProgress()) return;
  if (ShowMessageBox(&window_, GuestLeftQuestion(guest)) != MessageAnswer::Yes) return;
  // The computer takes the guest's place, the host keeps his own control.
  if (game.ComputerPlayerIndex() == kNoPlayer)
    game.SeatPlayers({game.Seating()[0], SeatControl::Computer});
  game.Resume();
  if (changed_) changed_();
}

void NetworkPlay::GuestClosed(net::ByeReason reason, bool theirs) {
  const QString host = guest_->HostName();
  guest_.release()->deleteLater();  // it is the sender
  if (changed_) changed_();
  const KeyboardReturn keyboardReturn(&window_);
  if (const auto message = NetworkGameEndedMessage(reason, theirs, host, false))
    ShowMessageBox(&window_, *message);
}

void NetworkPlay::JoinFailed(net::JoinFailure failure) {
  const QString hostProgram = guest_->HostProgram();
  guest_.release()->deleteLater();  // it is the sender
  if (changed_) changed_();
  const KeyboardReturn keyboardReturn(&window_);
  ShowMessageBox(&window_, JoinFailedMessage(failure, joinAddress_, joinPort_, hostProgram));
}

}  // namespace tavik
