#pragma once
// What the game tells the players once, at the moment it happens, beside
// what it waits for: the computer's new speed under Match my speed, a game
// that no longer counts for the hall of fame. A notice stands until the next
// round's first spit or another game.

#include <cstdint>

namespace tavik {

enum class NoticeKind : uint8_t { ComputerSpeedMatched, OutOfHallOfFame };

// Why a game against the computer does not count for the hall of fame.
enum class FameLoss : uint8_t {
  None,
  SpeedChanged,    // the computer's speed was changed after the first spit
  PlayersChanged,  // someone else took the computer's seat, or the computer left it
  SavedGame,       // loaded from a saved game that did not count, or with other settings
};

struct GameNotice {
  NoticeKind kind = NoticeKind::ComputerSpeedMatched;
  int16_t speed = 0;  // the computer's new speed
  FameLoss loss = FameLoss::None;
  friend bool operator==(const GameNotice&, const GameNotice&) = default;
};

}  // namespace tavik
