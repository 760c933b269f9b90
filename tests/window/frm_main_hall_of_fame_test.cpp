// The hall of fame from the main window: the menu command pauses a running
// game and shows the places loaded at start-up; a person who beats the
// computer is asked his name after the winner's message, and his entry is
// there after a restart.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <string>

#include "persist/hall_of_fame.h"
#include "persist/settings_store.h"
#include "tests/board/table_fixture.h"
#include "tests/support/modal_script.h"
#include "tests/window/frm_main_fixture.h"
#include "window/frm_main.h"

namespace tavik {
namespace {

using testing::ModalScript;

class FrmMainHallOfFameTest : public FrmMainTest {
 protected:
  void SetUp() override {
    FrmMainTest::SetUp();
    HallOfFameTable stored;
    stored[0] = {"Ann", 900, 7};
    stored[1] = {"Bob", 800, 5};
    ASSERT_TRUE(SaveHallOfFame(*store_, stored));
  }

  // Opens the window with Player 1 and Player 2 controlled as `controlMode` says.
  FrmMain& Open(const char* controlMode) {
    Write("Settings", "Controls", controlMode);
    return FrmMainTest::Open();
  }
};

std::string LabelText(QWidget& window, const char* name) {
  return window.findChild<QLabel*>(name)->text().toStdString();
}

TEST_F(FrmMainHallOfFameTest, TheCommandPausesARunningGameAndShowsTheLoadedPlaces) {
  FrmMain& window = Open("2");
  QTest::keyClick(&window, Qt::Key_F2);
  ASSERT_TRUE(window.GameState().GameInProgress());
  ASSERT_FALSE(window.GameState().Paused());
  bool pausedWhileShown = false;
  ModalScript script({{"Hall of Fame", [&](QWidget& dialog) {
                         pausedWhileShown = window.GameState().Paused();
                         EXPECT_EQ(LabelText(dialog, "lblName0"), "Ann");
                         EXPECT_EQ(LabelText(dialog, "lblSpeed1"), "800");
                         EXPECT_EQ(LabelText(dialog, "lblRounds1"), "5");
                         EXPECT_EQ(LabelText(dialog, "lblName2"), "");
                         QTest::keyClick(&dialog, Qt::Key_Escape);
                       }}});
  QTest::keyClick(&window, Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(script.AllDone());
  EXPECT_TRUE(pausedWhileShown);
  EXPECT_TRUE(window.GameState().Paused());  // the players resume themselves
}

// Player 1 (mouse) against the computer plays his last row card onto a play
// pile, with his draw pile and the other play pile empty: he wins.
TEST_F(FrmMainHallOfFameTest, BeatingTheComputerAsksTheNameAndKeepsTheEntry) {
  FrmMain& window = Open("3");
  Game& game = window.GameState();
  // Every other card is the computer's.
  testing::ArrangePiles(
      game, {{RowPile(0, 0, 1), {testing::Card(5)}}, {kPlayPile1, {testing::Card(4)}}}, 1);
  game.SetGameInProgress(true);
  game.SetPlayEnabled(true);
  game.HallOfFameEligible = true;
  game.RoundCount = 6;
  ASSERT_EQ(game.settings.ComputerSpeed, 800);

  ModalScript script(
      {{"Congratulations",
        [](QWidget& box) { static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click(); }},
       {"Hall of Fame",
        [](QWidget& box) {
          auto& input = dynamic_cast<QInputDialog&>(box);
          input.setTextValue("Cy");
          input.accept();
        }},
       {"Hall of Fame", [](QWidget& dialog) {
          EXPECT_EQ(LabelText(dialog, "lblName1"), "Bob");
          EXPECT_EQ(LabelText(dialog, "lblName2"), "Cy");
          EXPECT_EQ(LabelText(dialog, "lblRounds2"), "6");
          dialog.findChild<QPushButton*>("cmdOk")->click();
        }}});
  game.RowAction(0, 0);
  game.PlayAction(0, 0);
  EXPECT_TRUE(script.AllDone());
  EXPECT_TRUE(script.unexpected.empty());
  EXPECT_FALSE(game.GameInProgress());

  HallOfFameTable expected;
  expected[0] = {"Ann", 900, 7};
  expected[1] = {"Bob", 800, 5};
  expected[2] = {"Cy", 800, 6};
  EXPECT_EQ(window.HallOfFame(), expected);
  // Stored, as a later start reads it.
  EXPECT_EQ(LoadHallOfFame(*OpenSettingsFile(dir_.filePath("Spit.conf").toStdString())), expected);
}

}  // namespace
}  // namespace tavik
