// The help window's size in the "Window" section: read back only when both
// values are whole numbers above 0, written as one change.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "persist/settings_io.h"
#include "tests/persist/memory_store.h"

namespace tavik {
namespace {

struct SizeTextCase {
  const char* name;
  std::optional<std::string> width;
  std::optional<std::string> height;
  std::optional<HelpWindowSize> expected;
};
void PrintTo(const SizeTextCase& c, std::ostream* out) { *out << c.name; }

class HelpWindowSizeReadTest : public ::testing::TestWithParam<SizeTextCase> {};

TEST_P(HelpWindowSizeReadTest, ReadsOnlyUsableSizes) {
  MemoryStore store;
  if (GetParam().width) store.values[{"Window", "HelpWidth"}] = *GetParam().width;
  if (GetParam().height) store.values[{"Window", "HelpHeight"}] = *GetParam().height;
  EXPECT_EQ(ReadHelpWindowSize(store), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, HelpWindowSizeReadTest,
    ::testing::Values(
      SizeTextCase{"WholeNumbers",       "12000",       "9000",       HelpWindowSize{12000, 9000}},
      SizeTextCase{"BlanksAndAFraction", " 9600 ",      "8400.4",     HelpWindowSize{9600, 8400}},
      SizeTextCase{"NeitherStored",      std::nullopt,  std::nullopt, std::nullopt},
      SizeTextCase{"NoHeight",           "12000",       std::nullopt, std::nullopt},
      SizeTextCase{"NoWidth",            std::nullopt,  "9000",       std::nullopt},
      SizeTextCase{"EmptyWidth",         "",            "9000",       std::nullopt},
      SizeTextCase{"WordForWidth",       "wide",        "9000",       std::nullopt},
      SizeTextCase{"ZeroHeight",         "12000",       "0",          std::nullopt},
      SizeTextCase{"NegativeWidth",      "-12000",      "9000",       std::nullopt},
      SizeTextCase{"PastAWholeNumber",   "99999999999", "9000",       std::nullopt},
      SizeTextCase{"HexadecimalWidth",   "0x2EE0",      "9000",       std::nullopt}),
    [](const ::testing::TestParamInfo<SizeTextCase>& info) {
      return std::string(info.param.name);
    });
// clang-format on

TEST(HelpWindowSizeWrite, BothValuesInOneChange) {
  MemoryStore store;
  ASSERT_TRUE(WriteHelpWindowSize(store, {12000, 9000}));
  ASSERT_EQ(store.changes.size(), 1u);
  EXPECT_EQ(store.changes[0].values.size(), 2u);
  EXPECT_EQ(store.Read("Window", "HelpWidth", "(none)"), "12000");
  EXPECT_EQ(store.Read("Window", "HelpHeight", "(none)"), "9000");
  EXPECT_EQ(ReadHelpWindowSize(store), (HelpWindowSize{12000, 9000}));

  store.failWrites = true;
  EXPECT_FALSE(WriteHelpWindowSize(store, {9600, 8400}));
  EXPECT_EQ(ReadHelpWindowSize(store), (HelpWindowSize{12000, 9000}));
}

}  // namespace
}  // namespace tavik
