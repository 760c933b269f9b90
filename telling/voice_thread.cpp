#include "telling/voice_thread.h"

#include <QThread>
#include <mutex>

namespace tavik {
namespace {

// How long the game's thread waits, when the voice goes, for its thread to
// end: a healthy engine closes at once; a hung one is left to end by itself.
constexpr unsigned long kClosingWaitMs = 300;

}  // namespace

// The engine, on the voice's thread.
struct VoiceThread::Worker final : QObject {
  std::unique_ptr<VoiceEngine> engine;
};

// What the voice's thread reaches of the voice: the voice may go while a
// call is still on its way back, so the way back is cut under a lock.
struct VoiceThread::Link {
  std::mutex mutex;
  VoiceThread* voice;

  void Back(std::function<void(VoiceThread&)> answer) {
    const std::lock_guard lock(mutex);
    if (voice == nullptr) return;
    // Events still on their way to a voice that goes are dropped with it.
    QMetaObject::invokeMethod(
        voice, [v = voice, answer = std::move(answer)] { answer(*v); }, Qt::QueuedConnection);
  }
};

VoiceThread::VoiceThread(VoiceEngineMaker make, std::function<void(const QString&)> tell,
                         std::chrono::milliseconds deadline)
    : tell_(std::move(tell)),
      link_(std::make_shared<Link>()),
      thread_(new QThread),
      worker_(new Worker) {
  link_->voice = this;
  thread_->setObjectName(QStringLiteral("Speech"));
  worker_->moveToThread(thread_);
  // The engine is destroyed on its own thread, as it was made there.
  connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
  connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
  deadline_.setSingleShot(true);
  deadline_.setInterval(deadline);
  connect(&deadline_, &QTimer::timeout, this, &VoiceThread::Overdue);
  thread_->start();

  Post([make = std::move(make), link = link_](Worker& worker) {
    worker.engine = make();
    worker.engine->finished = [link] { link->Back([](VoiceThread& v) { v.Finished(); }); };
    return worker.engine->Open();
  });
}

VoiceThread::~VoiceThread() {
  {
    const std::lock_guard lock(link_->mutex);
    link_->voice = nullptr;
  }
  thread_->quit();
  // A thread still inside a hung call ends once the call returns, and is
  // then deleted by its own finished signal.
  if (thread_->wait(kClosingWaitMs)) delete thread_;
}

void VoiceThread::Say(const std::string& text) {
  if (!Answering()) {
    Drop();
    return;
  }
  Post([text = QString::fromStdString(text)](Worker& worker) {
    worker.engine->Say(text);
    return QString();
  });
}

void VoiceThread::Post(std::function<QString(Worker&)> call) {
  ++pending_;
  if (!deadline_.isActive()) deadline_.start();
  QMetaObject::invokeMethod(
      worker_,
      [worker = worker_, call = std::move(call), link = link_] {
        const QString problem = call(*worker);
        link->Back([problem](VoiceThread& v) { v.Returned(problem); });
      },
      Qt::QueuedConnection);
}

void VoiceThread::Returned(const QString& problem) {
  --pending_;
  // The next call waiting has its own deadline from now.
  if (pending_ == 0)
    deadline_.stop();
  else
    deadline_.start();
  overdue_ = false;
  if (problem.isEmpty() || !problem_.isEmpty()) return;
  problem_ = problem;
  tell_(problem_);
}

void VoiceThread::Overdue() {
  if (overdue_) return;
  overdue_ = true;
  tell_(tr("The speech engine does not answer: the game is not spoken until it answers again"));
  Finished();
}

void VoiceThread::Drop() {
  QTimer::singleShot(0, this, [this] { Finished(); });
}

}  // namespace tavik
