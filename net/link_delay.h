#pragma once
// How long a message takes to reach the other side, from the round trips of
// the host's pings: half the median of the last few, so that one slow
// answer (a lost packet sent again) does not swing it.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>

namespace tavik::net {

class LinkDelay {
 public:
  static constexpr size_t kSamples = 8;

  void RoundTrip(std::chrono::milliseconds roundTrip) {
    samples_[next_ % kSamples] = std::max(roundTrip, std::chrono::milliseconds{0});
    ++next_;
  }

  // Zero before the first round trip.
  std::chrono::milliseconds OneWay() const {
    const size_t count = std::min(next_, kSamples);
    if (count == 0) return {};
    std::array<std::chrono::milliseconds, kSamples> sorted = samples_;
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(count));
    const size_t middle = count / 2;
    const auto median = count % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    return median / 2;
  }

 private:
  std::array<std::chrono::milliseconds, kSamples> samples_{};
  size_t next_ = 0;
};

}  // namespace tavik::net
