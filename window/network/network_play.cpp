#include "window/network/network_play.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTimer>

#include "dialogs/frm_host_game.h"
#include "dialogs/frm_host_internet.h"
#include "dialogs/frm_join_code.h"
#include "dialogs/frm_join_game.h"
#include "engine/invariants.h"
#include "engine/network_control.h"
#include "kit/keyboard_return.h"
#include "kit/message_boxes.h"
#include "net/game_finder.h"
#include "persist/network_settings.h"
#include "session/game_session.h"
#include "window/network/guest_left_choice.h"
#include "window/network/internet_messages.h"
#include "window/network/network_messages.h"

namespace tavik {
namespace {

// How long the host's status bar says that new connections wait.
constexpr std::chrono::seconds kAcceptingPausedShown{2};
// How long the status bar says how the line of a game across the internet
// goes.
constexpr std::chrono::seconds kConnectedShown{4};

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

QString NetworkPlay::FriendCode() const {
  return internet_ != nullptr && host_ != nullptr && !host_->HasGuest() ? friendCode_ : QString();
}

QString NetworkPlay::StatusNote() const {
  if (const QString lost = LinkNote(); !lost.isEmpty()) return lost;
  if (connectedShown_ && IsConnected())
    return ConnectedText(host_ != nullptr ? host_->GuestLine() : guest_->Line());
  if (internet_ != nullptr && !host_->HasGuest()) {
    if (friendCode_.isEmpty()) return AskingForCodeText(internet_->Servers().mailbox.authority());
    return friendCodeTried_ ? WrongCodeTriedText(friendCode_) : WaitingForFriendText(friendCode_);
  }
  if (joining_ != nullptr && !guest_->IsJoined()) return JoiningFriendText();
  if (host_ != nullptr && acceptingPaused_) return AcceptingPausedText();
  if (host_ != nullptr && !host_->HasGuest() && codeChanged_)
    return CodeChangedText(net::NetHost::kWrongCodesPerCode, host_->Code());
  if (host_ != nullptr && !host_->HasGuest())
    return WaitingForPlayerText(shownAddress_, host_->Port(), host_->Code());
  if (guest_ != nullptr && guest_->IsJoined() && !session_.GameState().GameInProgress())
    return WaitingForHostText(guest_->HostName());
  return {};
}

StatusReader NetworkPlay::Reader() const {
  if (host_ != nullptr && host_->HasGuest())
    return {net::NetHost::kHostSeat, host_->GuestName().toStdString()};
  if (guest_ != nullptr && guest_->IsJoined())
    return {net::NetGuest::kLocalSeat, guest_->HostName().toStdString()};
  return {};
}

QString NetworkPlay::WindowTitle() const {
  const auto titled = [](const QString& state) {
    //: The window's title during a network game: the program's name, and %1 how the game stands
    return tr("Tavik Spit - %1").arg(state);
  };
  if (const QString lost = LinkNote(); !lost.isEmpty()) return titled(lost);
  if (internet_ != nullptr && !host_->HasGuest()) return titled(StatusNote());
  const bool acrossInternet = internet_ != nullptr || joining_ != nullptr;
  QString other;
  std::optional<net::LineKind> line;
  if (host_ != nullptr && host_->HasGuest()) {
    other = host_->GuestName();
    line = host_->GuestLine();
  } else if (guest_ != nullptr && guest_->IsJoined()) {
    other = guest_->HostName();
    line = guest_->Line();
  }
  if (line && acrossInternet) return titled(PlayingAcrossText(other, *line));
  //: In the window's title: %1 is the other player's name
  if (line) return titled(tr("Playing with %1").arg(other));
  //: In the window's title while the host waits for a player on his network: where to join, and
  //: %3 the four digits the player types to be let in
  if (host_ != nullptr)
    return titled(tr("Hosting on %1, port %2, code %3")
                      .arg(shownAddress_, QString::number(host_->Port()), host_->Code()));
  return QStringLiteral("Tavik Spit");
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
  StartHosting(TakeName(choices.name), choices.port);
}

void NetworkPlay::StartHosting(const std::string& name, quint16 port) {
  host_ = std::make_unique<net::NetHost>(session_, ProgramVersion(), name);
  codeChanged_ = false;
  QString error;
  if (!host_->Listen(ListenAddress(), port, &error)) {
    host_.reset();
    ShowMessageBox(&window_, CannotHostMessage(port, error));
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
  const std::string name = TakeName(choices.name);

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

std::string NetworkPlay::TakeName(const QString& asked) {
  const std::string stored = PlayerName();
  std::string name = UsablePlayerName(asked.toStdString());
  if (name.empty()) name = stored;
  if (name != stored && !WritePlayerName(store_, name))
    ShowMessageBox(&window_, SettingsNotStoredMessage());
  return name;
}

net::InternetServers NetworkPlay::Servers() const {
  const InternetSettings settings = LoadInternetSettings(store_);
  // Both were read as usable, or given their defaults.
  const RelayAddress relay = ParseRelayUrl(settings.RelayUrl).value_or(RelayAddress{});
  return {QUrl(QString::fromStdString(settings.MailboxUrl)),
          {QString::fromStdString(relay.host), relay.port}};
}

QString NetworkPlay::RelayText() const {
  const net::RelayAddress relay = Servers().relay;
  const QString host =
      relay.host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(relay.host) : relay.host;
  return QStringLiteral("%1:%2").arg(host).arg(relay.port);
}

void NetworkPlay::InternetHostCommand() {
  if (host_ != nullptr || guest_ != nullptr) return;
  const net::InternetServers servers = Servers();
  QString asked;
  {
    const KeyboardReturn keyboardReturn(&window_);
    FrmHostInternet dialog(QString::fromStdString(PlayerName()), servers.mailbox.host(), &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    asked = dialog.Name();
  }
  HostAcrossInternet(TakeName(asked));
}

void NetworkPlay::HostAcrossInternet(const std::string& name) {
  const net::InternetServers servers = Servers();
  host_ = std::make_unique<net::NetHost>(session_, ProgramVersion(), name);
  friendCode_.clear();
  friendCodeTried_ = false;
  internet_ = std::make_unique<net::InternetHosting>(*host_, servers, ListenAddress());
  net::InternetHosting& hosting = *internet_;
  connect(&hosting, &net::InternetHosting::CodeReady, this, [this](const net::FriendCode& code) {
    friendCode_ = code.Text();
    if (changed_) changed_();
  });
  connect(&hosting, &net::InternetHosting::WrongCodeTried, this, [this] {
    friendCodeTried_ = true;
    friendCode_.clear();  // until the new one comes
    if (changed_) changed_();
  });
  connect(&hosting, &net::InternetHosting::Expired, this, [this] {
    EndInternetHosting(CodeExpiredMessage(
        friendCode_, static_cast<int>(net::InternetMeeting::kCodePatience.count())));
  });
  connect(&hosting, &net::InternetHosting::NoAnswer, this, [this](const QString& why) {
    EndInternetHosting(NoMailboxAnswerMessage(internet_->Servers().mailbox.authority(), why));
  });
  connect(&hosting, &net::InternetHosting::NoLine, this,
          [this] { EndInternetHosting(NoLineMessage(RelayText(), true)); });
  connect(host_.get(), &net::NetHost::GuestJoined, this, &NetworkPlay::TellConnected);
  connect(host_.get(), &net::NetHost::GuestLeft, this, &NetworkPlay::GuestLeft);
  connect(host_.get(), &net::NetHost::LinkChanged, this, &NetworkPlay::LinkChanged);
  hosting.Start();
  if (changed_) changed_();
}

void NetworkPlay::EndInternetHosting(const Message& why) {
  internet_.release()->deleteLater();  // it is the sender
  host_->disconnect(this);
  host_->Leave();
  host_.reset();
  if (changed_) changed_();
  const KeyboardReturn keyboardReturn(&window_);
  ShowMessageBox(&window_, why);
}

void NetworkPlay::CodeJoinCommand() {
  if (host_ != nullptr || guest_ != nullptr) return;
  CodeChoices choices{QString(), QString::fromStdString(PlayerName())};
  {
    const KeyboardReturn keyboardReturn(&window_);
    FrmJoinCode dialog(choices, &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    choices = dialog.Choices();
  }
  const std::optional<net::FriendCode> code = net::FriendCode::Parse(choices.code);
  if (!code) {
    ShowMessageBox(&window_, NotACodeMessage(choices.code.trimmed()));
    return;
  }
  const std::string name = TakeName(choices.name);
  // His own game waits, paused, until the join is taken.
  session_.GameState().Pause();
  guest_ = std::make_unique<net::NetGuest>(session_, ProgramVersion(), name);
  joining_ = std::make_unique<net::InternetJoining>(*guest_, Servers());
  const QString typed = code->Text();
  connect(joining_.get(), &net::InternetJoining::WrongCode, this,
          [this, typed] { EndCodeJoin(WrongFriendCodeMessage(typed)); });
  connect(joining_.get(), &net::InternetJoining::UnknownCode, this,
          [this, typed] { EndCodeJoin(UnknownCodeMessage(typed)); });
  connect(joining_.get(), &net::InternetJoining::HostGone, this,
          [this] { EndCodeJoin(FriendGoneMessage()); });
  connect(joining_.get(), &net::InternetJoining::NoAnswer, this, [this](const QString& why) {
    EndCodeJoin(NoMailboxAnswerMessage(Servers().mailbox.authority(), why));
  });
  connect(guest_.get(), &net::NetGuest::Joined, this, &NetworkPlay::TellConnected);
  connect(guest_.get(), &net::NetGuest::LinkChanged, this, &NetworkPlay::LinkChanged);
  connect(guest_.get(), &net::NetGuest::JoinFailed, this, [this](net::JoinFailure failure) {
    EndCodeJoin(FriendJoinFailedMessage(failure, RelayText(), guest_->HostProgram()));
  });
  connect(guest_.get(), &net::NetGuest::Closed, this, &NetworkPlay::GuestClosed);
  joining_->Join(*code);
  if (changed_) changed_();
}

void NetworkPlay::EndCodeJoin(const Message& why) {
  joining_.release()->deleteLater();  // it may be the sender
  guest_->disconnect(this);
  guest_.release()->deleteLater();  // or it may
  if (changed_) changed_();
  const KeyboardReturn keyboardReturn(&window_);
  ShowMessageBox(&window_, why);
}

void NetworkPlay::TellConnected() {
  connectedShown_ = true;
  if (changed_) changed_();
  QTimer::singleShot(kConnectedShown, this, [this] {
    connectedShown_ = false;
    if (changed_) changed_();
  });
}

void NetworkPlay::LeaveCommand() {
  announcer_.reset();
  internet_.reset();
  joining_.reset();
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

// The host stops hosting; his game waits, paused, for his word: wait for
// the guest to join again, play on against the computer, or end it.
void NetworkPlay::GuestLeft(net::ByeReason reason, bool theirs) {
  const QString guest = host_->GuestName();
  const quint16 port = host_->Port();
  const bool acrossInternet = internet_ != nullptr;
  announcer_.reset();
  internet_.reset();
  host_.release()->deleteLater();  // it is the sender
  if (changed_) changed_();
  const KeyboardReturn keyboardReturn(&window_);
  Game& game = session_.GameState();
  // A guest who simply left a game under way is told of by the question.
  const bool asked = game.GameInProgress();
  if (!asked || reason != net::ByeReason::Left)
    if (const auto message = NetworkGameEndedMessage(reason, theirs, guest, true))
      ShowMessageBox(&window_, *message);
  if (!asked) return;
  switch (AskGuestLeftChoice(&window_, guest)) {
    case GuestLeftChoice::Wait:
      if (acrossInternet) {
        HostAcrossInternet(PlayerName());
      } else {
        StartHosting(PlayerName(), port);
      }
      return;
    case GuestLeftChoice::PlayComputer:
      // The computer takes the guest's place, the host keeps his own control.
      if (game.ComputerPlayerIndex() == kNoPlayer)
        game.SeatPlayers({game.Seating()[0], SeatControl::Computer});
      game.Resume();
      break;
    case GuestLeftChoice::EndGame: game.EndGame(); break;
  }
  if (changed_) changed_();
}

void NetworkPlay::GuestClosed(net::ByeReason reason, bool theirs) {
  const QString host = guest_->HostName();
  joining_.reset();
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
