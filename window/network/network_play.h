#pragma once
// NetworkPlay: the main window's part in a game across two machines. It
// hosts (this machine holds the game and waits for a player) or joins
// (this machine shows a game another machine holds), asks for what each
// needs, tells the player what happened, and keeps the window told of what
// its menu and status bar may offer.

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "engine/message.h"
#include "net/game_announcer.h"
#include "net/internet_hosting.h"
#include "net/internet_joining.h"
#include "net/net_guest.h"
#include "net/net_host.h"
#include "telling/status_text.h"
#include "window/command_states.h"

class QWidget;

namespace tavik {

class GameSession;
class SettingsStore;

class NetworkPlay : public QObject {
  Q_OBJECT
 public:
  // `listenAddress` is the one address to host on, or "" for all of the
  // machine's. `changed` is called whenever the network game's state
  // changes (the window's menu and status bar follow it).
  NetworkPlay(GameSession& session, SettingsStore& store, QWidget& window, QString listenAddress,
              std::function<void()> changed);
  // Ends a network game cleanly: the other side is told.
  ~NetworkPlay() override;

  void HostCommand();
  void JoinCommand();
  // A game across the internet: hosted under a code from the rendezvous
  // server, or joined by a friend's code. Nothing goes to any server before.
  void InternetHostCommand();
  void CodeJoinCommand();
  void LeaveCommand();
  // The code a host waiting for his friend reads to him, or "".
  QString FriendCode() const;

  bool IsHosting() const { return host_ != nullptr; }
  bool IsGuest() const { return guest_ != nullptr; }
  // A game is shared with another machine: hosted with a guest, or joined.
  bool IsConnected() const;
  NetworkRole Role() const;
  // The status bar's first line while a host waits for his guest, or while
  // a guest waits for the host's next game; "" otherwise.
  QString StatusNote() const;
  // Who reads the status bar: in a network game this machine's player,
  // Player 1 of his own table, and the other by his name.
  StatusReader Reader() const;
  // The window's title: the program's name, and where a waiting host is
  // joined or whom a network game is played with.
  QString WindowTitle() const;
  // The guest's Pause reaches the host, whose game pauses both; true when
  // the pause was sent there.
  bool SendPause();

 private:
  // Hosts on this machine's network, or across the internet under a code,
  // as `name`.
  void StartHosting(const std::string& name, quint16 port);
  void HostAcrossInternet(const std::string& name);
  void GuestLeft(net::ByeReason reason, bool theirs);
  void LinkChanged(bool lost);
  // "Connection to NAME lost: ..." while the other side is silent, or "".
  QString LinkNote() const;
  void GuestClosed(net::ByeReason reason, bool theirs);
  void JoinFailed(net::JoinFailure failure);
  // The address a guest types: the one hosted on, or this machine's first
  // address on a network when hosting on all of them.
  QString ShownAddress() const;
  // The address hosted on and the networks a game is looked for on: all of
  // the machine's unless the program was told one.
  QHostAddress ListenAddress() const;
  std::string PlayerName();
  // The player's name as asked for in a dialog, stored when it changed.
  std::string TakeName(const QString& asked);
  // The servers the settings name, and the relay's address in words.
  net::InternetServers Servers() const;
  QString RelayText() const;
  // A game across the internet that did not come about: the table as it
  // was, and why.
  void EndInternetHosting(const Message& why);
  void EndCodeJoin(const Message& why);
  // Says for a moment how the line goes.
  void TellConnected();

  GameSession& session_;
  SettingsStore& store_;
  QWidget& window_;
  QString listenAddress_;
  std::function<void()> changed_;
  std::unique_ptr<net::NetHost> host_;
  // Tells the network of the game while the host waits for his guest.
  std::unique_ptr<net::GameAnnouncer> announcer_;
  std::unique_ptr<net::NetGuest> guest_;
  // Across the internet, beside the host or the guest, which they serve.
  std::unique_ptr<net::InternetHosting> internet_;
  std::unique_ptr<net::InternetJoining> joining_;
  QString friendCode_;            // the host's, once the server gave it
  bool friendCodeTried_ = false;  // someone tried a wrong code since hosting began
  bool connectedShown_ = false;   // how the line goes, said for a moment
  // Where the guest asked to join, for the messages.
  QString joinAddress_;
  QString shownAddress_;  // where the guest is to join, while hosting
  quint16 joinPort_ = 0;
  bool acceptingPaused_ = false;  // said in the status bar for a moment
  bool codeChanged_ = false;      // by wrong codes, since hosting began
  QTimer linkClock_;              // a tick a second while the link is lost
};

}  // namespace tavik
