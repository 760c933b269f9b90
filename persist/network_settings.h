#pragma once
// The "Network" section: where this player last joined a game, and the name
// the other side sees. Each damaged or missing value reads as its default.

#include <cstdint>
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
