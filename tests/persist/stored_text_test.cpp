/*
 * Pins down how stored text turns into numbers and flags and back again. The readers return an
 * empty optional for text they do not accept, which leaves the fallback to the caller, while a
 * flag always reads as true or false. The writers must produce text that the readers take back
 * unchanged, which the last test checks over a whole range of fractions.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "persist/settings_io.h"
#include "persist/stored_text.h"

namespace tavik {
namespace {

// Accepted are spaces or tabs at the ends, one sign and digits with at most one point, which may
// come first or last. Exponents, hexadecimal, commas and the words inf and nan are refused.
TEST(StoredText, DecimalNumbers) {
  // clang-format off
  const struct {
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {"0", 0.0},       {"42", 42.0},      {"-42", -42.0},   {"+42", 42.0},
      {" 42", 42.0},    {"42\t ", 42.0},   {"0.25", 0.25},   {".5", 0.5},
      {"-.5", -0.5},    {"5.", 5.0},       {"007", 7.0},     {"", std::nullopt},
      {"  ", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"+-1", std::nullopt},
      {"12abc", std::nullopt}, {"abc", std::nullopt}, {"4 2", std::nullopt},
      {"1e3", std::nullopt}, {"0x10", std::nullopt}, {"1,5", std::nullopt},
      {"1,000", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
      {"1.2.3", std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DecimalFromText(c.text), c.expected);
  }
  // A 1 with 400 zeros exceeds the largest double, about 1.8e308, and must be refused instead of
  // becoming infinity.
  EXPECT_EQ(DecimalFromText("1" + std::string(400, '0')), std::nullopt);  // beyond a double
}

// Halves round away from zero, and the range is checked after rounding: 32767.4 becomes 32767 and
// fits, 32767.5 becomes 32768 and does not.
TEST(StoredText, WholeNumbersRoundAndMustFitTheirType) {
  // clang-format off
  const struct {
    const char* text;
    std::optional<int16_t> expected;
  } cases[] = {
      {"32767", 32767},   {"32768", std::nullopt},  {"-32768", -32768},
      {"-32769", std::nullopt}, {"12.4", 12}, {"12.5", 13}, {"-12.5", -13},
      {"32767.4", 32767}, {"32767.5", std::nullopt}, {" 800 ", 800}, {"8 00", std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WholeFromText<int16_t>(c.text), c.expected);
  }
  EXPECT_EQ(WholeFromText<uint8_t>("255"), 255);
  EXPECT_EQ(WholeFromText<uint8_t>("256"), std::nullopt);
  // Refused, not wrapped round to 255.
  EXPECT_EQ(WholeFromText<uint8_t>("-1"), std::nullopt);
  EXPECT_EQ(WholeFromText<int32_t>("-2147483648"), INT32_MIN);
  EXPECT_EQ(WholeFromText<int32_t>("2147483648"), std::nullopt);
}

TEST(StoredText, SingleNumbersMustFitASingle) {
  EXPECT_EQ(SingleFromText("0.04"), 0.04f);
  // The largest single-precision value written out in full. The 1 with 39 zeros below still fits a
  // double, so the limit of the narrower type needs a check of its own.
  EXPECT_EQ(SingleFromText("340282346638528859811704183484516925440"),
            std::numeric_limits<float>::max());
  EXPECT_EQ(SingleFromText("1" + std::string(39, '0')), std::nullopt);
  EXPECT_EQ(SingleFromText("-1" + std::string(39, '0')), std::nullopt);
}

// Unlike numbers, flags are not trimmed: " Yes" starts with a space and reads as false.
TEST(StoredText, FlagsLookAtTheFirstCharacterOnly) {
  for (const char* text : {"Yes", "yes", "Y", "y", "yikes"})
    EXPECT_TRUE(FlagFromText(text)) << text;
  for (const char* text : {"No", "", " Yes", "true", "1", "Ja"})
    EXPECT_FALSE(FlagFromText(text)) << text;
}

TEST(StoredText, WrittenForms) {
  EXPECT_EQ(FlagText(true), "Yes");
  EXPECT_EQ(FlagText(false), "No");
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(-1), "-1");
  EXPECT_EQ(NumberText(800), "800");
  EXPECT_EQ(NumberText(2147483647L), "2147483647");
  EXPECT_EQ(FractionText(0.0f), "0");
  EXPECT_EQ(FractionText(1.0f), "1");
  EXPECT_EQ(FractionText(0.04f), "0.04");
  EXPECT_EQ(FractionText(0.1f), "0.1");
  // The shortest digits that still read back as the same single-precision value, hence the rounded
  // last digit.
  EXPECT_EQ(FractionText(1.0f / 24.0f), "0.041666668");
  EXPECT_EQ(FractionText(1.0f / 6.0f), "0.16666667");
  EXPECT_EQ(FractionText(0.0001f), "0.0001");  // no exponent, which would not read back
}

// The options dialog offers hundredths: each is written in its plain form and
// reads back as the same single-precision value.
TEST(StoredText, EveryHundredthRoundTrips) {
  for (int h = 0; h <= 100; ++h) {
    const float gap = static_cast<float>(h) / 100.0f;
    char plain[8];
    std::snprintf(plain, sizeof plain, "%.2f", h / 100.0);
    std::string expected = plain;
    // Drops the trailing zeros of the two-decimal form: 0.50 becomes 0.5. For 1.00 and 0.00 the
    // point stops the search, leaving "1." and "0.", and the next line removes the point.
    expected.erase(expected.find_last_not_of('0') + 1);
    if (expected.back() == '.') expected.pop_back();

    const std::string text = FractionText(gap);
    EXPECT_EQ(text, expected);
    // Compared exactly, without a tolerance, since one lost digit would change the stored setting.
    EXPECT_EQ(SingleFromText(text), gap) << text;
  }
}

}  // namespace
}  // namespace tavik
