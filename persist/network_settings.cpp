#include "persist/network_settings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include <algorithm>

#include "persist/stored_text.h"

namespace tavik {
namespace {

const std::string kNetwork = "Network";

// Only the characters of a numeric address (IPv4 or IPv6) are kept: a stored
// name would be looked up on the network before the player asked for
// anything. The join dialog reads the address itself.
std::string UsableHost(const std::string& text) {
  constexpr size_t kLongestAddress = 45;  // IPv6 with an IPv4 tail
  const bool numeric = text.size() <= kLongestAddress &&
                       text.find_first_not_of("0123456789abcdefABCDEF.:") == std::string::npos;
  return numeric ? text : "";
}

// A server's address is no place for spaces, quotes or control characters,
// and no longer than a line.
bool PlainAddress(const std::string& text) {
  constexpr size_t kLongestUrl = 256;
  return !text.empty() && text.size() <= kLongestUrl &&
         std::all_of(text.begin(), text.end(), [](char c) {
           return c > ' ' && c < 0x7F && c != '"' && c != '\'' && c != '\\';
         });
}

bool UsableMailboxUrl(const std::string& text) {
  if (!PlainAddress(text)) return false;
  const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
  return url.isValid() &&
         (url.scheme() == QLatin1String("ws") || url.scheme() == QLatin1String("wss")) &&
         !url.host().isEmpty() && url.userInfo().isEmpty();
}

}  // namespace

std::optional<RelayAddress> ParseRelayUrl(const std::string& text) {
  static const QRegularExpression form(
      QStringLiteral("^tcp:(?:\\[([0-9A-Fa-f:.]+)\\]|([A-Za-z0-9.-]+)):([0-9]{1,5})$"));
  if (!PlainAddress(text)) return std::nullopt;
  const QRegularExpressionMatch match = form.match(QString::fromStdString(text));
  if (!match.hasMatch()) return std::nullopt;
  const int port = match.captured(3).toInt();
  if (port < 1 || port > 65535) return std::nullopt;
  const QString host = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
  return RelayAddress{host.toStdString(), static_cast<uint16_t>(port)};
}

InternetSettings LoadInternetSettings(SettingsStore& store) {
  InternetSettings n;
  const std::string mailbox = store.Read(kNetwork, "MailboxUrl", "");
  if (UsableMailboxUrl(mailbox)) n.MailboxUrl = mailbox;
  const std::string relay = store.Read(kNetwork, "RelayUrl", "");
  if (ParseRelayUrl(relay)) n.RelayUrl = relay;
  return n;
}

std::string UsablePlayerName(const std::string& name) {
  QString kept;
  for (const QChar c : QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())))
    if (c.isPrint()) kept += c;
  kept = kept.trimmed().left(kMaxPlayerNameLength);
  // A cut between the halves of a surrogate pair leaves half a character.
  if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);
  return kept.trimmed().toStdString();
}

NetworkSettings LoadNetworkSettings(SettingsStore& store, const std::string& defaultName) {
  NetworkSettings n;
  n.LastHost = UsableHost(store.Read(kNetwork, "LastHost", ""));
  const auto port = WholeFromText<int32_t>(store.Read(kNetwork, "LastPort", ""));
  if (port && *port >= 1 && *port <= 65535) n.LastPort = static_cast<uint16_t>(*port);
  n.PlayerName = UsablePlayerName(store.Read(kNetwork, "PlayerName", ""));
  if (n.PlayerName.empty()) n.PlayerName = UsablePlayerName(defaultName);
  //: The name a network player goes by, which the other side sees too, when he gave none and
  //: his login name cannot be shown.
  if (n.PlayerName.empty())
    n.PlayerName = QCoreApplication::translate("NetworkSettings", "Player").toStdString();
  return n;
}

bool WriteLastHost(SettingsStore& store, const std::string& host, uint16_t port) {
  return store.Apply(
      {{}, {{kNetwork, "LastHost", host}, {kNetwork, "LastPort", std::to_string(port)}}});
}

bool WritePlayerName(SettingsStore& store, const std::string& name) {
  return store.Write(kNetwork, "PlayerName", name);
}

}  // namespace tavik
