#include "telling/system_voice.h"

#include <QCoreApplication>
#include <QTextToSpeech>

#include "telling/voice_thread.h"

namespace tavik {
namespace {

// Made on the voice's thread: speech-dispatcher's client answers nothing
// until its server does, from the first connection on.
class SystemEngine final : public VoiceEngine {
 public:
  QString Open() override {
    speech_ = std::make_unique<QTextToSpeech>();
    QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, speech_.get(),
                     [this](QTextToSpeech::State state) { StateChanged(state); });
    if (speech_->state() != QTextToSpeech::Error) return {};
    //: Why Speak the Game stopped: %1 the speech engine's own words for the problem.
    return QCoreApplication::translate("SystemVoice", "The speech engine does not answer: %1")
        .arg(speech_->errorString());
  }

  void Say(const QString& text) override {
    started_ = false;
    speech_->say(text);
  }

 private:
  // A text cut off by the next one ends too; only the end of a text that
  // began after the last Say counts.
  void StateChanged(QTextToSpeech::State state) {
    if (state == QTextToSpeech::Speaking) {
      started_ = true;
    } else if (state == QTextToSpeech::Error || (state == QTextToSpeech::Ready && started_)) {
      started_ = false;
      if (finished) finished();
    }
  }

  std::unique_ptr<QTextToSpeech> speech_;
  bool started_ = false;
};

}  // namespace

QString SpeechEngineMissing() {
  if (!QTextToSpeech::availableEngines().isEmpty()) return {};
  //: The tooltip of View > Speak the Game while it cannot speak; the package names stay as they
  //: are.
  return QCoreApplication::translate(
      "SystemVoice",
      "No speech engine is installed: on Debian, install qt6-speech-speechd-plugin and "
      "speech-dispatcher");
}

std::unique_ptr<SpeechVoice> OpenSystemVoice(QString& problem,
                                             std::function<void(const QString&)> tell) {
  problem = SpeechEngineMissing();
  if (!problem.isEmpty()) return nullptr;
  return std::make_unique<VoiceThread>([] { return std::make_unique<SystemEngine>(); },
                                       std::move(tell));
}

}  // namespace tavik
