#include "telling/speaker.h"

#include <algorithm>

namespace tavik {
namespace {

bool Cuts(const Announcement& newer, const Announcement& older) {
  return newer.importance > older.importance ||
         (newer.importance == Importance::Pile && older.importance == Importance::Pile);
}

}  // namespace

Speaker::Speaker(std::unique_ptr<SpeechVoice> voice) : voice_(std::move(voice)) {
  voice_->OnFinished([this] { Finished(); });
}

// A text that cuts the one being said also drops the waiting texts it
// would cut: they are older news.
void Speaker::Say(const Announcement& announcement) {
  std::erase_if(waiting_, [&](const Announcement& w) { return Cuts(announcement, w); });
  if (!speaking_ || Cuts(announcement, *speaking_)) {
    Start(announcement);
    return;
  }
  waiting_.push_back(announcement);
}

void Speaker::Start(const Announcement& announcement) {
  speaking_ = announcement;
  voice_->Say(announcement.text);
}

void Speaker::Finished() {
  speaking_.reset();
  if (waiting_.empty()) return;
  const Announcement next = waiting_.front();
  waiting_.pop_front();
  Start(next);
}

}  // namespace tavik
