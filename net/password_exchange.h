#pragma once
// The key exchange that turns a short secret both players know (the host's
// code, or the resume key a guest was given) into keys only they have:
// SPAKE2 in the prime-order group ristretto255. Each side sends one share
// and reads the other's. A share shows nothing of the secret, and a recorded
// exchange cannot be tried against codes offline: each guess costs whoever
// makes it a whole exchange with the real host, who sees it fail.
//
// The sides agree on the keys only when they used the same secret; nothing
// in the exchange itself says whether they did. The first frame sealed under
// the keys does: it opens only under the same keys.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "net/frame_cipher.h"

namespace tavik::net {

enum class ExchangeRole { Guest, Host };

// One side's keys: the one it seals with and the one it opens with; and the
// pair's line key, the same on both sides.
struct SessionKeys {
  FrameCipher::Key sending;
  FrameCipher::Key receiving;
  // Whence the lines of a game across the internet take their relay tokens
  // and secrets (net/line_keys.h).
  std::array<uint8_t, 32> lineKey;
};

class PasswordExchange {
 public:
  static constexpr size_t kShareBytes = 32;
  using Share = std::array<uint8_t, kShareBytes>;

  PasswordExchange(ExchangeRole role, std::string_view secret);
  PasswordExchange(const PasswordExchange&) = delete;
  PasswordExchange& operator=(const PasswordExchange&) = delete;
  ~PasswordExchange();

  // What this side sends the other.
  const Share& OwnShare() const { return share_; }
  // The keys from the other side's share; nullopt when it is no point of the
  // group.
  std::optional<SessionKeys> Finish(const Share& theirs) const;

 private:
  using Scalar = std::array<uint8_t, 32>;
  ExchangeRole role_;
  Scalar password_{};  // the secret as a scalar of the group
  Scalar own_{};       // this side's random scalar
  Share share_{};
};

}  // namespace tavik::net
