#pragma once
// The "Network" section: where this player last joined a game, the name the
// other side sees, and the two servers of a game across the internet. Each
// damaged or missing value reads as its default.

#include <cstdint>
#include <optional>
#include <string>

#include "persist/settings_store.h"

namespace tavik {

// The port a host listens on unless told otherwise.
constexpr uint16_t kDefaultNetworkPort = 47474;
// Longer names are cut: the other side shows them in its status bar.
constexpr int kMaxPlayerNameLength = 24;

struct NetworkSettings {
  std::string LastHost;  // a numeric address, "" before the first join
  uint16_t LastPort = kDefaultNetworkPort;
  std::string PlayerName;
  friend bool operator==(const NetworkSettings&, const NetworkSettings&) = default;
};

// A game across the internet meets through a rendezvous server's mailbox
// and, where no direct line can be made, a transit relay: by default the
// public ones their authors run for programs like this one, or a player's
// own. Nothing is sent to either before the player chooses to play so.
inline const std::string kDefaultMailboxUrl = "ws://relay.magic-wormhole.io:4000/v1";
inline const std::string kDefaultRelayUrl = "tcp:transit.magic-wormhole.io:4001";

struct InternetSettings {
  std::string MailboxUrl = kDefaultMailboxUrl;  // ws:// or wss://, with a host
  std::string RelayUrl = kDefaultRelayUrl;      // tcp:HOST:PORT
  friend bool operator==(const InternetSettings&, const InternetSettings&) = default;
};

InternetSettings LoadInternetSettings(SettingsStore& store);

// A relay's address as the settings give it.
struct RelayAddress {
  std::string host;  // a name, an IPv4 address, or an IPv6 address without its brackets
  uint16_t port = 0;
  friend bool operator==(const RelayAddress&, const RelayAddress&) = default;
};
// "tcp:HOST:PORT" (an IPv6 host in brackets); nullopt for any other text.
std::optional<RelayAddress> ParseRelayUrl(const std::string& text);

// `defaultName` stands for a missing or unusable name (the login name, say).
NetworkSettings LoadNetworkSettings(SettingsStore& store, const std::string& defaultName);

// A name as the other side may show it: control characters dropped, spaces
// at the ends trimmed, cut at kMaxPlayerNameLength characters; "" when
// nothing is left.
std::string UsablePlayerName(const std::string& name);

// The address and the port in one change; the name in one of its own. False
// when the change could not be stored.
[[nodiscard]] bool WriteLastHost(SettingsStore& store, const std::string& host, uint16_t port);
[[nodiscard]] bool WritePlayerName(SettingsStore& store, const std::string& name);

}  // namespace tavik
