#pragma once
// A TableView for tests: records every call as a readable line, keeps the
// timers, pointer and menu states, answers message boxes from a queue, and,
// when it watches a Game, models what the exclusive-or overlays, the ready
// markers and the keyboard cursors leave on the screen.
//
// Lines look like:
//   DrawPileCard(3,-1)  EraseTopCard(5)  ToggleReadyMarker(0)
//   DrawSpitDigit(3)  DrawPausedPicture  RedrawTable
//   Timer(Spit,on)  CustomPointer(on)  GameMenuItems(off)  PauseCaption(Un&pause)
//   Message(It's a draw.|Losers|Exclamation|Ok)  HallOfFame(800,3)
// DrawSpitDigit carries the countdown digit only while a Game is watched.
// Refused moves are kept apart, in `refusals`: they change nothing on the table.

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "engine/table_view.h"

namespace tavik::testing {

inline const char* TimerName(GameTimer timer) {
  switch (timer) {
    case GameTimer::Animate: return "Animate";
    case GameTimer::Spit: return "Spit";
    case GameTimer::Computer: return "Computer";
  }
  return "?";
}

inline const char* IconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Critical: return "Critical";
    case MessageIcon::Question: return "Question";
    case MessageIcon::Exclamation: return "Exclamation";
    case MessageIcon::Information: return "Information";
  }
  return "?";
}

inline const char* ButtonsName(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return "Ok";
    case MessageButtons::YesNo: return "YesNo";
    case MessageButtons::YesNoCancel: return "YesNoCancel";
    case MessageButtons::OkCancel: return "OkCancel";
  }
  return "?";
}

class RecordingView : public TableView {
 public:
  // Everything recorded, in call order.
  std::vector<std::string> calls;
  std::vector<Message> messages;
  std::vector<std::pair<int, int>> hallOfFame;  // (speed, rounds)
  std::vector<RefusedMove> refusals;

  // Answers for ShowMessage, used first in first out; Ok when empty.
  std::deque<MessageAnswer> answers;
  // Runs while a message is "up", before it is answered: lets a test look at
  // the game's state at that moment, or act as the user would.
  std::function<void(const Message&)> onMessage;
  // Runs after every recorded line: lets a test look at the game at that call.
  std::function<void(const std::string&)> onCall;

  // Current states set through the interface.
  std::array<bool, 3> timers{};
  bool customPointer = false;
  bool gameMenuItemsEnabled = false;
  bool pauseCaptionUnpause = false;  // true: "Un&pause"

  // The screen model, kept only while a game is watched.
  std::set<std::string> overlays;            // "SPIT_3", "PAUSED"...: pictures now on the table
  std::array<bool, 2> readyMarker{};         // draw pile p shown inverted
  std::array<int, 2> cursorShownAt{-1, -1};  // the pile whose card shows player j's cursor

  void Watch(const Game& game) { game_ = &game; }

  bool TimerOn(GameTimer timer) const { return timers[static_cast<int>(timer)]; }

  void Clear() {
    calls.clear();
    messages.clear();
    hallOfFame.clear();
    refusals.clear();
  }

  // Number of recorded lines equal to line, or starting with it when it ends in '('.
  int Count(std::string_view line) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
      return line.ends_with('(') ? std::string_view(c).starts_with(line) : c == line;
    }));
  }

  // Calls recorded from index `from` on, for checking one step's output.
  std::vector<std::string> CallsSince(size_t from) const {
    return {calls.begin() + static_cast<std::ptrdiff_t>(std::min(from, calls.size())), calls.end()};
  }

  // TableView.
  void DrawPileCard(int pile, int n) override {
    Record("DrawPileCard(" + std::to_string(pile) + "," + std::to_string(n) + ")");
    if (!game_) return;
    const int count = game_->PileCount(pile);
    if (n >= 0 && n != count - 1) return;  // not the top card: no marker, no cursor
    if (pile == 0 || pile == 1) readyMarker[pile] = game_->WantsSpit[pile];
    const int place = Place(pile);
    for (int j = 0; j < 2; ++j) {
      if (cursorShownAt[j] == place) cursorShownAt[j] = -1;
      if (CursorVisible(j) && Place(game_->CursorPile[j]) == place) cursorShownAt[j] = place;
    }
  }

  void EraseTopCard(int pile) override {
    Record("EraseTopCard(" + std::to_string(pile) + ")");
    if (pile == 0 || pile == 1) readyMarker[pile] = false;
    for (int& shown : cursorShownAt)
      if (shown == pile) shown = -1;
  }

  void ToggleReadyMarker(int pile) override {
    Record("ToggleReadyMarker(" + std::to_string(pile) + ")");
    if (pile == 0 || pile == 1) readyMarker[pile] = !readyMarker[pile];
  }

  void DrawSpitDigit() override {
    if (!game_) {
      Record("DrawSpitDigit");
      return;
    }
    const std::string digit = std::to_string(game_->SpitCountdown);
    Record("DrawSpitDigit(" + digit + ")");
    Toggle("SPIT_" + digit);
  }

  void DrawPausedPicture() override {
    Record("DrawPausedPicture");
    if (game_) Toggle("PAUSED");
  }

  void RedrawTable() override {
    Record("RedrawTable");
    if (!game_) return;
    overlays.clear();
    for (int p = 0; p < 2; ++p) readyMarker[p] = game_->WantsSpit[p];
    for (int j = 0; j < 2; ++j)
      cursorShownAt[j] = CursorVisible(j) ? Place(game_->CursorPile[j]) : -1;
  }

  void SetTimerEnabled(GameTimer timer, bool enabled) override {
    timers[static_cast<int>(timer)] = enabled;
    Record(std::string("Timer(") + TimerName(timer) + (enabled ? ",on)" : ",off)"));
  }

  void SetCustomPointer(bool custom) override {
    customPointer = custom;
    Record(custom ? "CustomPointer(on)" : "CustomPointer(off)");
  }

  void SetGameMenuItemsEnabled(bool enabled) override {
    gameMenuItemsEnabled = enabled;
    Record(enabled ? "GameMenuItems(on)" : "GameMenuItems(off)");
  }

  void SetPauseCaption(bool paused) override {
    pauseCaptionUnpause = paused;
    Record(paused ? "PauseCaption(Un&pause)" : "PauseCaption(&Pause)");
  }

  MessageAnswer ShowMessage(const Message& message) override {
    messages.push_back(message);
    Record("Message(" + message.text + "|" + message.title + "|" + IconName(message.icon) + "|" +
           ButtonsName(message.buttons) + ")");
    if (onMessage) onMessage(message);
    if (answers.empty()) return MessageAnswer::Ok;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  void AddHallOfFameEntry(int speed, int rounds) override {
    hallOfFame.emplace_back(speed, rounds);
    Record("HallOfFame(" + std::to_string(speed) + "," + std::to_string(rounds) + ")");
  }

  void MoveRefused(const RefusedMove& move) override { refusals.push_back(move); }

  void ComputerSpeedChanged() override {
    Record("ComputerSpeed(" + (game_ ? std::to_string(game_->settings.ComputerSpeed) : "?") + ")");
  }

 private:
  void Record(std::string line) {
    calls.push_back(std::move(line));
    if (onCall) onCall(calls.back());
  }

  void Toggle(const std::string& picture) {
    if (!overlays.erase(picture)) overlays.insert(picture);
  }

  // The view draws a cursor only while play is on and the game is not paused.
  bool CursorVisible(int j) const {
    return game_->PlayEnabled() && !game_->Paused() && game_->CursorPile[j] != -1;
  }

  // Where a pile's top card shows: an empty face-up row pile shows as its
  // face-down pile.
  int Place(int pile) const {
    if (pile >= 0 && PileFaceUp(pile) && game_->PileCount(pile) == 0) return pile - 1;
    return pile;
  }

  const Game* game_ = nullptr;
};

}  // namespace tavik::testing
