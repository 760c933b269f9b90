#include "net/password_exchange.h"

#include <mbedtls/hkdf.h>
#include <mbedtls/md.h>
#include <sodium.h>

#include <string>
#include <vector>

namespace tavik::net {
namespace {

using Point = std::array<uint8_t, crypto_core_ristretto255_BYTES>;
static_assert(PasswordExchange::kShareBytes == crypto_core_ristretto255_BYTES);

// sodium_init may be called any number of times, from any thread.
void StartSodium() { [[maybe_unused]] static const int started = sodium_init(); }

// A point nobody knows the discrete logarithm of: the hash of its name
// mapped into the group.
Point PointNamed(std::string_view name) {
  std::array<uint8_t, crypto_core_ristretto255_HASHBYTES> hash{};
  crypto_hash_sha512(hash.data(), reinterpret_cast<const unsigned char*>(name.data()), name.size());
  Point point{};
  crypto_core_ristretto255_from_hash(point.data(), hash.data());
  return point;
}

// One point for each role: the guest blinds his share with M, the host his
// with N.
const Point& BlindOf(ExchangeRole role) {
  static const Point m = PointNamed("Tavik Spit network game: guest's blind");
  static const Point n = PointNamed("Tavik Spit network game: host's blind");
  return role == ExchangeRole::Guest ? m : n;
}

ExchangeRole Other(ExchangeRole role) {
  return role == ExchangeRole::Guest ? ExchangeRole::Host : ExchangeRole::Guest;
}

// Each piece with its length before it, so that no two transcripts run
// together into the same bytes.
void Append(std::vector<uint8_t>& transcript, const uint8_t* bytes, size_t size) {
  for (size_t i = 0; i < 8; ++i)
    transcript.push_back(static_cast<uint8_t>(uint64_t{size} >> (8 * i)));
  transcript.insert(transcript.end(), bytes, bytes + size);
}

FrameCipher::Key Derive(const std::array<uint8_t, 64>& secret, std::string_view direction) {
  FrameCipher::Key key{};
  mbedtls_hkdf(mbedtls_md_info_from_type(MBEDTLS_MD_SHA256), nullptr, 0, secret.data(),
               secret.size(), reinterpret_cast<const unsigned char*>(direction.data()),
               direction.size(), key.data(), key.size());
  return key;
}

}  // namespace

PasswordExchange::PasswordExchange(ExchangeRole role, std::string_view secret) : role_(role) {
  StartSodium();
  const std::string named = "Tavik Spit network game secret: " + std::string(secret);
  std::array<uint8_t, crypto_core_ristretto255_NONREDUCEDSCALARBYTES> hash{};
  crypto_hash_sha512(hash.data(), reinterpret_cast<const unsigned char*>(named.data()),
                     named.size());
  crypto_core_ristretto255_scalar_reduce(password_.data(), hash.data());
  sodium_memzero(hash.data(), hash.size());
  // share = own * G + password * blind
  Point mine{}, blind{};
  do {
    crypto_core_ristretto255_scalar_random(own_.data());
  } while (crypto_scalarmult_ristretto255_base(mine.data(), own_.data()) != 0);
  // A password scalar of zero (one chance in 2^252) blinds with the identity:
  // the share is then the bare point, as the other side's unblinding expects.
  if (crypto_scalarmult_ristretto255(blind.data(), password_.data(), BlindOf(role).data()) == 0)
    crypto_core_ristretto255_add(share_.data(), mine.data(), blind.data());
  else
    share_ = mine;
}

PasswordExchange::~PasswordExchange() {
  sodium_memzero(password_.data(), password_.size());
  sodium_memzero(own_.data(), own_.size());
}

std::optional<SessionKeys> PasswordExchange::Finish(const Share& theirs) const {
  if (crypto_core_ristretto255_is_valid_point(theirs.data()) != 1) return std::nullopt;
  // shared = own * (theirs - password * their blind)
  Point blind{}, unblinded{}, shared{};
  if (crypto_scalarmult_ristretto255(blind.data(), password_.data(),
                                     BlindOf(Other(role_)).data()) == 0)
    crypto_core_ristretto255_sub(unblinded.data(), theirs.data(), blind.data());
  else
    unblinded = theirs;
  if (crypto_scalarmult_ristretto255(shared.data(), own_.data(), unblinded.data()) != 0)
    return std::nullopt;  // the identity, which only a share made with the secret gives

  const Share& guests = role_ == ExchangeRole::Guest ? share_ : theirs;
  const Share& hosts = role_ == ExchangeRole::Guest ? theirs : share_;
  std::vector<uint8_t> transcript;
  Append(transcript, guests.data(), guests.size());
  Append(transcript, hosts.data(), hosts.size());
  Append(transcript, shared.data(), shared.size());
  Append(transcript, password_.data(), password_.size());
  std::array<uint8_t, 64> secret{};
  crypto_hash_sha512(secret.data(), transcript.data(), transcript.size());
  sodium_memzero(transcript.data(), transcript.size());
  sodium_memzero(shared.data(), shared.size());

  const FrameCipher::Key toHost = Derive(secret, "Tavik Spit: guest to host");
  const FrameCipher::Key toGuest = Derive(secret, "Tavik Spit: host to guest");
  const FrameCipher::Key lineKey = Derive(secret, "Tavik Spit: line key");
  sodium_memzero(secret.data(), secret.size());
  if (role_ == ExchangeRole::Guest) return SessionKeys{toHost, toGuest, lineKey};
  return SessionKeys{toGuest, toHost, lineKey};
}

}  // namespace tavik::net
