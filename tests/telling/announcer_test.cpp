// What a listening player is told of each kind of event, as the game makes
// it: the other player's play and request, the countdown and the spit, a
// round won and the pile picked, a new deal, a pause, a refused move, the
// game's end. The game's own calls reach the announcer, as the session's
// screens hear them.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/game.h"
#include "persist/key_tables.h"
#include "telling/announcer.h"
#include "tests/support/card_codes.h"
#include "tests/support/card_layout.h"
#include "tests/support/recording_view.h"

namespace tavik::testing {
namespace {

constexpr int kSpades = 3;
constexpr int kHearts = 2;
constexpr int kDiamonds = 1;

constexpr int kTwoKeyboards = 2;
constexpr int kKeyboardAndComputer = 5;  // Player 1 keys, Player 2 the computer

// Records the game's calls and passes them on to an announcer, as a screen
// of the session would.
class AnnouncingView final : public RecordingView {
 public:
  Announcer* announcer = nullptr;

  void DrawPileCard(int pile, int n) override {
    RecordingView::DrawPileCard(pile, n);
    if (n < 0) announcer->DrawPileCard(pile);
  }
  void EraseTopCard(int pile) override {
    RecordingView::EraseTopCard(pile);
    announcer->EraseTopCard(pile);
  }
  void ToggleReadyMarker(int pile) override {
    RecordingView::ToggleReadyMarker(pile);
    announcer->ToggleReadyMarker(pile);
  }
  void DrawSpitDigit() override {
    RecordingView::DrawSpitDigit();
    announcer->DrawSpitDigit();
  }
  void DrawPausedPicture() override {
    RecordingView::DrawPausedPicture();
    announcer->DrawPausedPicture();
  }
  MessageAnswer ShowMessage(const Message& message) override {
    announcer->MessageShown();
    return RecordingView::ShowMessage(message);
  }
  void MoveRefused(const RefusedMove& move) override {
    RecordingView::MoveRefused(move);
    announcer->MoveRefused(move);
  }
};

class AnnouncerTest : public ::testing::Test {
 public:
  AnnouncerTest() {
    game.settings.KeyBindings = DefaultKeyBindings;
    game.settings.ShuffleTimes = 0;
    view.announcer = &announcer;
    view.Watch(game);
  }

  // Round 2 in play with the listed cards laid out and the rest on one pile;
  // what it took to get there is not announced.
  void Running(int controlMode, const PileLayout& piles, int restPile) {
    game.settings.ControlMode = static_cast<int16_t>(controlMode);
    ArrangePiles(game, piles, restPile);
    game.SetGameInProgress(true);
    game.SetPlayEnabled(true);
    game.RoundStarted = true;
    game.RoundCount = 2;
    announcer.Reset();
  }

  std::string Said() {
    const std::optional<Announcement> said = announcer.TakeAnnouncement();
    return said ? said->text : "";
  }

  AnnouncingView view;
  MtRandom random{1};
  Game game{view, random};
  Announcer announcer{game};
};

struct EventCase {
  const char* name;
  std::function<void(AnnouncerTest&)> act;
  const char* said;
  Importance importance = Importance::Move;
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

// The computer's last card, with cards left on both play piles: it wins the
// round and takes the smaller pile at once, and the next round is dealt.
void ComputerPlaysItsLastCard(AnnouncerTest& t) {
  t.Running(kKeyboardAndComputer,
            {{13, {Card(7, kSpades)}}, {22, {Card(8)}}, {23, {Card(2)}}, {1, {}}}, 0);
  t.game.RowAction(1, 0);
  t.game.PlayAction(1, 0);
}

// Player 1's last card: he must pick a play pile.
void YouPlayYourLastCard(AnnouncerTest& t) {
  t.Running(kKeyboardAndComputer, {{3, {Card(7, kHearts)}}, {22, {Card(8)}}, {23, {Card(2)}}}, 1);
  t.game.SelectedRow[0] = 0;
  t.game.PlayAction(0, 0);
}

const EventCase kEventCases[] = {
    {"TheComputersPlay",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {{13, {Card(7, kSpades)}}, {15, {Card(9)}}, {22, {Card(8)}}},
                 0);
       t.game.RowAction(1, 0);
       t.game.PlayAction(1, 0);
     },
     "Computer plays 7 of spades on the right pile"},
    {"AnotherPlayersPlay",
     [](AnnouncerTest& t) {
       t.Running(kTwoKeyboards, {{13, {Card(4)}}, {15, {Card(9, kDiamonds)}}, {23, {Card(10)}}}, 0);
       t.game.RowAction(1, 1);
       t.game.PlayAction(1, 1);
     },
     "Player 2 plays 9 of diamonds on the left pile"},
    {"YourOwnPlay",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {{3, {Card(7)}}, {5, {Card(4)}}, {22, {Card(8)}}}, 1);
       t.game.RowAction(0, 0);
       t.Said();
       t.game.PlayAction(0, 0);
     },
     "You play 7 of clubs on the right pile"},
    {"YouSelectARow",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {{9, {Card(7, kDiamonds)}}, {22, {Card(8)}}}, 1);
       t.game.RowAction(0, 3);
     },
     "Row 4 selected: 7 of diamonds"},
    {"YouLetARowGo",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {{9, {Card(7, kDiamonds)}}, {22, {Card(8)}}}, 1);
       t.game.RowAction(0, 3);
       t.Said();
       t.game.RowAction(0, 3);
     },
     "Row 4 no longer selected"},
    {"YouSelectAnotherRow",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {{3, {Card(7)}}, {5, {Card(4)}}, {22, {Card(8)}}}, 1);
       t.game.RowAction(0, 0);
       t.Said();
       t.game.RowAction(0, 1);
     },
     "Row 2 selected: 4 of clubs"},
    {"YouTurnACardUp",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {{8, {Card(6, kDiamonds)}}, {22, {Card(8)}}}, 1);
       t.game.RowAction(0, 3);
     },
     "Row 4: 6 of diamonds turned up"},
    {"YourStacksJoin",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer,
                 {{3, {Card(7, kHearts)}}, {9, {Card(7, kDiamonds)}}, {22, {Card(2)}}}, 1);
       t.game.RowAction(0, 0);
       t.Said();
       t.game.RowAction(0, 3);
     },
     "7 of hearts from row 1 joins row 4"},
    {"YourStackMovesToAnEmptyRow",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer,
                 {{3, {Card(7, kHearts), Card(7, kSpades)}}, {2, {Card(5)}}, {22, {Card(2)}}}, 1);
       t.game.RowAction(0, 0);
       t.Said();
       t.game.RowAction(0, 2);
     },
     "2 cards from row 1 move to empty row 3"},
    {"TheComputersOwnRowsAreNotSaid",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {{12, {Card(4)}}, {15, {Card(9)}}}, 0);
       t.game.RowAction(1, 0);
       t.game.RowAction(1, 1);
     },
     ""},
    {"TheComputerAsksForASpit",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {}, 0);
       t.game.DrawAction(1);
     },
     "Computer asks for a spit"},
    {"BothAskAndTheSpitComesAtOnce",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {{0, {Card(5, kDiamonds)}}, {1, {Card(12, kHearts)}}}, 22);
       t.game.DrawAction(1);
       t.game.DrawAction(0);
     },
     "Spit: 5 of diamonds on the right pile, queen of hearts on the left pile", Importance::Spit},
    {"TheComputerWinsARound", ComputerPlaysItsLastCard,
     "Computer plays 7 of spades on the right pile. Computer wins round 2. Computer takes the "
     "left pile, 1 card. Round 3 dealt. Ask for a spit to start it",
     Importance::Round},
    {"YouWinARound", YouPlayYourLastCard,
     "You play 7 of hearts on the right pile. You win round 2. Pick a play pile, fewer cards are "
     "better: left, 1 card; right, 2 cards",
     Importance::Round},
    {"YouPickAPile",
     [](AnnouncerTest& t) {
       YouPlayYourLastCard(t);
       t.Said();
       t.game.PlayAction(0, 1);
     },
     "You take the left pile, 1 card. Round 3 dealt. Ask for a spit to start it",
     Importance::Round},
    {"AnotherPlayerWinsARound",
     [](AnnouncerTest& t) {
       t.Running(kTwoKeyboards, {{13, {Card(7, kSpades)}}, {22, {Card(8)}}, {23, {Card(2)}}}, 0);
       t.game.SelectedRow[1] = 0;
       t.game.PlayAction(1, 0);
     },
     "Player 2 plays 7 of spades on the right pile. Player 2 wins round 2 and picks a play "
     "pile: left, 1 card; right, 2 cards",
     Importance::Round},
    {"AnEmptyPickIsSaidSo",
     [](AnnouncerTest& t) {
       // Player 1's last card, with his draw pile holding cards and the
       // left pile empty: he may take the empty one.
       t.Running(kTwoKeyboards, {{0, {Card(5), Card(6)}}, {3, {Card(7)}}, {22, {Card(8)}}}, 1);
       t.game.SelectedRow[0] = 0;
       t.game.PlayAction(0, 0);
       t.Said();
       t.game.PlayAction(0, 1);
     },
     "Player 1 takes the empty left pile. Round 3 dealt. Ask for a spit to start it",
     Importance::Round},
    {"NewGame",
     [](AnnouncerTest& t) {
       t.game.settings.ControlMode = kKeyboardAndComputer;
       t.game.StartNewGame();
     },
     "New game dealt. Ask for a spit to start", Importance::Round},
    {"Paused",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {}, 0);
       t.game.PauseCommand();
     },
     "Paused"},
    {"PlayGoesOn",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {}, 0);
       t.game.PauseCommand();
       t.Said();
       t.game.PauseCommand();
     },
     "Play goes on"},
    {"YourMoveRefused",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {{3, {Card(7)}}, {22, {Card(11)}}, {23, {Card(3)}}}, 1);
       t.game.RowAction(0, 0);
       t.Said();
       t.game.PlayAction(0, 0);
     },
     "You: 7 does not go on jack or 3 (only on 6 or 8)", Importance::Refusal},
    {"YourAceRefused",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer,
                 {{3, {Card(1)}}, {22, {Card(11)}}, {23, {Card(11, kDiamonds)}}}, 1);
       t.game.RowAction(0, 0);
       t.Said();
       t.game.PlayAction(0, 1);
     },
     "You: ace does not go on jack (only on king or 2)", Importance::Refusal},
    {"YourRowWhileYouAskForASpit",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {{3, {Card(7)}}, {22, {Card(11)}}, {23, {Card(3)}}}, 1);
       t.game.WantsSpit[0] = true;
       t.game.RowAction(0, 0);
     },
     "You: take your spit request back on the draw pile to play on", Importance::Refusal},
    {"TheComputerWinsTheGame",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {{1, {}}, {13, {Card(7, kSpades)}}, {22, {Card(8)}}}, 0);
       t.game.RoundCount = 3;
       t.game.SelectedRow[1] = 0;
       t.game.PlayAction(1, 0);
     },
     "Computer plays 7 of spades on the right pile. Computer wins the game after 3 rounds",
     Importance::GameEnd},
    {"ADraw",
     [](AnnouncerTest& t) {
       t.Running(kKeyboardAndComputer, {{3, {Card(7)}}, {13, {Card(9)}}}, kPlayPile1);
       t.game.DrawAction(0);
       t.game.DrawAction(1);
     },
     "A draw: both draw piles ran out", Importance::GameEnd},
};

class AnnouncedEventTest : public AnnouncerTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnnouncedEventTest, SaysWhatHappened) {
  GetParam().act(*this);
  const std::optional<Announcement> said = announcer.TakeAnnouncement();
  if (*GetParam().said == '\0') {
    EXPECT_FALSE(said) << said->text;
    return;
  }
  ASSERT_TRUE(said);
  EXPECT_EQ(said->text, GetParam().said);
  EXPECT_EQ(said->importance, GetParam().importance);
  // Said once: the next burst starts from here.
  EXPECT_FALSE(announcer.TakeAnnouncement());
}

INSTANTIATE_TEST_SUITE_P(Events, AnnouncedEventTest, ::testing::ValuesIn(kEventCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnnouncerTest, TheCountdownIsSaidDigitByDigit) {
  game.settings.SpitDelay = true;
  Running(kKeyboardAndComputer, {{0, {Card(5, kDiamonds)}}, {1, {Card(9, kHearts)}}}, 22);
  game.DrawAction(0);
  EXPECT_EQ(Said(), "");  // the listener's own request
  game.DrawAction(1);
  EXPECT_EQ(Said(), "Spit in 3");
  game.SpitTimerTick();
  EXPECT_EQ(Said(), "2");
  game.SpitTimerTick();
  EXPECT_EQ(Said(), "1");
  game.SpitTimerTick();
  EXPECT_EQ(Said(), "Spit: 5 of diamonds on the right pile, 9 of hearts on the left pile");
}

// The pick, the gathering and the next deal make one announcement: while the
// cards move, the burst is not over.
TEST_F(AnnouncerTest, ADealIsNotOverWhileCardsGoOut) {
  int midDeal = 0;
  view.onCall = [&](const std::string& call) {
    if (call.starts_with("EraseTopCard")) midDeal += announcer.MidDeal() ? 1 : 0;
  };
  ComputerPlaysItsLastCard(*this);
  view.onCall = nullptr;
  // The pick and the other play pile gathered (3 cards) and the next deal
  // (16 cards); not the winning play before them.
  EXPECT_EQ(midDeal, 19);
  EXPECT_FALSE(announcer.MidDeal());
}

}  // namespace
}  // namespace tavik::testing
