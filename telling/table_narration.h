#pragma once
// The table told in words: a screen of the game session that keeps the
// table's accessible objects in step with the game (the focus on the
// keyboard cursor, the piles' names) and announces what happens away from
// the cursor through the table's live text and, with Speak the Game on,
// aloud. While no assistive technology listens and nobody wants speech it
// does nothing at all.

#include <QObject>
#include <QString>
#include <memory>
#include <string>

#include "session/game_screen.h"
#include "telling/announcer.h"
#include "telling/keyboard_focus.h"
#include "telling/speaker.h"

namespace tavik {

class GameSession;
class TableWidget;

class TableNarration final : public QObject, public GameScreen {
  Q_OBJECT
 public:
  // Shows `session` in words from now on, next to `table`; leaves it when it goes.
  TableNarration(GameSession& session, TableWidget& table, QObject* parent = nullptr);
  ~TableNarration() override;
  TableNarration(const TableNarration&) = delete;
  TableNarration& operator=(const TableNarration&) = delete;

  // Speaks the announcements and the pile under the cursor; nullptr: silent.
  void SetSpeaker(std::unique_ptr<Speaker> speaker);
  bool Speaking() const { return speaker_ != nullptr; }

  // The keys for what sight gives at a glance.
  void RepeatLast();
  void SayTable();
  void SayCardsLeft();
  QString LastAnnouncement() const { return last_; }

  // Announces what changed so far; the session asks for it through
  // ChangeOver once each change is over.
  void Flush();

  // GameScreen.
  void DrawPileCard(int pile, int n) override;
  void EraseTopCard(int pile) override;
  void ToggleReadyMarker(int pile) override;
  void DrawSpitDigit() override;
  void DrawPausedPicture() override;
  void RedrawTable() override;
  void AnimateTick() override {}
  void SetCustomPointer(bool custom) override;
  void MoveRefused(const RefusedMove& move) override;
  void MessageShown(const Message& message) override;
  // The focus follows the cursor and what changed is announced; in the
  // middle of a deal the cards still going out wait for the rest of it.
  void ChangeOver() override;

 protected:
  bool event(QEvent* event) override;
  // The table's keyboard focus coming back.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when someone listens; a listener who just came finds the
  // announcer starting from the game as it is.
  bool Listening();
  // A keyboard cursor that moved takes the focus, and speech, with it.
  void FollowCursor();
  void Say(const Announcement& announcement);
  void SayAsked(const std::string& text);
  // Speech says the pile the cursor reached, or the new words of the pile
  // under it.
  void SpeakFocusedPile();

  GameSession& session_;
  TableWidget& table_;
  Announcer announcer_;
  std::unique_ptr<Speaker> speaker_;
  KeyboardFocus focus_;
  std::string spokenPile_;
  bool listened_ = false;
  bool changed_ = false;  // since the last telling
  bool tellPosted_ = false;
  QString last_;
};

}  // namespace tavik
