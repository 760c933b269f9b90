#pragma once
// A screen and a window for a game session, without widgets: each records
// what reaches it as readable lines, like RecordingView's.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "session/game_screen.h"
#include "session/session_window.h"

namespace tavik::testing {

class RecordingScreen final : public GameScreen {
 public:
  std::vector<std::string> calls;
  int animateTicks = 0;
  std::function<void()> onPaint;  // runs at each RedrawTable
  int changesOver = 0;

  void DrawPileCard(int pile, int n) override {
    calls.push_back("DrawPileCard(" + std::to_string(pile) + "," + std::to_string(n) + ")");
  }
  void EraseTopCard(int pile) override {
    calls.push_back("EraseTopCard(" + std::to_string(pile) + ")");
  }
  void ToggleReadyMarker(int pile) override {
    calls.push_back("ToggleReadyMarker(" + std::to_string(pile) + ")");
  }
  void DrawSpitDigit() override { calls.push_back("DrawSpitDigit"); }
  void DrawPausedPicture() override { calls.push_back("DrawPausedPicture"); }
  void RedrawTable() override {
    calls.push_back("RedrawTable");
    if (onPaint) onPaint();
  }
  void AnimateTick() override { ++animateTicks; }
  void ChangeOver() override { ++changesOver; }
  void SetCustomPointer(bool custom) override {
    calls.push_back(custom ? "PlayerPointer(on)" : "PlayerPointer(off)");
  }
  void MoveRefused(const RefusedMove& move) override { refusals.push_back(move); }
  void MessageShown(const Message& message) override {
    messages.push_back(message.text);
    changesOverAtMessages.push_back(changesOver);
  }

  std::vector<RefusedMove> refusals;
  std::vector<std::string> messages;
  std::vector<int> changesOverAtMessages;
};

class RecordingWindow final : public SessionWindow {
 public:
  std::vector<std::string> calls;
  std::vector<RefusedMove> refusals;
  int changes = 0;                    // ChangeOver calls
  std::deque<MessageAnswer> answers;  // Ok when empty

  void ChangeOver() override { ++changes; }
  void SetGameMenuItemsEnabled(bool enabled) override {
    calls.push_back(enabled ? "GameMenuItems(on)" : "GameMenuItems(off)");
  }
  void SetPauseCaption(bool paused) override {
    calls.push_back(paused ? "PauseCaption(Un&pause)" : "PauseCaption(&Pause)");
  }
  MessageAnswer ShowMessage(const Message& message) override {
    calls.push_back("Message(" + message.text + ")");
    if (answers.empty()) return MessageAnswer::Ok;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void AddHallOfFameEntry(int speed, int rounds) override {
    calls.push_back("HallOfFame(" + std::to_string(speed) + "," + std::to_string(rounds) + ")");
  }
  void MoveRefused(const RefusedMove& move) override { refusals.push_back(move); }
};

}  // namespace tavik::testing
