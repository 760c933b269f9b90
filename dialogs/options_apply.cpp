#include "dialogs/options_apply.h"

#include <cmath>

#include "engine/game.h"
#include "persist/settings_io.h"

namespace tavik {
namespace {

const std::string kSettings = "Settings";

int Hundredths(float gap) { return static_cast<int>(std::nearbyint(100.0 * gap)); }

}  // namespace

OptionChoices ChoicesFromSettings(const Settings& s) {
  OptionChoices c;
  c.control = ChoiceOf(s.ControlMode);
  c.cursor = s.PlayerCursor;
  c.savePrompts = s.SavePrompts;
  c.speed = s.ComputerSpeed;
  c.matchSpeed = s.MatchSpeed;
  c.spitDelay = s.SpitDelay;
  c.shuffleTimes = s.ShuffleTimes;
  c.gapHundredths = {Hundredths(s.FaceDownGap), Hundredths(s.FaceUpGap)};
  return c;
}

OptionChoices DefaultChoices() { return OptionChoices{}; }

float GapFraction(int hundredths) { return static_cast<float>(hundredths / 100.0); }

StoreChange OptionChanges(const OptionChoices& c, const Settings& s) {
  StoreChange change;
  const auto write = [&](const char* name, const std::string& text) {
    change.values.push_back({kSettings, name, text});
  };
  if (const auto mode = ControlModeOf(c.control); mode && *mode != s.ControlMode)
    write("Controls", NumberText(*mode));
  if (c.cursor[0] != s.PlayerCursor[0]) write("Cursor1", NumberText(c.cursor[0] + 1));
  if (c.cursor[1] != s.PlayerCursor[1]) write("Cursor2", NumberText(c.cursor[1] + 1));
  if (c.savePrompts != s.SavePrompts) write("SavePrompts", FlagText(c.savePrompts));
  if (c.speed != s.ComputerSpeed) write("Speed", NumberText(c.speed));
  if (c.matchSpeed != s.MatchSpeed) write("MatchSpeed", FlagText(c.matchSpeed));
  if (c.spitDelay != s.SpitDelay) write("SpitDelay", FlagText(c.spitDelay));
  if (c.shuffleTimes != s.ShuffleTimes) write("ShuffleTimes", NumberText(c.shuffleTimes));
  const float down = GapFraction(c.gapHundredths[0]);
  const float up = GapFraction(c.gapHundredths[1]);
  if (down != s.FaceDownGap) write("FaceDownGap", FractionText(down));
  if (up != s.FaceUpGap) write("FaceUpGap", FractionText(up));
  return change;
}

void ApplyOptions(Game& game, const OptionChoices& c, const OptionsWindowHooks& hooks) {
  Settings& s = game.settings;
  if (c.control != game.Seating()) game.SeatPlayers(c.control);
  // A keyboard player's new picture shows where his cursor is drawn next; a
  // mouse player's is the pointer's whenever play is switched on again.
  s.PlayerCursor = c.cursor;
  s.SavePrompts = c.savePrompts;
  if (c.speed != s.ComputerSpeed) {
    game.ChangeComputerSpeed(c.speed);
    hooks.setComputerInterval();
  }
  s.MatchSpeed = c.matchSpeed;
  if (c.spitDelay != s.SpitDelay) {
    s.SpitDelay = c.spitDelay;
    // A countdown under way ends at its next tick (at once unless paused).
    if (!s.SpitDelay && game.SpitCountdown > 0) game.SpitTimerTick();
  }
  s.ShuffleTimes = c.shuffleTimes;
  const float down = GapFraction(c.gapHundredths[0]);
  const float up = GapFraction(c.gapHundredths[1]);
  const bool gapsChanged = down != s.FaceDownGap || up != s.FaceUpGap;
  s.FaceDownGap = down;
  s.FaceUpGap = up;
  if (gapsChanged) hooks.relayoutTable();
}

// The same players seated again: play goes on where it may.
void ResumeAfterOptions(Game& game) { game.SeatPlayers(game.Seating()); }

}  // namespace tavik
