#pragma once
// The watch over a network game's link, apart from any socket and any clock
// of its own: each side sends a small keep-alive whenever it has sent nothing
// for a second, so the other side hears from it at least that often, and a
// side that has heard nothing for four seconds counts the other as silent.
// A cut cable, a router that forgot the connection and a frozen program are
// all silence; TCP alone would notice none of them for minutes.

#include <chrono>

namespace tavik::net {

class LinkWatch {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kKeepAliveAfter{1000};
  static constexpr std::chrono::milliseconds kSilentAfter{4000};

  explicit LinkWatch(Clock::time_point now) : lastSent_(now), lastHeard_(now) {}

  void Sent(Clock::time_point now) { lastSent_ = now; }
  void Heard(Clock::time_point now) { lastHeard_ = now; }

  // Whether a keep-alive is due: nothing sent for kKeepAliveAfter.
  bool KeepAliveDue(Clock::time_point now) const { return now - lastSent_ >= kKeepAliveAfter; }
  // Whether the other side has been silent for kSilentAfter.
  bool Silent(Clock::time_point now) const { return now - lastHeard_ >= kSilentAfter; }
  // How long the other side has been silent.
  Clock::duration SilentFor(Clock::time_point now) const { return now - lastHeard_; }

 private:
  Clock::time_point lastSent_;
  Clock::time_point lastHeard_;
};

}  // namespace tavik::net
