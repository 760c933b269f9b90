#pragma once
// The code one friend reads to the other for a game across the internet,
// "7-48213": the nameplate the rendezvous server gave the host, a dash, and
// a secret of five digits, which never goes to the server: it is the key
// exchange's password. Digits alone, so that it reads aloud the same in any
// language and types on any keyboard.

#include <QString>

#include <optional>

namespace tavik::net {

struct FriendCode {
  static constexpr int kSecretDigits = 5;
  QString nameplate;
  QString secret;

  // A new code on the server's nameplate, with a secret from the system's
  // random numbers.
  static FriendCode New(const QString& nameplate);
  // The code as typed, spaces around it and around the dash allowed;
  // nullopt for any other form.
  static std::optional<FriendCode> Parse(const QString& typed);
  QString Text() const { return nameplate + QLatin1Char('-') + secret; }
};

}  // namespace tavik::net
