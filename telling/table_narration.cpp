#include "telling/table_narration.h"

#include <QCoreApplication>
#include <QEvent>

#include "board/table_widget.h"
#include "session/game_session.h"
#include "telling/table_accessible.h"
#include "telling/table_words.h"

namespace tavik {
namespace {

// Asks the narration to announce the burst that is over; see Changed.
const QEvent::Type kNarrationFlush = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

TableNarration::TableNarration(GameSession& session, TableWidget& table, QObject* parent)
    : QObject(parent),
      session_(session),
      table_(table),
      announcer_(session.GameState()),
      focus_(session.GameState()) {
  // Before anyone asks the table for its accessible object.
  InstallTableAccessibility();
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

// At low priority, like a repaint: the table reaches the screen first, and
// the focus and a burst of changes are told right after it, once.
void TableNarration::Changed() {
  if (flushPosted_) return;
  flushPosted_ = true;
  QCoreApplication::postEvent(this, new QEvent(kNarrationFlush), Qt::LowEventPriority);
}

bool TableNarration::event(QEvent* event) {
  if (event->type() != kNarrationFlush) return QObject::event(event);
  flushPosted_ = false;
  // The cards still going out are announced with the rest of the deal: the
  // next card's drawing asks again.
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
  Changed();
}

void TableNarration::EraseTopCard(int pile) {
  if (!Listening()) return;
  announcer_.EraseTopCard(pile);
  Changed();
}

void TableNarration::ToggleReadyMarker(int pile) {
  if (!Listening()) return;
  announcer_.ToggleReadyMarker(pile);
  Changed();
}

void TableNarration::DrawSpitDigit() {
  if (!Listening()) return;
  announcer_.DrawSpitDigit();
  Changed();
}

void TableNarration::DrawPausedPicture() {
  if (!Listening()) return;
  announcer_.DrawPausedPicture();
  Changed();
}

void TableNarration::PaintTable() {
  if (Listening()) Changed();
}

// Play switched on or off: the end of a deal may come with nothing else drawn.
void TableNarration::ShowPlayerPointer(bool) {
  if (Listening()) Changed();
}

void TableNarration::MoveRefused(const RefusedMove& move) {
  if (!Listening()) return;
  announcer_.MoveRefused(move);
  Changed();
}

// Said before the message box, which holds the window until it is answered.
void TableNarration::MessageShown(const Message&) {
  if (!Listening()) return;
  announcer_.MessageShown();
  Flush();
}

}  // namespace tavik
