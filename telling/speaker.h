#pragma once
// Speak the Game: announcements and the pile under the cursor said aloud,
// one at a time, for a player who has no screen reader running. Speech
// never holds the game up: a text waits for the one being said, unless it
// matters more, and then cuts it off; a newer pile under the cursor cuts
// off an older one, which nobody needs any more.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "telling/announcer.h"

namespace tavik {

// A voice that says one text at a time.
class SpeechVoice {
 public:
  virtual ~SpeechVoice() = default;
  // Starts saying `text`, cutting off whatever it was saying.
  virtual void Say(const std::string& text) = 0;
  // `finished` runs each time the voice has said a text to its end.
  void OnFinished(std::function<void()> finished) { finished_ = std::move(finished); }

 protected:
  void Finished() {
    if (finished_) finished_();
  }

 private:
  std::function<void()> finished_;
};

class Speaker {
 public:
  explicit Speaker(std::unique_ptr<SpeechVoice> voice);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void Say(const Announcement& announcement);
  // What is being said, and what waits for it.
  std::optional<Announcement> Speaking() const { return speaking_; }
  const std::deque<Announcement>& Waiting() const { return waiting_; }

 private:
  void Start(const Announcement& announcement);
  void Finished();

  std::unique_ptr<SpeechVoice> voice_;
  std::optional<Announcement> speaking_;
  std::deque<Announcement> waiting_;
};

}  // namespace tavik
