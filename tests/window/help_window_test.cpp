// The help window: browser keys and buttons, Escape, and its size kept in the
// settings store from one run to the next.

#include "window/help_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <memory>
#include <optional>
#include <string>

#include "tests/persist/memory_store.h"

namespace tavik {
namespace {

struct OpeningSizeCase {
  const char* what;
  std::optional<HelpWindowSize> stored;  // form units
  QSize available;
  QSize expected;
};

class HelpOpeningSizeTest : public ::testing::TestWithParam<OpeningSizeCase> {};

TEST_P(HelpOpeningSizeTest, StoredSizeWithinLimits) {
  EXPECT_EQ(HelpOpeningSize(GetParam().stored, GetParam().available), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, HelpOpeningSizeTest,
    ::testing::Values(
        OpeningSizeCase{"NothingStored", std::nullopt, {1280, 776}, {640, 560}},
        OpeningSizeCase{"Stored", HelpWindowSize{12000, 9000}, {1280, 776}, {800, 600}},
        OpeningSizeCase{"TheSmallestWindow", HelpWindowSize{4800, 3600}, {1280, 776}, {320, 240}},
        OpeningSizeCase{"TooNarrow", HelpWindowSize{4785, 9000}, {1280, 776}, {640, 560}},
        OpeningSizeCase{"TooLow", HelpWindowSize{12000, 3585}, {1280, 776}, {640, 560}},
        OpeningSizeCase{
            "LargerThanTheScreen", HelpWindowSize{30000, 22500}, {1280, 776}, {1280, 776}},
        OpeningSizeCase{"DefaultOnATinyScreen", std::nullopt, {512, 384}, {512, 384}}),
    [](const auto& info) { return std::string(info.param.what); });

class HelpWindowTest : public ::testing::Test {
 protected:
  HelpWindow& Open() {
    help_ = std::make_unique<HelpWindow>(store_);
    help_->Open();
    EXPECT_TRUE(QTest::qWaitForWindowActive(help_.get()));
    return *help_;
  }
  QString Page() { return help_->Browser().source().fileName(); }
  QToolButton* Button(const char* name) { return help_->findChild<QToolButton*>(name); }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&help_->Browser(), key, modifiers);
  }

  MemoryStore store_;
  std::unique_ptr<HelpWindow> help_;
};

TEST_F(HelpWindowTest, ButtonsAreNamedForScreenReaders) {
  Open();
  for (const char* name : {"Back", "Forward", "Home"}) {
    QToolButton* button = Button(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->accessibleName(), name);
    EXPECT_TRUE(button->isVisible()) << name;
  }
  EXPECT_EQ(help_->windowTitle(), "Tavik Spit Help");
  EXPECT_EQ(Page(), "index.html");
}

TEST_F(HelpWindowTest, BackForwardAndHomeByKeysAndButtons) {
  Open();
  EXPECT_FALSE(Button("Back")->isEnabled());
  EXPECT_FALSE(Button("Forward")->isEnabled());
  help_->Browser().setSource(QUrl("qrc:/tavik/help/playing.html"));
  help_->Browser().setSource(QUrl("qrc:/tavik/help/controls.html"));
  EXPECT_TRUE(Button("Back")->isEnabled());

  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Page(), "playing.html");
  EXPECT_TRUE(Button("Forward")->isEnabled());
  Press(Qt::Key_Backspace);
  EXPECT_EQ(Page(), "index.html");
  EXPECT_FALSE(Button("Back")->isEnabled());
  Press(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Page(), "playing.html");
  QTest::mouseClick(Button("Forward"), Qt::LeftButton);
  EXPECT_EQ(Page(), "controls.html");
  EXPECT_FALSE(Button("Forward")->isEnabled());
  Press(Qt::Key_Home, Qt::AltModifier);
  EXPECT_EQ(Page(), "index.html");
  QTest::mouseClick(Button("Back"), Qt::LeftButton);
  EXPECT_EQ(Page(), "controls.html");
  QTest::mouseClick(Button("Home"), Qt::LeftButton);
  EXPECT_EQ(Page(), "index.html");
}

TEST_F(HelpWindowTest, EscapeClosesItAndItsSizeIsKept) {
  Open();
  EXPECT_EQ(help_->size(), QSize(640, 560));
  help_->resize(800, 600);
  Press(Qt::Key_Escape);
  EXPECT_FALSE(help_->isVisible());
  EXPECT_EQ(store_.Read("Window", "HelpWidth", "(none)"), "12000");
  EXPECT_EQ(store_.Read("Window", "HelpHeight", "(none)"), "9000");
  EXPECT_EQ(store_.changes.size(), 1u);

  // The next run opens it at that size; closed unchanged, nothing is written.
  Open();
  EXPECT_EQ(help_->size(), QSize(800, 600));
  help_->close();
  EXPECT_EQ(store_.changes.size(), 1u);
}

TEST_F(HelpWindowTest, DamagedSizeGivesTheDefaultAndIsRepairedAtClose) {
  store_.values[{"Window", "HelpWidth"}] = "wide";
  store_.values[{"Window", "HelpHeight"}] = "9000";
  Open();
  EXPECT_EQ(help_->size(), QSize(640, 560));
  help_->close();
  EXPECT_EQ(store_.Read("Window", "HelpWidth", "(none)"), "9600");
  EXPECT_EQ(store_.Read("Window", "HelpHeight", "(none)"), "8400");
}

// Nobody asked for the write: the help closes without a word.
TEST_F(HelpWindowTest, SizeThatCannotBeStoredIsLostQuietly) {
  Open();
  help_->resize(700, 500);
  store_.failWrites = true;
  Press(Qt::Key_Escape);
  EXPECT_FALSE(help_->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(store_.values.empty());
}

// Open again after a close starts at the first topic; open while shown keeps
// the page.
TEST_F(HelpWindowTest, OpenKeepsThePageWhileShown) {
  Open();
  help_->Browser().setSource(QUrl("qrc:/tavik/help/options.html"));
  help_->Open();
  EXPECT_EQ(Page(), "options.html");
  help_->close();
  help_->Open();
  EXPECT_EQ(Page(), "index.html");
}

}  // namespace
}  // namespace tavik
