#include "persist/stored_text.h"

#include <charconv>
#include <string>
#include <system_error>

namespace tavik {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits, point, digits: the only shape accepted, checked before the
// library parser sees the text, which would also take "inf", "nan" and exponents.
bool IsPlainDecimal(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  return digits > 0 && i == text.size();
}

}  // namespace

std::optional<double> DecimalFromText(std::string_view text) {
  text = TrimBlanks(text);
  if (!IsPlainDecimal(text)) return std::nullopt;
  // The parser takes a minus sign but no plus sign.
  const std::string_view unsigned_part = text.front() == '+' ? text.substr(1) : text;
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(unsigned_part.data(), unsigned_part.data() + unsigned_part.size(), value);
  if (error != std::errc() || end != unsigned_part.data() + unsigned_part.size())
    return std::nullopt;
  return value;
}

std::optional<float> SingleFromText(std::string_view text) {
  const std::optional<double> number = DecimalFromText(text);
  if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*number);
}

bool FlagFromText(std::string_view text) {
  return !text.empty() && (text.front() == 'Y' || text.front() == 'y');
}

}  // namespace tavik
