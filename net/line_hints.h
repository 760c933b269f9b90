#pragma once
// The direct ways to a host of a game across the internet: each address of
// his machine (on his own network, and his IPv6 ones) with the port he
// listens on. Sent sealed through the mailbox, one "ADDRESS PORT" line each;
// the friend tries them all while the relay joins the two.

#include <QByteArray>
#include <QHostAddress>

#include <optional>
#include <vector>

namespace tavik::net {

struct LineHint {
  QHostAddress address;
  quint16 port = 0;
  bool operator==(const LineHint&) const = default;
};

// No more are sent or read: a machine with more addresses is rare, and a
// friend's copy need not try a hundred.
constexpr size_t kMostHints = 8;

// This machine's addresses that another machine could reach: not loopback,
// not IPv6 link-local (which needs the friend's interface).
std::vector<LineHint> OwnHints(quint16 port);
QByteArray EncodeHints(const std::vector<LineHint>& hints);
// nullopt unless every line is an address and a port, kMostHints at most.
std::optional<std::vector<LineHint>> DecodeHints(const QByteArray& text);

}  // namespace tavik::net
