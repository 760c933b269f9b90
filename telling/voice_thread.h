#pragma once
// A voice whose engine runs on a thread of its own. A speech server that
// hangs blocks whoever calls it, and the game's thread must never wait on
// it: every call into the engine is posted to the voice's thread, and a
// call that has not come back by its deadline makes the voice silent, told
// once, until that call returns. What is said meanwhile is dropped: it is
// old news by then.

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "telling/speaker.h"

class QThread;

namespace tavik {

// A speech engine, made, called and destroyed on the voice's thread only;
// any of its calls may block.
class VoiceEngine {
 public:
  virtual ~VoiceEngine() = default;
  // Empty when it can speak; otherwise why it cannot.
  virtual QString Open() = 0;
  // Starts saying `text`, cutting off whatever it was saying.
  virtual void Say(const QString& text) = 0;
  // Runs, on the voice's thread, each time a text was said to its end.
  std::function<void()> finished;
};

using VoiceEngineMaker = std::function<std::unique_ptr<VoiceEngine>()>;

// How long a call into the engine may take before the voice counts it as
// not answering: far longer than a healthy server takes to accept a text.
inline constexpr std::chrono::milliseconds kVoiceDeadline{1500};

class VoiceThread final : public QObject, public SpeechVoice {
  Q_OBJECT
 public:
  // `tell` hears, on the game's thread, why the voice stopped speaking:
  // once when the engine cannot open, once each time it stops answering.
  VoiceThread(VoiceEngineMaker make, std::function<void(const QString&)> tell,
              std::chrono::milliseconds deadline = kVoiceDeadline);
  ~VoiceThread() override;

  void Say(const std::string& text) override;
  // False while a call is overdue or once the engine could not open.
  bool Answering() const { return !overdue_ && problem_.isEmpty(); }

 private:
  struct Link;
  struct Worker;
  // Runs `call` on the voice's thread, with the deadline for its return;
  // what it returns is a reason the engine cannot speak, or empty.
  void Post(std::function<QString(Worker&)> call);
  void Returned(const QString& problem);
  // Also ends the text being said, so that what comes next is not held
  // behind it.
  void Overdue();
  // A text the voice does not say still ends, so the speaker goes on.
  void Drop();

  std::function<void(const QString&)> tell_;
  std::shared_ptr<Link> link_;
  QThread* thread_;
  Worker* worker_;  // lives on thread_
  QTimer deadline_;
  int pending_ = 0;  // calls posted that have not returned
  bool overdue_ = false;
  QString problem_;
};

}  // namespace tavik
