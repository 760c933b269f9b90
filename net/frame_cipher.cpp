#include "net/frame_cipher.h"

#include <sodium.h>

namespace tavik::net {
namespace {

using Nonce = std::array<uint8_t, crypto_aead_chacha20poly1305_IETF_NPUBBYTES>;
static_assert(FrameCipher::kKeyBytes == crypto_aead_chacha20poly1305_IETF_KEYBYTES);
static_assert(FrameCipher::kTagBytes == crypto_aead_chacha20poly1305_IETF_ABYTES);

// The frame's number, little-endian, in the nonce's first eight bytes: a key
// never seals two frames under one nonce, since each direction has its own.
Nonce NonceOf(uint64_t count) {
  Nonce nonce{};
  for (size_t i = 0; i < sizeof count; ++i) nonce[i] = static_cast<uint8_t>(count >> (8 * i));
  return nonce;
}

}  // namespace

FrameCipher::~FrameCipher() { sodium_memzero(key_.data(), key_.size()); }

std::vector<uint8_t> FrameCipher::Seal(const uint8_t* payload, size_t size) {
  std::vector<uint8_t> box(size + kTagBytes);
  const Nonce nonce = NonceOf(count_++);
  unsigned long long boxSize = 0;
  crypto_aead_chacha20poly1305_ietf_encrypt(box.data(), &boxSize, payload, size, nullptr, 0,
                                            nullptr, nonce.data(), key_.data());
  box.resize(static_cast<size_t>(boxSize));
  return box;
}

std::optional<std::vector<uint8_t>> FrameCipher::Open(const uint8_t* box, size_t size) {
  if (size < kTagBytes) return std::nullopt;
  std::vector<uint8_t> payload(size - kTagBytes);
  const Nonce nonce = NonceOf(count_);
  unsigned long long payloadSize = 0;
  if (crypto_aead_chacha20poly1305_ietf_decrypt(payload.data(), &payloadSize, nullptr, box, size,
                                                nullptr, 0, nonce.data(), key_.data()) != 0)
    return std::nullopt;
  ++count_;
  payload.resize(static_cast<size_t>(payloadSize));
  return payload;
}

}  // namespace tavik::net
