// The options dialog: the pictures' cycling and clicks, the value labels, the
// preview, Set Defaults, Cancel, and what OK stores.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include "dialogs/gap_preview.h"
#include "tests/dialogs/heard_events.h"
#include "tests/dialogs/options_fixture.h"
#include "tests/support/text_fit.h"

namespace tavik::testing {
namespace {

using Options = OptionsFixture;

// A double click as the window system delivers it: press, release, the
// second press as a double click, release.
void DoubleClick(QWidget& widget) {
  QTest::mouseClick(&widget, Qt::LeftButton);
  QTest::mouseDClick(&widget, Qt::LeftButton);
  QTest::mouseRelease(&widget, Qt::LeftButton);
}
using Values = std::vector<std::tuple<std::string, std::string, std::string>>;

struct CycleCase {
  int mode;  // before
  int clicked;
  const char* player1;
  const char* player2;
  const char* storedMode;
};

// Both players may use the keyboard, never both the mouse or the computer:
// a click that would give both the same such kind pushes the other player on.
TEST_F(Options, AClickOnAControlPictureMovesThatPlayerOnAndPushesTheOther) {
  const CycleCase cases[] = {
      {0, 0, "Keyboard", "Keyboard", "2"}, {0, 1, "Mouse", "Computer", "3"},
      {1, 0, "Computer", "Mouse", "4"},    {1, 1, "Keyboard", "Keyboard", "2"},
      {2, 0, "Computer", "Keyboard", "6"}, {2, 1, "Keyboard", "Computer", "5"},
      {3, 0, "Keyboard", "Computer", "5"}, {3, 1, "Keyboard", "Mouse", "1"},
      {4, 0, "Mouse", "Keyboard", "0"},    {4, 1, "Computer", "Keyboard", "6"},
      {5, 0, "Computer", "Mouse", "4"},    {5, 1, "Keyboard", "Mouse", "1"},
      {6, 0, "Mouse", "Keyboard", "0"},    {6, 1, "Mouse", "Computer", "3"},
  };
  game.settings.FaceDownGap = 0.04f;  // whole hundredths: only the mode is stored
  game.settings.FaceUpGap = 0.17f;
  for (const CycleCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "mode " << c.mode << ", click on Player " << c.clicked + 1);
    game.settings.ControlMode = static_cast<int16_t>(c.mode);
    store.changes.clear();
    Open();
    QTest::mouseClick(&Button(c.clicked == 0 ? "imgControl0" : "imgControl1"), Qt::LeftButton);
    EXPECT_EQ(Text("lblControl0"), c.player1);
    EXPECT_EQ(Text("lblControl1"), c.player2);
    EXPECT_EQ(Button("imgControl0").accessibleName(), QStringLiteral("Player 1: ") + c.player1);
    EXPECT_EQ(Button("imgControl1").accessibleName(), QStringLiteral("Player 2: ") + c.player2);
    PressOk();
    ASSERT_EQ(store.changes.size(), 1u);
    EXPECT_EQ(store.changes[0].values.size(), 1u);
    EXPECT_EQ(store.Read("Settings", "Controls", "none"), c.storedMode);
    EXPECT_EQ(game.settings.ControlMode, std::stoi(c.storedMode));
  }
}

// A double click counts as two clicks, on a picture (the second at its
// release) and on a label; Space clicks a picture that has the focus.
TEST_F(Options, DoubleClicksCountTwiceAndSpaceClicksAPicture) {
  Open();
  DoubleClick(Button("imgCursor0"));
  EXPECT_EQ(Button("imgCursor0").accessibleName(), "Player 1 cursor: Green");  // 0 -> 2
  DoubleClick(Button("imgControl1"));  // Keyboard -> Computer -> Mouse
  EXPECT_EQ(Text("lblControl1"), "Mouse");
  EXPECT_EQ(Text("lblControl0"), "Keyboard");  // pushed on by the Mouse
  DoubleClick(Find<QLabel>("lblControl0"));    // Keyboard -> Computer -> Mouse
  EXPECT_EQ(Text("lblControl0"), "Mouse");
  EXPECT_EQ(Text("lblControl1"), "Keyboard");

  Button("imgCursor1").setFocus();
  QTest::keyClick(&Button("imgCursor1"), Qt::Key_Space);
  EXPECT_EQ(Button("imgCursor1").accessibleName(), "Player 2 cursor: Green");  // 1 -> 2
  for (int i = 0; i < 4; ++i) QTest::mouseClick(&Button("imgCursor1"), Qt::LeftButton);
  EXPECT_EQ(Button("imgCursor1").accessibleName(), "Player 2 cursor: Blue");  // wraps 5 -> 0
}

// A tooltip on each picture and name says what a click gives both players;
// after a click the tips tell the next one.
TEST_F(Options, TooltipsSayWhatAClickDoes) {
  struct TipCase {
    int mode;
    const char* player1;
    const char* player2;
  };
  const TipCase cases[] = {
      {0, "Player 1: Mouse. Click for Keyboard", "Player 2: Keyboard. Click for Computer"},
      {3, "Player 1: Mouse. Click for Keyboard",
       "Player 2: Computer. Click for Mouse; Player 1 changes to Keyboard"},
      {4, "Player 1: Computer. Click for Mouse; Player 2 changes to Keyboard",
       "Player 2: Mouse. Click for Keyboard"},
      {5, "Player 1: Keyboard. Click for Computer; Player 2 changes to Mouse",
       "Player 2: Computer. Click for Mouse"},
  };
  for (const TipCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
    game.settings.ControlMode = static_cast<int16_t>(c.mode);
    Open();
    EXPECT_EQ(Button("imgControl0").toolTip(), c.player1);
    EXPECT_EQ(Find<QLabel>("lblControl0").toolTip(), c.player1);
    EXPECT_EQ(Button("imgControl1").toolTip(), c.player2);
    EXPECT_EQ(Find<QLabel>("lblControl1").toolTip(), c.player2);
  }

  // From Keyboard and Keyboard a click on Player 2 gives him the computer:
  // Player 1 stays, but his next click would now push Player 2 on.
  game.settings.ControlMode = 2;
  Open();
  QTest::mouseClick(&Button("imgControl1"), Qt::LeftButton);
  EXPECT_EQ(Button("imgControl0").toolTip(),
            "Player 1: Keyboard. Click for Computer; Player 2 changes to Mouse");
  EXPECT_EQ(Find<QLabel>("lblControl0").toolTip(), Button("imgControl0").toolTip());
  EXPECT_EQ(Button("imgControl1").toolTip(), "Player 2: Computer. Click for Mouse");

  EXPECT_EQ(Button("imgCursor0").toolTip(), "Player 1's cursor: Blue. Click for Cyan");
  EXPECT_EQ(Button("imgCursor1").toolTip(), "Player 2's cursor: Cyan. Click for Green");
  for (int i = 0; i < 4; ++i) QTest::mouseClick(&Button("imgCursor1"), Qt::LeftButton);
  EXPECT_EQ(Button("imgCursor1").toolTip(), "Player 2's cursor: Magenta. Click for Blue");

  EXPECT_EQ(Find<GapPreview>("picPreview").toolTip(),
            "A row at these gaps: a face-down card, then two face-up cards. The gap bars change "
            "it");
}

// Tab walks every control in the order they stand: the players' pictures,
// down the column of settings, scroll bars included, then along the buttons.
// The thumb of the bar with the focus is marked.
TEST_F(Options, TabWalksEveryControlAndScrollBarInTheDialogsOrder) {
  Open();
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  Button("imgControl0").setFocus();
  std::vector<std::string> order;
  std::vector<std::string> unmarked;
  for (int i = 0; i < 17; ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    order.push_back(focus->objectName().toStdString());
    const QImage focused = focus->grab().toImage();
    QTest::keyClick(focus, Qt::Key_Tab);
    if (qobject_cast<QScrollBar*>(focus) && focus->grab().toImage() == focused)
      unmarked.push_back(order.back());
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"imgControl0", "imgCursor0", "imgControl1", "imgCursor1",
                                      "chkSavePrompts", "hsbSpeed", "hsbShuffle", "chkSpitDelay",
                                      "chkMatchSpeed", "hsbGap0", "hsbGap1", "cmdKeys", "cmdDeck",
                                      "cmdDefault", "cmdOk", "cmdCancel", "imgControl0"}));
  EXPECT_EQ(unmarked, std::vector<std::string>{});
}

struct BarKeyCase {
  const char* bar;
  int tabs;  // from the check box above the bars
  Qt::Key key;
  int value;
  const char* label;
  const char* text;
};

void PrintTo(const BarKeyCase& c, std::ostream* os) { *os << c.bar << " " << c.text; }

// Reached by Tab, a scroll bar moves as the platform's scroll bars do: one
// step (the speed's a tenth of a second, 10; the others' 1) toward its start
// on Left and Up and toward its end on Right and Down,
// its large step back on Page Up and on on Page Down, never past its ends,
// and to its ends on Home and End; its label follows.
// From an empty store: speed 800, shuffling 1000, gaps 4 and 17.
TEST_F(Options, ArrowsMoveAScrollBarByOneStepAndPageKeysByItsLargeStep) {
  const BarKeyCase cases[] = {
      {"hsbSpeed", 1, Qt::Key_Right, 810, "lblSpeed", "810 (1.9 seconds)."},
      {"hsbSpeed", 1, Qt::Key_Left, 790, "lblSpeed", "790 (2.1 seconds)."},
      {"hsbSpeed", 1, Qt::Key_Up, 790, "lblSpeed", "790 (2.1 seconds)."},
      {"hsbSpeed", 1, Qt::Key_Down, 810, "lblSpeed", "810 (1.9 seconds)."},
      {"hsbSpeed", 1, Qt::Key_PageUp, 700, "lblSpeed", "700 (3 seconds)."},
      {"hsbSpeed", 1, Qt::Key_PageDown, 900, "lblSpeed", "900 (1 seconds)."},
      {"hsbSpeed", 1, Qt::Key_End, 999, "lblSpeed", "999 (0.01 seconds)."},
      {"hsbShuffle", 2, Qt::Key_Left, 999, "lblShuffle", "999 times."},
      {"hsbShuffle", 2, Qt::Key_PageUp, 990, "lblShuffle", "990 times."},
      {"hsbShuffle", 2, Qt::Key_PageDown, 1000, "lblShuffle", "1000 times."},
      {"hsbGap0", 5, Qt::Key_Right, 5, "lblGap0", "0.05 of a card."},
      {"hsbGap0", 5, Qt::Key_PageDown, 14, "lblGap0", "0.14 of a card."},
      {"hsbGap0", 5, Qt::Key_PageUp, 0, "lblGap0", "No gap."},
      {"hsbGap1", 6, Qt::Key_Left, 16, "lblGap1", "0.16 of a card."},
      {"hsbGap1", 6, Qt::Key_Home, 0, "lblGap1", "No gap."},
      {"hsbGap1", 6, Qt::Key_PageDown, 27, "lblGap1", "0.27 of a card."},
  };
  for (const BarKeyCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    Open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    Find<QCheckBox>("chkSavePrompts").setFocus();
    for (int i = 0; i < c.tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &Bar(c.bar));
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_EQ(Bar(c.bar).value(), c.value);
    EXPECT_EQ(Text(c.label), c.text);
  }
  // The preview follows a gap set by key as it follows one set by the mouse.
  EXPECT_EQ(dialog->PreviewGap(), (std::array<int, 2>{1, 12}));  // 4 and 27 hundredths of 48
}

struct LabelCase {
  const char* bar;
  int value;
  const char* label;
  const char* text;
};

TEST_F(Options, ValueLabelsReadTheScrollBars) {
  const LabelCase cases[] = {
      {"hsbSpeed", 0, "lblSpeed", "0 (10 seconds)."},
      {"hsbSpeed", 999, "lblSpeed", "999 (0.01 seconds)."},
      {"hsbSpeed", 800, "lblSpeed", "800 (2 seconds)."},
      {"hsbSpeed", 750, "lblSpeed", "750 (2.5 seconds)."},
      {"hsbShuffle", 0, "lblShuffle", "Don't shuffle."},
      {"hsbShuffle", 1000, "lblShuffle", "1000 times."},
      {"hsbShuffle", 7, "lblShuffle", "7 times."},
      {"hsbGap0", 100, "lblGap0", "Whole card."},
      {"hsbGap0", 0, "lblGap0", "No gap."},
      {"hsbGap1", 5, "lblGap1", "0.05 of a card."},
      {"hsbGap1", 17, "lblGap1", "0.17 of a card."},
      {"hsbGap1", 50, "lblGap1", "0.5 of a card."},
  };
  Open();
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The first value of each bar differs from what it holds, so every
    // change is a real one.
    Bar(c.bar).setValue(c.value);
    EXPECT_EQ(Text(c.label), c.text);
  }
}

// A desktop that writes decimals with a comma reads them so in the labels.
TEST_F(Options, ValueLabelsWriteDecimalsAsTheDesktopDoes) {
  const QLocale english;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Open();
  Bar("hsbSpeed").setValue(750);
  Bar("hsbGap1").setValue(5);
  Bar("hsbGap0").setValue(20);
  QLocale::setDefault(english);
  EXPECT_EQ(Text("lblSpeed"), "750 (2,5 seconds).");
  EXPECT_EQ(Text("lblGap1"), "0,05 of a card.");
  EXPECT_EQ(Text("lblGap0"), "0,2 of a card.");
}

// While a thumb is dragged its label follows; the preview follows when the
// thumb is let go, and only when the gap in pixels changed.
TEST_F(Options, DraggingAGapMovesItsLabelAndLettingGoMovesThePreview) {
  Open();
  EXPECT_EQ(dialog->PreviewGap(), (std::array<int, 2>{1, 8}));  // 4 and 17 hundredths of 48
  QScrollBar& bar = Bar("hsbGap1");
  bar.setSliderDown(true);
  bar.setSliderPosition(50);
  EXPECT_EQ(Text("lblGap1"), "0.5 of a card.");
  EXPECT_EQ(bar.value(), 17);
  EXPECT_EQ(dialog->PreviewGap(), (std::array<int, 2>{1, 8}));
  bar.setSliderDown(false);
  EXPECT_EQ(bar.value(), 50);
  EXPECT_EQ(dialog->PreviewGap(), (std::array<int, 2>{1, 24}));
}

// The largest stack reaches the foot of the preview; with no gaps the
// three cards lie on one another and the foot is the table's green.
TEST_F(Options, ThePreviewDrawsTheStackAtItsGaps) {
  Open();
  const auto& preview = Find<GapPreview>("picPreview");
  const auto footIsGreen = [&] {
    const QImage& image = preview.Image();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(18 * ratio, 140 * ratio)) == QColor(0, 128, 0);
  };
  Bar("hsbGap0").setValue(100);
  Bar("hsbGap1").setValue(100);
  EXPECT_EQ(dialog->PreviewGap(), (std::array<int, 2>{48, 48}));
  EXPECT_FALSE(footIsGreen());
  Bar("hsbGap0").setValue(0);
  Bar("hsbGap1").setValue(0);
  EXPECT_TRUE(footIsGreen());
  EXPECT_EQ(preview.Image().devicePixelRatio(), preview.devicePixelRatioF());
}

// The gaps of a first start are not whole hundredths: the bars hold the
// nearest ones, and OK stores those.
TEST_F(Options, OkWithTheSettingsOfAnEmptyStoreStoresOnlyTheGapsInHundredths) {
  Open();
  PressOk();
  ASSERT_EQ(store.changes.size(), 1u);
  EXPECT_EQ(store.writes,
            (Values{{"Settings", "FaceDownGap", "0.04"}, {"Settings", "FaceUpGap", "0.17"}}));
  EXPECT_EQ(game.settings.FaceDownGap, 0.04f);
  EXPECT_EQ(game.settings.FaceUpGap, 0.17f);
  EXPECT_EQ(relayouts, 1);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);

  // Opened again, nothing differs: nothing is stored, nothing laid out.
  Open();
  PressOk();
  EXPECT_EQ(store.changes.size(), 1u);
  EXPECT_EQ(relayouts, 1);
}

TEST_F(Options, OkStoresEveryChangedValueInOneChangeInItsStoredForm) {
  Open();
  QTest::mouseClick(&Button("imgControl1"), Qt::LeftButton);  // Mouse, Computer: mode 3
  QTest::mouseClick(&Button("imgCursor0"), Qt::LeftButton);
  Find<QCheckBox>("chkSavePrompts").setChecked(true);
  Bar("hsbSpeed").setValue(999);
  Find<QCheckBox>("chkSpitDelay").setChecked(false);
  Bar("hsbShuffle").setValue(0);
  Bar("hsbGap0").setValue(100);
  Bar("hsbGap1").setValue(0);
  PressOk();
  ASSERT_EQ(store.changes.size(), 1u);
  EXPECT_EQ(store.writes, (Values{{"Settings", "Controls", "3"},
                                  {"Settings", "Cursor1", "2"},
                                  {"Settings", "SavePrompts", "Yes"},
                                  {"Settings", "Speed", "999"},
                                  {"Settings", "SpitDelay", "No"},
                                  {"Settings", "ShuffleTimes", "0"},
                                  {"Settings", "FaceDownGap", "1"},
                                  {"Settings", "FaceUpGap", "0"}}));
  const Settings& s = game.settings;
  EXPECT_EQ(s.ControlMode, 3);
  EXPECT_EQ(s.PlayerCursor, (std::array<int16_t, 2>{1, 1}));
  EXPECT_TRUE(s.SavePrompts);
  EXPECT_EQ(s.ComputerSpeed, 999);
  EXPECT_FALSE(s.SpitDelay);
  EXPECT_EQ(s.ShuffleTimes, 0);
  EXPECT_EQ(s.FaceDownGap, 1.0f);
  EXPECT_EQ(s.FaceUpGap, 0.0f);
  EXPECT_EQ(intervalSpeeds, std::vector<int>{999});
}

struct MatchSpeedCase {
  bool stored;
  bool ticked;
  const char* written;  // nullptr: nothing stored
};

void PrintTo(const MatchSpeedCase& c, std::ostream* os) { *os << c.stored << " to " << c.ticked; }

// "Match my speed" shows the stored flag, and OK stores it as Yes or No when
// it changed and takes it into the settings.
TEST_F(Options, MatchMySpeedShowsAndStoresItsFlag) {
  const MatchSpeedCase cases[] = {
      {false, true, "Yes"},
      {true, false, "No"},
      {true, true, nullptr},
      {false, false, nullptr},
  };
  for (const MatchSpeedCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    game.settings.FaceDownGap = 0.04f;  // whole hundredths: the gaps stay
    game.settings.FaceUpGap = 0.17f;
    game.settings.MatchSpeed = c.stored;
    store.writes.clear();
    Open();
    auto& box = Find<QCheckBox>("chkMatchSpeed");
    EXPECT_EQ(box.isChecked(), c.stored);
    box.setChecked(c.ticked);
    PressOk();
    const Values written =
        c.written == nullptr ? Values{} : Values{{"Settings", "MatchSpeed", c.written}};
    EXPECT_EQ(store.writes, written);
    EXPECT_EQ(game.settings.MatchSpeed, c.ticked);
  }
}

// The speed bar says which way is faster: small words under its two ends,
// between it and the next heading.
TEST_F(Options, TheSpeedBarNamesItsDirectionAtItsEnds) {
  Open();
  const QRect bar = Bar("hsbSpeed").geometry();
  const QLabel& slower = Find<QLabel>("lblSlower");
  const QLabel& faster = Find<QLabel>("lblFaster");
  EXPECT_EQ(slower.text(), "slower");
  EXPECT_EQ(faster.text(), "faster");
  EXPECT_EQ(slower.geometry().left(), bar.left());
  EXPECT_EQ(faster.geometry().right(), bar.right());
  for (const QLabel* end : {&slower, &faster}) {
    EXPECT_GE(end->geometry().top(), bar.bottom() + 1);
    EXPECT_LE(end->geometry().bottom(), Find<QLabel>("lblHead4").geometry().top());
  }
  EXPECT_LT(slower.font().pointSizeF(), Find<QLabel>("lblSpeed").font().pointSizeF());
}

TEST_F(Options, OnlyTheKeyboardPlayersCursorChangedStoresOnlyItsPicture) {
  game.settings.FaceDownGap = 0.04f;  // whole hundredths: the gaps stay
  game.settings.FaceUpGap = 0.17f;
  Open();  // Player 2 is the keyboard player
  QTest::mouseClick(&Button("imgCursor1"), Qt::LeftButton);
  PressOk();
  EXPECT_EQ(store.writes, (Values{{"Settings", "Cursor2", "3"}}));
  EXPECT_EQ(game.settings.PlayerCursor[1], 2);
  EXPECT_EQ(view.Count("CustomPointer("), 0);  // the pointer is left alone
  EXPECT_EQ(relayouts, 0);
}

TEST_F(Options, CancelAndEscapeStoreAndChangeNothing) {
  for (const bool escape : {false, true}) {
    const Settings before = game.settings;
    Open();
    QTest::mouseClick(&Button("imgControl0"), Qt::LeftButton);
    Bar("hsbSpeed").setValue(10);
    Bar("hsbGap1").setValue(90);
    Find<QCheckBox>("chkSavePrompts").setChecked(true);
    if (escape)
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
      Button("cmdCancel").click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(store.changes.empty());
    EXPECT_EQ(game.settings.ControlMode, before.ControlMode);
    EXPECT_EQ(game.settings.ComputerSpeed, before.ComputerSpeed);
    EXPECT_EQ(game.settings.FaceUpGap, before.FaceUpGap);
    EXPECT_EQ(relayouts, 0);
  }
}

TEST_F(Options, SetDefaultsPutsTheFirstStartsChoicesInTheControlsAndStoresNothing) {
  game.settings.ControlMode = 6;
  game.settings.PlayerCursor = {4, 5};
  game.settings.SavePrompts = true;
  game.settings.ComputerSpeed = 3;
  game.settings.SpitDelay = false;
  game.settings.ShuffleTimes = 5000;  // more than the bar offers
  game.settings.FaceDownGap = 1.0f;
  game.settings.FaceUpGap = 0.0f;
  game.settings.DeckBack = 7;
  Open();
  EXPECT_EQ(Text("lblShuffle"), "5000 times.");
  EXPECT_EQ(Bar("hsbShuffle").value(), 5000);
  Button("cmdDefault").click();
  EXPECT_TRUE(store.changes.empty());
  EXPECT_EQ(Text("lblControl0"), "Mouse");
  EXPECT_EQ(Text("lblControl1"), "Keyboard");
  EXPECT_EQ(Button("imgCursor0").accessibleName(), "Player 1 cursor: Blue");
  EXPECT_EQ(Button("imgCursor1").accessibleName(), "Player 2 cursor: Cyan");
  EXPECT_FALSE(Find<QCheckBox>("chkSavePrompts").isChecked());
  EXPECT_TRUE(Find<QCheckBox>("chkSpitDelay").isChecked());
  EXPECT_EQ(Text("lblSpeed"), "800 (2 seconds).");
  EXPECT_EQ(Text("lblShuffle"), "1000 times.");
  EXPECT_EQ(Text("lblGap0"), "0.04 of a card.");
  EXPECT_EQ(Text("lblGap1"), "0.17 of a card.");
  EXPECT_EQ(dialog->PreviewGap(), (std::array<int, 2>{1, 8}));
  PressOk();
  EXPECT_EQ(game.settings.DeckBack, 7);  // the back is the deck dialog's
  EXPECT_EQ(store.Read("Settings", "Controls", "none"), "0");
}

// The store cannot be written: the person is told, the dialog stays open
// and nothing changes; a second OK once the store works again goes through.
TEST_F(Options, AFailedStoreIsToldAndChangesNothing) {
  Open();
  dialog->show();
  Bar("hsbSpeed").setValue(100);
  store.failWrites = true;
  QString told;
  QTimer::singleShot(0, [&told] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    told = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  PressOk();
  EXPECT_TRUE(told.startsWith("Your changes could not be saved")) << told.toStdString();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(game.settings.ComputerSpeed, 800);
  EXPECT_EQ(game.settings.FaceDownGap, 1.0f / 24);
  EXPECT_TRUE(intervalSpeeds.empty());
  EXPECT_EQ(relayouts, 0);

  store.failWrites = false;
  PressOk();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(game.settings.ComputerSpeed, 100);
  EXPECT_EQ(store.Read("Settings", "Speed", "none"), "100");
}

TEST_F(Options, KeysAndDeckButtonsOpenThoseDialogsAndThePreviewTakesANewBack) {
  Open();
  Bar("hsbGap0").setValue(100);  // the back shows whole
  const QImage before = Find<GapPreview>("picPreview").Image();
  Button("cmdKeys").click();
  EXPECT_EQ(keysShown, 1);
  game.settings.DeckBack = 5;  // as the deck dialog would
  Button("cmdDeck").click();
  EXPECT_EQ(decksShown, 1);
  EXPECT_NE(Find<GapPreview>("picPreview").Image(), before);
}

TEST_F(Options, NoTextIsCutWithTheLongestValues) {
  game.settings.ControlMode = 4;  // Computer, Mouse
  Open();
  Bar("hsbSpeed").setValue(999);
  Bar("hsbShuffle").setValue(1000);
  Bar("hsbGap0").setValue(99);
  Bar("hsbGap1").setValue(55);
  EXPECT_EQ(CutTexts(*dialog), std::vector<std::string>{});
  QTest::mouseClick(&Button("imgControl1"), Qt::LeftButton);  // Keyboard
  EXPECT_EQ(CutTexts(*dialog), std::vector<std::string>{});
  EXPECT_EQ(dialog->size(), QSize(434, 313));
  EXPECT_EQ(dialog->windowTitle(), "Options");
}

// ---- What a screen reader hears ---------------------------------------------

struct PictureChangeCase {
  const char* what;
  int mode;
  const char* picture;
  bool bySpace;  // else a click
  const char* name;
  const char* description;
  const char* pushed;  // the other player's picture, pushed on with its new name
  const char* pushedName;
};

// The picture that changes tells its new name and its new description, the
// choice in both; a player pushed on tells his new name too.
TEST_F(Options, APictureThatChangesTellsItsNewChoiceByNameAndDescription) {
  const PictureChangeCase cases[] = {
      {"Player 2 clicked from the keyboard to the computer", 2, "imgControl1", false,
       "Player 2: Computer", "Player 2: Computer. Click for Mouse", nullptr, nullptr},
      {"Player 2 takes the mouse by Space and pushes Player 1 on", 3, "imgControl1", true,
       "Player 2: Mouse", "Player 2: Mouse. Click for Keyboard", "imgControl0",
       "Player 1: Keyboard"},
      {"Player 1 takes the keyboard by Space", 0, "imgControl0", true, "Player 1: Keyboard",
       "Player 1: Keyboard. Click for Computer", nullptr, nullptr},
      {"Player 1's cursor clicked", 0, "imgCursor0", false, "Player 1 cursor: Cyan",
       "Player 1's cursor: Cyan. Click for Green", nullptr, nullptr},
      {"Player 2's cursor by Space", 0, "imgCursor1", true, "Player 2 cursor: Green",
       "Player 2's cursor: Green. Click for Yellow", nullptr, nullptr},
  };
  for (const PictureChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    game.settings.ControlMode = static_cast<int16_t>(c.mode);
    Open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QAbstractButton& picture = Button(c.picture);
    picture.setFocus();
    Listening listening;
    if (c.bySpace)
      QTest::keyClick(&picture, Qt::Key_Space);
    else
      QTest::mouseClick(&picture, Qt::LeftButton);

    // The name first, then the description, the tip, which says it again
    // with what the next click gives.
    ASSERT_EQ(listening.TypesOf(c.picture),
              (std::vector<QAccessible::Event>{QAccessible::NameChanged,
                                               QAccessible::DescriptionChanged}));
    const std::vector<HeardEvent> heard = listening.Of(c.picture);
    EXPECT_EQ(heard[0].name, c.name);
    EXPECT_EQ(heard[1].name, c.name);
    EXPECT_EQ(heard[1].description, c.description);
    EXPECT_TRUE(heard[0].state.focused);
    QAccessibleInterface* after = QAccessible::queryAccessibleInterface(&picture);
    EXPECT_EQ(after->role(), QAccessible::Button);
    EXPECT_EQ(after->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(after->text(QAccessible::Description).toStdString(), c.description);
    // Said in one announcement, the player pushed on after.
    const std::string said =
        c.pushed != nullptr ? std::string(c.name) + ". " + c.pushedName : std::string(c.name);
    EXPECT_EQ(listening.Announced(), std::vector<std::string>{said});
    if (c.pushed != nullptr) {
      const std::vector<HeardEvent> pushed = listening.Of(c.pushed);
      const auto named = std::find_if(pushed.begin(), pushed.end(), [](const HeardEvent& e) {
        return e.type == QAccessible::NameChanged;
      });
      ASSERT_NE(named, pushed.end());
      EXPECT_EQ(named->name, c.pushedName);
    }
  }
}

// A picture whose choice stays, its tip only changing with the other
// player's, tells no new name.
TEST_F(Options, APictureThatKeepsItsChoiceTellsNoNewName) {
  game.settings.ControlMode = 2;  // both on the keyboard
  Open();
  Listening listening;
  QTest::mouseClick(&Button("imgControl1"), Qt::LeftButton);  // Player 2: Computer
  // Clicked without the focus: the picture's new name tells it, nothing is
  // announced.
  EXPECT_TRUE(listening.Announced().empty());
  // Player 1 stays on the keyboard; his next click would now push Player 2.
  EXPECT_EQ(listening.TypesOf("imgControl0"),
            std::vector<QAccessible::Event>{QAccessible::DescriptionChanged});
  EXPECT_EQ(listening.Of("imgControl0").front().description,
            "Player 1: Keyboard. Click for Computer; Player 2 changes to Mouse");
  EXPECT_TRUE(listening.Of("imgCursor0").empty());
}

// A scroll bar's value is a number to Qt's bridge: its words are the bar's
// description, the value label's text without the full stop, from the start.
TEST_F(Options, EachScrollBarIsDescribedByItsValueInWords) {
  game.settings.ShuffleTimes = 0;
  Open();
  const struct {
    const char* bar;
    const char* name;
    double value;
    const char* words;
  } bars[] = {{"hsbSpeed", "Computer Speed", 800, "800 (2 seconds)"},
              {"hsbShuffle", "Shuffling", 0, "Don't shuffle"},
              {"hsbGap0", "Face Down Gap", 4, "0.04 of a card"},
              {"hsbGap1", "Face Up Gap", 17, "0.17 of a card"}};
  for (const auto& b : bars) {
    SCOPED_TRACE(b.bar);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&Bar(b.bar));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::ScrollBar);
    EXPECT_EQ(bar->text(QAccessible::Name), b.name);
    EXPECT_EQ(bar->text(QAccessible::Description), b.words);
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->valueInterface()->currentValue().toDouble(), b.value);
  }
}

struct BarSpeechCase {
  const char* bar;
  int tabs;  // from the check box above the bars
  Qt::Key key;
  const char* words;  // nullptr: the value stays and nothing is told
};

void PrintTo(const BarSpeechCase& c, std::ostream* os) {
  *os << c.bar << " " << (c.words != nullptr ? c.words : "(stays)");
}

// Each key that moves a bar tells its new words once, on the bar that has
// the focus; a key at the bar's end tells nothing.
// From an empty store: speed 800, shuffling 1000, gaps 4 and 17.
TEST_F(Options, AScrollBarMovedByAKeyTellsItsNewValueInWords) {
  const BarSpeechCase cases[] = {
      {"hsbSpeed", 1, Qt::Key_Right, "810 (1.9 seconds)"},
      {"hsbSpeed", 1, Qt::Key_PageUp, "700 (3 seconds)"},
      {"hsbSpeed", 1, Qt::Key_End, "999 (0.01 seconds)"},
      {"hsbShuffle", 2, Qt::Key_Home, "Don't shuffle"},
      {"hsbShuffle", 2, Qt::Key_Left, "999 times"},
      {"hsbShuffle", 2, Qt::Key_End, nullptr},
      {"hsbGap0", 5, Qt::Key_End, "Whole card"},
      {"hsbGap0", 5, Qt::Key_PageUp, "No gap"},
      {"hsbGap1", 6, Qt::Key_Down, "0.18 of a card"},
  };
  for (const BarSpeechCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    Open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    Find<QCheckBox>("chkSavePrompts").setFocus();
    for (int i = 0; i < c.tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &Bar(c.bar));
    Listening listening;
    QTest::keyClick(QApplication::focusWidget(), c.key);
    const std::vector<HeardEvent> heard = listening.Of(c.bar);
    if (c.words == nullptr) {
      EXPECT_TRUE(heard.empty());
      EXPECT_TRUE(listening.Announced().empty());
      continue;
    }
    EXPECT_EQ(listening.Announced(), std::vector<std::string>{c.words});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, QAccessible::DescriptionChanged);
    EXPECT_EQ(heard[0].description, c.words);
    EXPECT_EQ(heard[0].name, Bar(c.bar).accessibleName().toStdString());
    EXPECT_TRUE(heard[0].state.focused);
  }
}

// While a thumb is dragged the words follow it, as its label does; Set
// Defaults tells each bar it moves.
TEST_F(Options, DraggedBarsAndSetDefaultsTellTheirWords) {
  game.settings.ComputerSpeed = 100;
  Open();
  Listening listening;
  QScrollBar& gap = Bar("hsbGap1");
  gap.setSliderDown(true);
  gap.setSliderPosition(50);
  ASSERT_EQ(listening.Of("hsbGap1").size(), 1u);
  EXPECT_EQ(listening.Of("hsbGap1")[0].description, "0.5 of a card");
  gap.setSliderDown(false);
  EXPECT_EQ(listening.Of("hsbGap1").size(), 1u);  // let go at the words already told

  listening.Forget();
  Button("cmdDefault").click();
  ASSERT_EQ(listening.Of("hsbSpeed").size(), 1u);
  EXPECT_EQ(listening.Of("hsbSpeed")[0].description, "800 (2 seconds)");
  ASSERT_EQ(listening.Of("hsbGap1").size(), 1u);
  EXPECT_EQ(listening.Of("hsbGap1")[0].description, "0.17 of a card");
  EXPECT_TRUE(listening.Of("hsbShuffle").empty());  // 1000 already
}

}  // namespace
}  // namespace tavik::testing
