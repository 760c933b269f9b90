#include "telling/table_narration.h"

#include <QCoreApplication>
#include <QEvent>

#include "board/table_widget.h"
#include "session/game_session.h"
#include "telling/table_accessible.h"
#include "telling/table_words.h"

namespace tavik {
namespace {

// What changed is told; see ChangeOver.
const QEvent::Type kTell = static_cast<QEvent::Type>(QEvent::registerEventType());
// The pile under the cursor is the focus again; see eventFilter.
const QEvent::Type kFocusBack = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

TableNarration::TableNarration(GameSession& session, TableWidget& table, QObject* parent)
    : QObject(parent),
      session_(session),
      table_(table),
      announcer_(session.GameState()),
      focus_(session.GameState()) {
  // Before anyone asks the table for its accessible object.
  InstallTableAccessibility();
  table_.installEventFilter(this);
  session_.AddScreen(*this);
}

TableNarration::~TableNarration() { session_.RemoveScreen(*this); }

void TableNarration::SetSpeaker(std::unique_ptr<Speaker> speaker) {
  speaker_ = std::move(speaker);
  focus_ = KeyboardFocus(session_.GameState());
  spokenPile_.clear();
}

bool TableNarration::Listening() {
  const bool listening = speaker_ != nullptr || AssistiveTechnologyListens();
  if (listening && !listened_) announcer_.Reset();
  listened_ = listening;
  return listening;
}

// Told at low priority, like a repaint: the table reaches the screen first,
// and changes over in one go (two keys at once) are told once.
void TableNarration::ChangeOver() {
  if (!changed_ || tellPosted_ || !Listening()) return;
  tellPosted_ = true;
  QCoreApplication::postEvent(this, new QEvent(kTell), Qt::LowEventPriority);
}

// After the table's own focus event, which names the whole table: the pile
// under the cursor is what the player wants to hear.
bool TableNarration::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::FocusIn && Listening())
    QCoreApplication::postEvent(this, new QEvent(kFocusBack));
  return false;
}

bool TableNarration::event(QEvent* event) {
  if (event->type() == kFocusBack) {
    if (TableAccessible* accessible = TableAccessible::Of(table_)) accessible->FocusCursorPile();
    return true;
  }
  if (event->type() != kTell) return QObject::event(event);
  tellPosted_ = false;
  if (announcer_.MidDeal())
    FollowCursor();
  else
    Flush();
  return true;
}

void TableNarration::FollowCursor() {
  if (TableAccessible* accessible = TableAccessible::Of(table_)) accessible->FollowCursor();
  if (speaker_ != nullptr && focus_.Follow(session_.GameState())) SpeakFocusedPile();
}

void TableNarration::Flush() {
  changed_ = false;
  FollowCursor();
  if (TableAccessible* accessible = TableAccessible::Of(table_)) accessible->UpdateNames();
  if (const auto announcement = announcer_.TakeAnnouncement()) Say(*announcement);
  if (speaker_ != nullptr) SpeakFocusedPile();
}

void TableNarration::SpeakFocusedPile() {
  const std::string name = PileName(session_.GameState(), focus_.Pile(session_.GameState()));
  if (name.empty() || name == spokenPile_) return;
  spokenPile_ = name;
  speaker_->Say({name, Importance::Pile});
}

void TableNarration::Say(const Announcement& announcement) {
  last_ = QString::fromStdString(announcement.text);
  if (TableAccessible* accessible = TableAccessible::Of(table_)) accessible->Announce(last_);
  if (speaker_ != nullptr) speaker_->Say(announcement);
}

void TableNarration::SayAsked(const std::string& text) {
  if (TableAccessible* accessible = TableAccessible::Of(table_))
    accessible->Announce(QString::fromStdString(text));
  if (speaker_ != nullptr) speaker_->Say({text, Importance::Asked});
}

void TableNarration::RepeatLast() {
  if (!last_.isEmpty()) SayAsked(last_.toStdString());
}

void TableNarration::SayTable() { SayAsked(TableInWords(session_.GameState())); }

void TableNarration::SayCardsLeft() { SayAsked(CardsLeftInWords(session_.GameState())); }

void TableNarration::DrawPileCard(int pile, int n) {
  if (!Listening()) return;
  if (n < 0) announcer_.DrawPileCard(pile);
  changed_ = true;
}

void TableNarration::EraseTopCard(int pile) {
  if (!Listening()) return;
  announcer_.EraseTopCard(pile);
  changed_ = true;
}

void TableNarration::ToggleReadyMarker(int pile) {
  if (!Listening()) return;
  announcer_.ToggleReadyMarker(pile);
  changed_ = true;
}

void TableNarration::DrawSpitDigit() {
  if (!Listening()) return;
  announcer_.DrawSpitDigit();
  changed_ = true;
}

void TableNarration::DrawPausedPicture() {
  if (!Listening()) return;
  announcer_.DrawPausedPicture();
  changed_ = true;
}

void TableNarration::RedrawTable() {
  if (Listening()) changed_ = true;
}

// Play switched on or off: the end of a deal may come with nothing else drawn.
void TableNarration::SetCustomPointer(bool) {
  if (Listening()) changed_ = true;
}

void TableNarration::MoveRefused(const RefusedMove& move) {
  if (!Listening()) return;
  announcer_.MoveRefused(move);
  changed_ = true;
}

// Said before the message box, which holds the window until it is answered.
void TableNarration::MessageShown(const Message&) {
  if (!Listening()) return;
  announcer_.MessageShown();
  Flush();
}

}  // namespace tavik
