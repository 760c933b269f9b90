// The two dialogs of a game across the internet: every text fits, each
// field has its name for a screen reader, and Join waits for a code.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "dialogs/frm_host_internet.h"
#include "dialogs/frm_join_code.h"
#include "tests/support/text_fit.h"

namespace tavik::testing {
namespace {

TEST(InternetDialogsTest, HostOnTheInternetFitsAndKeepsTheName) {
  FrmHostInternet dialog(QStringLiteral("Ann"), QStringLiteral("relay.example.org"));
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Host on the Internet");
  EXPECT_EQ(CutTexts(dialog), std::vector<std::string>{});
  auto* name = dialog.findChild<QLineEdit*>("txtName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->accessibleName(), "Your name");
  name->setText(QStringLiteral("  Bob  "));
  EXPECT_EQ(dialog.Name(), "Bob");
}

TEST(InternetDialogsTest, JoinWithACodeFitsAndJoinsOnlyWithSomethingTyped) {
  FrmJoinCode dialog({QString(), QStringLiteral("Bob")});
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Join with a Code");
  EXPECT_EQ(CutTexts(dialog), std::vector<std::string>{});
  auto* code = dialog.findChild<QLineEdit*>("txtCode");
  auto* join = dialog.findChild<QPushButton*>("cmdJoin");
  ASSERT_TRUE(code != nullptr && join != nullptr);
  EXPECT_EQ(code->accessibleName(), "Friend's code");
  EXPECT_TRUE(code->hasFocus() || !dialog.isActiveWindow());
  EXPECT_FALSE(join->isEnabled());
  code->setText(QStringLiteral("   "));
  EXPECT_FALSE(join->isEnabled());
  code->setText(QStringLiteral(" 7-48213 "));
  EXPECT_TRUE(join->isEnabled());
  EXPECT_EQ(dialog.Choices().code, " 7-48213 ") << "the code's form is judged after";
  EXPECT_EQ(dialog.Choices().name, "Bob");
}

}  // namespace
}  // namespace tavik::testing
