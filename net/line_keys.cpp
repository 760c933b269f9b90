#include "net/line_keys.h"

#include <mbedtls/hkdf.h>
#include <mbedtls/md.h>

#include <string_view>

namespace tavik::net {
namespace {

std::array<uint8_t, 32> Derive(const LineKey& key, std::string_view purpose) {
  std::array<uint8_t, 32> derived{};
  mbedtls_hkdf(mbedtls_md_info_from_type(MBEDTLS_MD_SHA256), nullptr, 0, key.data(), key.size(),
               reinterpret_cast<const unsigned char*>(purpose.data()), purpose.size(),
               derived.data(), derived.size());
  return derived;
}

}  // namespace

RelayToken RelayTokenFor(const LineKey& key, int line) {
  return Derive(key, "Tavik Spit: transit relay token " + std::to_string(line));
}

std::string LineSecret(const LineKey& key) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string secret;
  for (const uint8_t byte : Derive(key, "Tavik Spit: line secret")) {
    secret += kHex[byte >> 4];
    secret += kHex[byte & 15];
  }
  return secret;
}

}  // namespace tavik::net
