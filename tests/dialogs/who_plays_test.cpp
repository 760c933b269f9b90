// The chooser of who plays: what each pick stores and changes, the same as
// the options dialog would; what it offers; and how a first start is told.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include "dialogs/frm_who_plays.h"
#include "tests/dialogs/options_fixture.h"
#include "tests/support/text_fit.h"

namespace tavik::testing {
namespace {

using Values = std::vector<std::tuple<std::string, std::string, std::string>>;

class WhoPlaysTest : public OptionsFixture {
 protected:
  FrmWhoPlays& OpenChooser() {
    chooser = std::make_unique<FrmWhoPlays>(game, store, Hooks());
    return *chooser;
  }
  template <typename Widget>
  Widget& In(const char* name) {
    auto* widget = chooser->findChild<Widget*>(QString::fromUtf8(name));
    if (widget == nullptr) ADD_FAILURE() << "no " << name;
    return *widget;
  }
  std::unique_ptr<FrmWhoPlays> chooser;
};

struct PickCase {
  const char* what;
  int mode;  // before
  const char* pick;
  int level;  // -1: as offered
  bool match;
  Values writes;
  int modeAfter;
  int speedAfter;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.what; }

// Each pick stores what the options dialog's OK stores for the same
// choices, in one change, and puts it into the settings. The gaps are whole
// hundredths here, so only the pick's own values are stored.
TEST_F(WhoPlaysTest, EachPickStoresWhatOptionsStoresForIt) {
  const PickCase cases[] = {
      {"computer, slow, from two players",
       0,
       "optComputer",
       0,
       false,
       {{"Settings", "Controls", "3"}, {"Settings", "Speed", "400"}},
       3,
       400},
      {"computer, expert, matched, from two keyboards",
       2,
       "optComputer",
       3,
       true,
       {{"Settings", "Controls", "5"},
        {"Settings", "Speed", "950"},
        {"Settings", "MatchSpeed", "Yes"}},
       5,
       950},
      {"computer at the default speed's level",
       0,
       "optComputer",
       2,
       false,
       {{"Settings", "Controls", "3"}},
       3,
       800},
      {"computer on Player 1's side moves over to Player 2",
       4,
       "optComputer",
       1,
       false,
       {{"Settings", "Controls", "3"}, {"Settings", "Speed", "650"}},
       3,
       650},
      {"two players from mouse and computer",
       3,
       "optTwoPlayers",
       -1,
       true,
       {{"Settings", "Controls", "0"}},
       0,
       800},
      {"two players from keys and computer",
       5,
       "optTwoPlayers",
       -1,
       false,
       {{"Settings", "Controls", "1"}},
       1,
       800},
      {"two players from computer and mouse",
       4,
       "optTwoPlayers",
       -1,
       false,
       {{"Settings", "Controls", "1"}},
       1,
       800},
      {"two players already", 2, "optTwoPlayers", -1, false, {}, 2, 800},
      {"network changes nobody's seat", 5, "optNetwork", -1, true, {}, 5, 800},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    game.settings.ControlMode = static_cast<int16_t>(c.mode);
    game.settings.ComputerSpeed = 800;
    game.settings.MatchSpeed = false;
    game.settings.FaceDownGap = 0.04f;
    game.settings.FaceUpGap = 0.17f;
    store.writes.clear();
    store.changes.clear();
    OpenChooser();
    In<QRadioButton>(c.pick).setChecked(true);
    if (c.level >= 0) In<QRadioButton>(("optSpeed" + std::to_string(c.level)).c_str()).click();
    In<QCheckBox>("chkMatchSpeed").setChecked(c.match);
    In<QAbstractButton>("cmdOk").click();
    EXPECT_EQ(chooser->result(), QDialog::Accepted);
    EXPECT_EQ(store.writes, c.writes);
    EXPECT_LE(store.changes.size(), 1u);
    EXPECT_EQ(game.settings.ControlMode, c.modeAfter);
    EXPECT_EQ(game.settings.ComputerSpeed, c.speedAfter);
    EXPECT_EQ(game.settings.MatchSpeed, c.match && std::string(c.pick) == "optComputer");

    // The options dialog opened now shows the pick and, with OK, has
    // nothing more to store: both wrote the same settings.
    store.writes.clear();
    Open();
    PressOk();
    EXPECT_EQ(store.writes, Values{});
  }
}

// Cancel and Escape store and change nothing.
TEST_F(WhoPlaysTest, CancelAndEscapeChangeNothing) {
  for (const bool escape : {false, true}) {
    OpenChooser();
    chooser->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(chooser.get()));
    In<QRadioButton>("optSpeed3").click();
    if (escape)
      QTest::keyClick(chooser.get(), Qt::Key_Escape);
    else
      In<QAbstractButton>("cmdCancel").click();
    EXPECT_EQ(chooser->result(), QDialog::Rejected);
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(game.settings.ControlMode, 0);
    EXPECT_EQ(game.settings.ComputerSpeed, 800);
  }
}

struct OfferCase {
  const char* what;
  Values stored;
  int mode;
  int speed;
  const char* pick;
  const char* level;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.what; }

// A newcomer is offered the computer at its slowest; later the chooser
// offers what is chosen now.
TEST_F(WhoPlaysTest, OffersTheComputerAtSlowUntilSomethingWasChosen) {
  const OfferCase cases[] = {
      {"first start", {}, 0, 800, "optComputer", "optSpeed0"},
      {"two players chosen, speed never",
       {{"Settings", "Controls", "0"}},
       0,
       800,
       "optTwoPlayers",
       "optSpeed0"},
      {"a computer plays at a chosen speed",
       {{"Settings", "Speed", "640"}},
       3,
       640,
       "optComputer",
       "optSpeed1"},
      {"a speed between two levels takes the nearer",
       {{"Settings", "Speed", "900"}},
       5,
       900,
       "optComputer",
       "optSpeed3"},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    store.values.clear();
    for (const auto& [section, name, text] : c.stored) store.values[{section, name}] = text;
    game.settings.ControlMode = static_cast<int16_t>(c.mode);
    game.settings.ComputerSpeed = static_cast<int16_t>(c.speed);
    OpenChooser();
    EXPECT_TRUE(In<QRadioButton>(c.pick).isChecked());
    EXPECT_TRUE(In<QRadioButton>(c.level).isChecked());
  }
}

// The speed's words say what they mean, and belong to the computer alone.
TEST_F(WhoPlaysTest, TheSpeedIsToldInSecondsAndOnlyForTheComputer) {
  OpenChooser();
  EXPECT_EQ(In<QLabel>("lblSpeedNote").text(), "The computer moves every 6 seconds.");
  In<QRadioButton>("optSpeed1").click();
  EXPECT_EQ(In<QLabel>("lblSpeedNote").text(), "The computer moves every 3.5 seconds.");
  EXPECT_EQ(In<QRadioButton>("optSpeed3").accessibleDescription(),
            "The computer moves every 0.5 seconds.");
  In<QRadioButton>("optTwoPlayers").setChecked(true);
  EXPECT_FALSE(In<QRadioButton>("optSpeed1").isEnabled());
  EXPECT_FALSE(In<QCheckBox>("chkMatchSpeed").isEnabled());
  In<QRadioButton>("optComputer").setChecked(true);
  EXPECT_TRUE(In<QCheckBox>("chkMatchSpeed").isEnabled());
  EXPECT_EQ(CutTexts(*chooser), std::vector<std::string>{});
  EXPECT_EQ(chooser->size(), QSize(300, 196));
  EXPECT_EQ(chooser->windowTitle(), "Who plays?");
}

// The keyboard alone: arrows move within the pick and within the speeds,
// Enter takes the choice.
TEST_F(WhoPlaysTest, TheKeyboardAloneChoosesAndEnterTakesIt) {
  game.settings.FaceDownGap = 0.04f;
  game.settings.FaceUpGap = 0.17f;
  OpenChooser();
  chooser->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(chooser.get()));
  In<QRadioButton>("optSpeed0").setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_TRUE(In<QRadioButton>("optSpeed2").isChecked());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(chooser->result(), QDialog::Accepted);
  EXPECT_EQ(game.settings.ControlMode, 3);
  EXPECT_EQ(game.settings.ComputerSpeed, 800);
}

struct StartCase {
  const char* what;
  Values stored;
  bool first;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.what; }

// A first start is a store nobody has written: any run leaves its window's
// place, and any OK of the options or of the chooser leaves the gaps.
TEST(FirstStart, IsAStoreNothingWasWrittenTo) {
  const StartCase cases[] = {
      {"empty", {}, true},
      {"another program's section only", {{"Other", "Width", "1"}}, true},
      {"a run that ended", {{"Window", "Width", "12000"}}, false},
      {"options taken, never closed", {{"Settings", "FaceDownGap", "0.04"}}, false},
      {"who plays chosen", {{"Settings", "Controls", "3"}}, false},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    MemoryStore store;
    for (const auto& [section, name, text] : c.stored) store.values[{section, name}] = text;
    EXPECT_EQ(NothingStoredYet(store), c.first);
    EXPECT_TRUE(store.writes.empty());
  }
  // The program's own end: its window's place.
  MemoryStore store;
  ASSERT_TRUE(WriteWindowPlacement(store, false, 0, 0, 12000, 9000));
  EXPECT_FALSE(NothingStoredYet(store));
}

}  // namespace
}  // namespace tavik::testing
