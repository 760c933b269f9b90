#pragma once
// Names of parameterised tests' cases, as gtest and ctest show them: letters,
// digits and underscores only.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace tavik::testing {

// A device pixel ratio: "Ratio1", "Ratio1_5", "Ratio2".
inline std::string RatioName(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "Ratio%g", ratio);
  std::string name = text;
  // The decimal point, whatever the locale writes for it.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// Words of a case's description run together, each capitalised, a minus
// sign spelt out and two numbers kept apart: "back 56 frame -1" becomes
// "Back56FrameMinus1", "zoom 1.5 at 978 400" "Zoom1_5At978_400".
inline std::string WordsName(std::string_view words) {
  std::string name;
  bool wordStart = true;
  for (char c : words) {
    if (c == '-') {
      name += "Minus";
      wordStart = false;
    } else if (std::isalnum(static_cast<unsigned char>(c))) {
      // Two numbers apart stay apart: "at 1304 534", "zoom 1.5".
      const bool digits = !name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) &&
                          std::isdigit(static_cast<unsigned char>(c));
      if (wordStart && digits) name += '_';
      name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      wordStart = false;
    } else {
      wordStart = true;
    }
  }
  return name;
}

// The case as gtest prints it (its operator<< or PrintTo), in WordsName's
// form: a name generator for INSTANTIATE_TEST_SUITE_P.
struct PrintedName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return WordsName(::testing::PrintToString(info.param));
  }
};

}  // namespace tavik::testing
