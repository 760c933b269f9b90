// The save and load dialog, offscreen: what each slot shows, the name entry
// and its defaults, both meanings of Cancel, Delete, the refusal while a
// round winner picks, a save that cannot be written, and a load.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "cards32/cards32.h"
#include "dialogs/frm_save_load.h"
#include "dialogs/saved_table_preview.h"
#include "engine/game.h"
#include "persist/saved_game.h"
#include "tests/dialogs/few_translations.h"
#include "tests/dialogs/heard_events.h"
#include "tests/persist/memory_store.h"
#include "tests/support/recording_view.h"
#include "tests/support/reference_image.h"
#include "tests/support/sequence_random.h"
#include "tests/support/text_fit.h"

namespace tavik {
namespace {

const QColor kGreen(0, 128, 0);

class FrmSaveLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int width = 0;
    int height = 0;
    ASSERT_NE(cdtInit(&width, &height), 0);
    game.settings.ShuffleTimes = 0;
    game.settings.ComputerSpeed = 800;
  }
  void TearDown() override { dialog.reset(); }

  // A new game in `controlMode`, changed as the options dialog changes it:
  // the computer's timer off until play starts again.
  void NewGameIn(int controlMode) {
    game.settings.ControlMode = static_cast<int16_t>(controlMode);
    game.SetTimerEnabled(GameTimer::Computer, false);
    game.StartNewGame();
  }

  // A dealt game in slot `slot`, with the computer on player 2 and a fixed date.
  void StoreGame(int slot, const std::string& name, int controlMode = 5) {
    NewGameIn(controlMode);
    game.RoundCount = 3;
    ASSERT_TRUE(WriteSavedGame(store, game, slot, name, "Ann", "Computer", "01/02/2026"));
    game.GameName.clear();
    game.Player1Name.clear();
    game.Player2Name.clear();
  }

  FrmSaveLoad& Open(SaveLoadMode mode) {
    dialog = std::make_unique<FrmSaveLoad>(game, store, mode, nullptr);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    return *dialog;
  }

  template <typename W>
  W* Find(const char* name) {
    W* widget = dialog->findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QString Label(const char* name) { return Find<QLabel>(name)->text(); }
  QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
  QPushButton* Slot(int i) { return Button(("optGame" + std::to_string(i)).c_str()); }
  QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }
  bool SlotButtonsEnabled() {
    for (int i = 0; i < 10; ++i)
      if (!Slot(i)->isEnabled()) return false;
    return true;
  }
  bool PreviewIsBlank() {
    const QImage& picture = dialog->Preview();
    // Inside the draw pile of player 1 and on a face-up card of his first row.
    for (QPoint at : {QPoint(241 + 17, 106 + 24), QPoint(61 + 17, 155 + 40)}) {
      const QColor colour = picture.pixelColor(at * picture.devicePixelRatio());
      if (colour == Qt::white) return false;
    }
    return true;
  }

  // Answers the next message box with `button` and keeps what it showed.
  void AnswerNextBox(QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [this, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shownTitle = box->windowTitle();
      shownText = box->text();
      shownDefaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
      box->button(button)->click();
    });
  }

  testing::RecordingView view;
  testing::SequenceRandom random;
  Game game{view, random};
  MemoryStore store;
  std::unique_ptr<FrmSaveLoad> dialog;
  QString shownTitle;
  QString shownText;
  bool shownDefaultIsNo = false;
};

TEST_F(FrmSaveLoadTest, LoadModeWithoutSavedGamesShowsTheBlankSlot) {
  Open(SaveLoadMode::Load);
  EXPECT_EQ(dialog->windowTitle(), "Load Game");
  EXPECT_EQ(Button("cmdOk")->text(), "&Load");
  EXPECT_TRUE(Slot(0)->isChecked());
  EXPECT_TRUE(Slot(0)->hasFocus());
  EXPECT_EQ(Label("lblName"), "- INVALID OR NO SAVED GAME -");
  EXPECT_FALSE(Find<QLabel>("lblName")->isEnabled());
  EXPECT_FALSE(Button("cmdOk")->isEnabled());
  EXPECT_FALSE(Button("cmdDelete")->isEnabled());
  EXPECT_TRUE(PreviewIsBlank());
  const QImage before = dialog->Preview();

  Slot(6)->click();
  EXPECT_TRUE(Slot(6)->isChecked());
  EXPECT_FALSE(Slot(0)->isChecked());
  EXPECT_EQ(dialog->SelectedSlot(), 6);
  EXPECT_EQ(dialog->ShownSlot(), -1);
  EXPECT_EQ(dialog->Preview(), before);
  EXPECT_FALSE(Button("cmdOk")->isEnabled());
}

TEST_F(FrmSaveLoadTest, ValidSlotShowsItsNamesRoundComputerDateAndTable) {
  StoreGame(1, "Lunch");
  StoreGame(2, "Two keyboards", 2);
  Open(SaveLoadMode::Load);
  EXPECT_EQ(Label("lblName"), "Lunch");
  EXPECT_TRUE(Find<QLabel>("lblName")->isEnabled());
  EXPECT_EQ(Label("lblPlayer1"), "Ann");
  EXPECT_EQ(Label("lblPlayer2"), "Computer");
  EXPECT_EQ(Label("lblRound"), "3");
  EXPECT_EQ(Label("lblComputer"), "2");
  EXPECT_EQ(Label("lblSpeed"), "800");
  EXPECT_EQ(Label("lblDate"), "01/02/2026");
  EXPECT_TRUE(Button("cmdOk")->isEnabled());
  EXPECT_TRUE(Button("cmdDelete")->isEnabled());
  EXPECT_FALSE(PreviewIsBlank());
  EXPECT_EQ(dialog->Preview().pixelColor(QPoint(300, 230) * dialog->Preview().devicePixelRatio()),
            kGreen);

  Slot(1)->click();
  EXPECT_EQ(Label("lblName"), "Two keyboards");
  EXPECT_EQ(Label("lblComputer"), "");
  EXPECT_EQ(Label("lblSpeed"), "");

  Slot(2)->click();
  EXPECT_EQ(Label("lblName"), "- INVALID OR NO SAVED GAME -");
  for (const char* name :
       {"lblPlayer1", "lblPlayer2", "lblRound", "lblComputer", "lblSpeed", "lblDate"})
    EXPECT_EQ(Label(name), "") << name;
  EXPECT_TRUE(PreviewIsBlank());
}

TEST_F(FrmSaveLoadTest, LoadRestoresTheSlotAndReportsIt) {
  StoreGame(3, "Third");
  SavedGameSlot stored;
  ASSERT_EQ(ReadSavedGame(store, 3, stored), SlotCheck::Valid);
  game.SwapCards(0, 51);  // a different game is running
  Open(SaveLoadMode::Load);
  Slot(2)->click();
  Button("cmdOk")->click();
  EXPECT_EQ(dialog->Outcome(), SaveLoadOutcome::Done);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(game.CardOrder(), stored.PreviewCards);
  EXPECT_EQ(game.GameName, "Third");
}

TEST_F(FrmSaveLoadTest, CancelOnTheComputerQuestionKeepsTheDialogOnItsSlot) {
  StoreGame(3, "Third");
  game.settings.ControlMode = 4;  // the computer is now player 1
  game.StartNewGame();
  Open(SaveLoadMode::Load);
  Slot(2)->click();
  view.answers.push_back(MessageAnswer::Cancel);
  Button("cmdOk")->click();
  EXPECT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(dialog->Outcome(), SaveLoadOutcome::NothingDone);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->SelectedSlot(), 2);
  EXPECT_EQ(game.settings.ControlMode, 4);
  EXPECT_EQ(game.GameName, "");
}

TEST_F(FrmSaveLoadTest, SaveOnAnEmptySlotWithTheKeyboardOnly) {
  game.settings.ControlMode = 2;
  game.StartNewGame();
  game.RoundCount = 2;
  Open(SaveLoadMode::Save);
  EXPECT_EQ(dialog->windowTitle(), "Save Game");
  EXPECT_EQ(Button("cmdOk")->text(), "&Save");
  EXPECT_TRUE(Button("cmdOk")->isEnabled());

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(SlotButtonsEnabled());
  EXPECT_FALSE(Button("cmdDelete")->isEnabled());
  EXPECT_TRUE(Box("txtName")->isVisible());
  EXPECT_FALSE(Find<QLabel>("lblName")->isVisible());
  EXPECT_EQ(Box("txtName")->text(), "Save Game 1");
  EXPECT_EQ(Box("txtPlayer1")->text(), "");
  EXPECT_EQ(Box("txtPlayer2")->text(), "");
  EXPECT_EQ(Label("lblRound"), "2");
  EXPECT_EQ(Label("lblComputer"), "");
  EXPECT_FALSE(Label("lblDate").isEmpty());
  EXPECT_FALSE(PreviewIsBlank());  // the running game
  EXPECT_TRUE(Box("txtName")->hasFocus());

  QTest::keyClicks(QApplication::focusWidget(), "Evening");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(dialog->Outcome(), SaveLoadOutcome::Done);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ((store.values[{"SaveGame1", "Name"}]), "Evening");
  EXPECT_EQ(game.GameName, "Evening");
}

TEST_F(FrmSaveLoadTest, NameEntryOffersTheLastNamesAndTheComputer) {
  const struct {
    int controlMode;
    const char* player1;
    const char* player2;
    const char* computer;
  } cases[] = {{4, "Computer", "Bob", "1"}, {3, "Ann", "Computer", "2"}, {0, "Ann", "Bob", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.controlMode);
    NewGameIn(c.controlMode);
    game.GameName = "Last one";
    game.Player1Name = "Ann";
    game.Player2Name = "Bob";
    Open(SaveLoadMode::Save);
    Slot(4)->click();
    Button("cmdOk")->click();
    EXPECT_EQ(Box("txtName")->text(), "Last one");
    EXPECT_EQ(Box("txtPlayer1")->text(), c.player1);
    EXPECT_EQ(Box("txtPlayer2")->text(), c.player2);
    EXPECT_EQ(Label("lblComputer"), c.computer);
    EXPECT_EQ(Label("lblSpeed"), *c.computer ? "800" : "");
    EXPECT_EQ(Box("txtName")->maxLength(), 60);
    EXPECT_EQ(Box("txtPlayer1")->maxLength(), 30);
    EXPECT_EQ(Box("txtPlayer2")->maxLength(), 30);
  }
}

// The names the dialog offers are shown in the person's language and stored
// in English, so that the saved game reads the same in every language; a
// name typed is kept as typed.
TEST_F(FrmSaveLoadTest, OfferedNamesAreShownTranslatedAndStoredInEnglish) {
  const testing::FewTranslations french(
      {{{"SavedNames", "Save Game %1"}, "Partie %1"}, {{"SavedNames", "Computer"}, "Ordinateur"}});
  NewGameIn(3);  // the computer plays Player 2
  Open(SaveLoadMode::Save);
  Slot(4)->click();
  Button("cmdOk")->click();
  EXPECT_EQ(Box("txtName")->text(), "Partie 5");
  EXPECT_EQ(Box("txtPlayer2")->text(), "Ordinateur");
  Box("txtPlayer1")->setText("Ordinateur Ann");
  Button("cmdOk")->click();
  ASSERT_EQ(dialog->Outcome(), SaveLoadOutcome::Done);
  EXPECT_EQ((store.values[{"SaveGame5", "Name"}]), "Save Game 5");
  EXPECT_EQ((store.values[{"SaveGame5", "Player1"}]), "Ordinateur Ann");
  EXPECT_EQ((store.values[{"SaveGame5", "Player2"}]), "Computer");
  EXPECT_EQ(game.GameName, "Save Game 5");

  Open(SaveLoadMode::Load);
  Slot(4)->click();
  EXPECT_EQ(Label("lblName"), "Partie 5");
  EXPECT_EQ(Label("lblPlayer1"), "Ordinateur Ann");
  EXPECT_EQ(Label("lblPlayer2"), "Ordinateur");
  EXPECT_TRUE(Slot(4)->accessibleName().startsWith("Game 5: Partie 5, round "))
      << Slot(4)->accessibleName().toStdString();
}

TEST_F(FrmSaveLoadTest, CancelDuringNameEntryReturnsToTheSlotThenCloses) {
  StoreGame(2, "Kept");
  Open(SaveLoadMode::Save);
  for (int slot : {0, 1}) {  // an empty slot, then a valid one
    SCOPED_TRACE(slot);
    Slot(slot)->click();
    Button("cmdOk")->click();
    Box("txtName")->setText("Typed");
    Button("cmdCancel")->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(SlotButtonsEnabled());
    EXPECT_TRUE(Slot(slot)->isChecked());
    EXPECT_FALSE(Box("txtName")->isVisible());
    EXPECT_EQ(Box("txtName")->text(), "");
    EXPECT_TRUE(Find<QLabel>("lblName")->isVisible());
    EXPECT_EQ(Label("lblName"), slot == 0 ? "- INVALID OR NO SAVED GAME -" : "Kept");
    EXPECT_EQ(Label("lblRound"), slot == 0 ? "" : "3");
    EXPECT_EQ(PreviewIsBlank(), slot == 0);
    EXPECT_EQ(Button("cmdDelete")->isEnabled(), slot == 1);
  }
  EXPECT_EQ((store.values[{"SaveGame2", "Name"}]), "Kept");
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->Outcome(), SaveLoadOutcome::NothingDone);
  EXPECT_EQ(store.changes.size(), 1u);  // only the game stored before
}

TEST_F(FrmSaveLoadTest, DeleteAsksWithNoAsDefaultAndEmptiesTheSlot) {
  StoreGame(5, "Fifth");
  Open(SaveLoadMode::Load);
  Slot(4)->click();
  AnswerNextBox(QMessageBox::No);
  Button("cmdDelete")->click();
  EXPECT_EQ(shownTitle, "Are you sure?");
  EXPECT_EQ(shownText, "Are you sure you want to delete the selected game?");
  EXPECT_TRUE(shownDefaultIsNo);
  EXPECT_EQ(Label("lblName"), "Fifth");

  AnswerNextBox(QMessageBox::Yes);
  Button("cmdDelete")->click();
  EXPECT_EQ(store.values.count({"SaveGame5", "Name"}), 0u);
  EXPECT_TRUE(Slot(4)->isChecked());
  EXPECT_EQ(Label("lblName"), "- INVALID OR NO SAVED GAME -");
  EXPECT_FALSE(Button("cmdDelete")->isEnabled());
  EXPECT_FALSE(Button("cmdOk")->isEnabled());
  EXPECT_TRUE(PreviewIsBlank());
}

TEST_F(FrmSaveLoadTest, SaveIsRefusedWhileARoundWinnerPicks) {
  game.StartNewGame();
  game.RoundWinner = 1;
  AnswerNextBox(QMessageBox::Ok);
  EXPECT_EQ(FrmSaveLoad::ShowModal(game, store, SaveLoadMode::Save, nullptr),
            SaveLoadOutcome::NothingDone);
  EXPECT_EQ(shownTitle, "Cant save yet");
  EXPECT_EQ(shownText, "Please select a pile first.");
  EXPECT_TRUE(store.changes.empty());
}

TEST_F(FrmSaveLoadTest, SaveThatCannotBeWrittenIsReportedAndNotDone) {
  game.StartNewGame();
  Open(SaveLoadMode::Save);
  Button("cmdOk")->click();
  store.failWrites = true;
  AnswerNextBox(QMessageBox::Ok);
  Button("cmdOk")->click();
  EXPECT_EQ(shownTitle, "Save failed");
  EXPECT_EQ(dialog->Outcome(), SaveLoadOutcome::NothingDone);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(Box("txtName")->isVisible());
  EXPECT_TRUE(game.GameName.empty());

  store.failWrites = false;
  Button("cmdOk")->click();
  EXPECT_EQ(dialog->Outcome(), SaveLoadOutcome::Done);
}

TEST_F(FrmSaveLoadTest, NoTextIsCut) {
  StoreGame(1, "Friday night rematch");
  for (SaveLoadMode saveLoadMode : {SaveLoadMode::Save, SaveLoadMode::Load}) {
    SCOPED_TRACE(saveLoadMode == SaveLoadMode::Save ? "save" : "load");
    Open(saveLoadMode);
    EXPECT_EQ(testing::CutTexts(*dialog), std::vector<std::string>{});
    Slot(1)->click();
    EXPECT_EQ(testing::CutTexts(*dialog), std::vector<std::string>{});
  }
  Open(SaveLoadMode::Save);
  Button("cmdOk")->click();
  EXPECT_EQ(testing::CutTexts(*dialog), std::vector<std::string>{});
}

// The preview is the stored table card for card, not the running game's:
// slot 1 holds an unshuffled deal, pictured in reference/ (see
// tests/support/reference_image.h for writing it anew).
TEST_F(FrmSaveLoadTest, PreviewLooksLikeThePictureOfTheStoredTable) {
  StoreGame(1, "Lunch");
  // The running game: another deal.
  random = testing::SequenceRandom({0.05, 0.55, 0.3, 0.8, 0.95, 0.2, 0.65});
  game.settings.ShuffleTimes = 7;
  game.StartNewGame();
  Open(SaveLoadMode::Load);
  ASSERT_EQ(dialog->ShownSlot(), 0);
  // Mostly green: 20 stray pixels in 10,000, fewer than one wrong rank on
  // every face-up card changes.
  testing::ExpectMatchesReference(
      dialog->Preview(), QStringLiteral(TAVIK_DIALOG_REFERENCES "/save-load-preview.png"), 20);
}

// The drawer alone, without the dialog, gives the same picture; a blank
// preview shows every place empty.
TEST_F(FrmSaveLoadTest, TheDrawerPicturesTheStoredTableAndABlankOne) {
  StoreGame(1, "Lunch");
  SavedGameSlot slot;
  ASSERT_EQ(ReadSavedGame(store, 1, slot), SlotCheck::Valid);
  const auto draw = [&](bool blank) {
    QImage picture(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    picture.fill(kGreen);
    QPainter painter(&picture);
    EXPECT_TRUE(DrawSavedTable(painter, slot, game.settings.DeckBack, blank));
    return picture;
  };
  const QImage drawn = draw(false);
  testing::ExpectMatchesReference(
      drawn, QStringLiteral(TAVIK_DIALOG_REFERENCES "/save-load-preview.png"), 20);
  const QImage blank = draw(true);
  EXPECT_NE(blank, drawn);
  // Player 1's first face-up card is gone: green or the empty place's frame.
  EXPECT_NE(blank.pixelColor(61 + 17, 155 + 40), Qt::white);
  EXPECT_EQ(drawn.pixelColor(61 + 17, 155 + 40), Qt::white);
}

// ---- What a screen reader hears ---------------------------------------------

// The slots are radio buttons, the selected one checked, each named after the
// game its slot holds.
TEST_F(FrmSaveLoadTest, SlotsReadAsRadioButtonsNamedAfterTheirGames) {
  StoreGame(1, "Lunch");
  StoreGame(3, "");  // a game saved without a name
  ASSERT_TRUE(WriteSavedGame(store, game, 4, "Tea", "Ann", "Bob", ""));
  for (const SaveLoadMode mode : {SaveLoadMode::Load, SaveLoadMode::Save}) {
    SCOPED_TRACE(mode == SaveLoadMode::Load ? "load" : "save");
    Open(mode);
    const char* names[] = {"Game 1: Lunch, round 3, saved 01/02/2026",
                           "Game 2: invalid or no saved game", "Game 3: round 3, saved 01/02/2026",
                           "Game 4: Tea, round 3", "Game 10: invalid or no saved game"};
    for (const int i : {0, 1, 2, 3, 9}) {
      SCOPED_TRACE(i);
      QAccessibleInterface* slot = QAccessible::queryAccessibleInterface(Slot(i));
      ASSERT_NE(slot, nullptr);
      EXPECT_EQ(slot->role(), QAccessible::RadioButton);
      EXPECT_EQ(slot->text(QAccessible::Name).toStdString(), names[i == 9 ? 4 : i]);
      EXPECT_TRUE(slot->state().checkable);
      EXPECT_EQ(slot->state().checked, i == 0);
      EXPECT_EQ(Slot(i)->text(), QStringLiteral("Game %1").arg(i + 1));  // the caption stays
    }
  }
}

// Choosing a slot checks its button and unchecks the last one, and each
// tells its checked state; the caption's look is the push button's.
TEST_F(FrmSaveLoadTest, AChosenSlotTellsItIsCheckedAndTheLastOneThatItIsNot) {
  StoreGame(2, "Supper");
  Open(SaveLoadMode::Load);
  const QImage upBefore = Slot(1)->grab().toImage();
  testing::Listening listening;
  QTest::keyClick(Slot(0), Qt::Key_Down);  // the arrow keys walk the slots
  ASSERT_EQ(QApplication::focusWidget(), Slot(1));
  ASSERT_EQ(listening.TypesOf("optGame1"),
            std::vector<QAccessible::Event>{QAccessible::StateChanged});
  const testing::HeardEvent checked = listening.Of("optGame1")[0];
  EXPECT_TRUE(checked.checkedChanged);
  EXPECT_TRUE(checked.state.checked);
  EXPECT_EQ(checked.name, "Game 2: Supper, round 3, saved 01/02/2026");
  ASSERT_EQ(listening.TypesOf("optGame0"),
            std::vector<QAccessible::Event>{QAccessible::StateChanged});
  EXPECT_FALSE(listening.Of("optGame0")[0].state.checked);
  EXPECT_EQ(dialog->ShownSlot(), 1);
  EXPECT_NE(Slot(1)->grab().toImage(), upBefore);  // held down
}

// A slot whose game is deleted, or that another copy of the program wrote,
// tells its new name when it is shown.
TEST_F(FrmSaveLoadTest, ASlotWhoseGameChangedTellsItsNewName) {
  StoreGame(1, "Lunch");
  Open(SaveLoadMode::Load);
  testing::Listening listening;
  AnswerNextBox(QMessageBox::Yes);
  Button("cmdDelete")->click();
  ASSERT_EQ(listening.TypesOf("optGame0"),
            std::vector<QAccessible::Event>{QAccessible::NameChanged});
  EXPECT_EQ(listening.Of("optGame0")[0].name, "Game 1: invalid or no saved game");

  listening.Forget();
  game.RoundCount = 5;
  ASSERT_TRUE(WriteSavedGame(store, game, 2, "Elsewhere", "Cy", "Di", "05/06/2026"));
  EXPECT_TRUE(listening.Of("optGame1").empty());  // not yet shown
  Slot(1)->click();
  std::vector<QAccessible::Event> types = listening.TypesOf("optGame1");
  EXPECT_EQ(std::count(types.begin(), types.end(), QAccessible::NameChanged), 1);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Slot(1))->text(QAccessible::Name),
            "Game 2: Elsewhere, round 5, saved 05/06/2026");
  EXPECT_EQ(Label("lblName"), "Elsewhere");
}

}  // namespace
}  // namespace tavik
