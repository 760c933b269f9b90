#pragma once
// How stored text turns into numbers and flags. A hand-edited or damaged value
// must never stop the program: whatever does not convert gives no value, and the
// caller decides what that means.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace tavik {

// A decimal number as this program writes it: an optional sign, digits, and an
// optional fraction after a point (".5" and "5." are accepted), with blanks
// around it ignored. Anything else does not convert: an empty text, exponents,
// thousands separators, a comma for the point, hexadecimal, trailing text
// such as "12abc", and numbers too large for a double.
std::optional<double> DecimalFromText(std::string_view text);

// A whole number of type T. A fraction is rounded to the nearest whole number,
// halves away from zero ("12.5" gives 13); a result outside T does not convert.
template <typename T>
std::optional<T> WholeFromText(std::string_view text) {
  const std::optional<double> number = DecimalFromText(text);
  if (!number) return std::nullopt;
  const double whole = std::round(*number);
  if (whole < static_cast<double>(std::numeric_limits<T>::min()) ||
      whole > static_cast<double>(std::numeric_limits<T>::max()))
    return std::nullopt;
  return static_cast<T>(whole);
}

// A decimal number kept in single precision; one beyond its range does not convert.
std::optional<float> SingleFromText(std::string_view text);

// True exactly when the first character, upper-cased, is "Y": "yes", "Y" and
// "Yes" count; an empty text and " yes" do not.
bool FlagFromText(std::string_view text);

}  // namespace tavik
