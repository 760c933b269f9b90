#pragma once
// One direction of a network game's sealed channel: each frame's payload is
// encrypted and authenticated (ChaCha20-Poly1305) under that direction's key,
// with the frame's number as the nonce. The receiver expects the numbers in
// order, so a frame replayed, dropped, reordered or altered fails to open,
// and the connection closes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavik::net {

class FrameCipher {
 public:
  static constexpr size_t kKeyBytes = 32;
  static constexpr size_t kTagBytes = 16;
  using Key = std::array<uint8_t, kKeyBytes>;

  explicit FrameCipher(const Key& key) : key_(key) {}
  FrameCipher(const FrameCipher&) = delete;
  FrameCipher& operator=(const FrameCipher&) = delete;
  FrameCipher(FrameCipher&&) = default;
  FrameCipher& operator=(FrameCipher&&) = default;
  ~FrameCipher();

  // The payload sealed as the next frame: kTagBytes longer.
  std::vector<uint8_t> Seal(const uint8_t* payload, size_t size);
  // The payload of the next frame, or nullopt when the box is not it: made
  // under another key, another frame's, or altered. A box that fails to open
  // leaves the count where it was.
  std::optional<std::vector<uint8_t>> Open(const uint8_t* box, size_t size);
  // Frames sealed or opened so far.
  uint64_t Count() const { return count_; }

 private:
  Key key_;
  uint64_t count_ = 0;
};

}  // namespace tavik::net
