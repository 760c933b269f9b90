#pragma once
// Game states to send: a typical one, one before any game and one with every
// number at the top of its range.

#include <cstdint>

#include "net/protocol.h"

namespace tavik::net::testing {

// A game in its first round after the spit, with one row selected and a
// cursor on the table.
inline GameState TypicalState() {
  GameState s;
  for (size_t i = 0; i < s.cardOrder.size(); ++i)
    s.cardOrder[i] = static_cast<int16_t>((19 * i + 5) % 52);
  s.pileStart = {0,  0,  10, 20, 20, 21, 22, 23, 25, 26, 29, 30, 34,
                 35, 35, 36, 37, 38, 40, 41, 44, 45, 49, 50, 51, 52};
  s.wantsSpit = {false, true};
  s.selectedRow = {2, -1};
  s.cursorPile = {-1, 17};
  s.gameInProgress = true;
  s.playEnabled = true;
  s.roundCount = 1;
  s.roundStarted = true;
  return s;
}

// Before the first game: every card in the deck.
inline GameState FreshState() {
  GameState s;
  for (size_t i = 0; i < s.cardOrder.size(); ++i) s.cardOrder[i] = static_cast<int16_t>(i);
  s.pileStart.fill(52);
  s.pileStart[0] = 0;
  return s;
}

// Every number at the top of its range.
inline GameState HighestState() {
  GameState s;
  for (size_t i = 0; i < s.cardOrder.size(); ++i) s.cardOrder[i] = static_cast<int16_t>(51 - i);
  s.pileStart.back() = 52;  // all cards on the last play pile
  s.wantsSpit = {true, true};
  s.selectedRow = {4, 4};
  s.cursorPile = {23, 23};
  s.gameInProgress = true;
  s.paused = true;
  s.playEnabled = true;
  s.roundCount = 32767;
  s.roundStarted = true;
  s.spitCountdown = 3;
  s.roundWinner = 2;
  s.lastRoundWinner = 2;
  s.controlMode = 7;
  return s;
}

}  // namespace tavik::net::testing
