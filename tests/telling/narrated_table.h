#pragma once
// A game session shown on a table widget and told in words, as the main
// window shows it, in a window that has the keyboard.

#include <gtest/gtest.h>

#include <QTest>

#include <chrono>

#include "board/table_widget.h"
#include "persist/key_tables.h"
#include "session/game_session.h"
#include "telling/table_narration.h"
#include "tests/board/table_fixture.h"
#include "tests/support/card_layout.h"
#include "tests/support/sequence_random.h"

namespace tavik::testing {

constexpr int kTwoKeyboards = 2;
constexpr int kKeyboardAndComputer = 5;  // Player 1 keys, Player 2 the computer

inline Settings NarratedSettings(int controlMode) {
  Settings settings;
  settings.ControlMode = static_cast<int16_t>(controlMode);
  settings.KeyBindings = DefaultKeyBindings;
  settings.FaceDownGap = 1.0f / 24;
  settings.FaceUpGap = 1.0f / 6;
  return settings;
}

class NarratedTable : public ::testing::Test {
 protected:
  explicit NarratedTable(int controlMode = kKeyboardAndComputer)
      : session(NarratedSettings(controlMode), random) {
    table.SetDealPause(std::chrono::microseconds(0));
    table.resize(800, 600);
    layout.ColumnGap = static_cast<int16_t>(layout.NewColumnGap(800));
    layout.RowGap = static_cast<int16_t>(layout.NewRowGap(game(), 600));
    session.AddScreen(table);
    table.show();
    table.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&table));
    table.setFocus();
  }
  ~NarratedTable() override { session.RemoveScreen(table); }

  Game& game() { return session.GameState(); }

  // A keyboard player's cursor move, as one key press with the window's
  // events after it.
  void Move(int player, int pile) {
    session.Act({player, ActionKind::MoveCursor, pile});
    QCoreApplication::processEvents();
  }

  // Round 2 in play with these cards laid out and the rest in Player 1's
  // draw pile.
  void Running(const PileLayout& piles) {
    ArrangePiles(game(), piles, 0);
    game().SetGameInProgress(true);
    game().SetPlayEnabled(true);
    game().RoundStarted = true;
    game().RoundCount = 2;
  }

  SequenceRandom random{{0.5}};
  GameSession session;
  TableLayout layout = LibraryLayout();
  TableWidget table{session.GameState(), session, layout};
  TableNarration narration{session, table};
};

}  // namespace tavik::testing
