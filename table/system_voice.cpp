/*
 * Speaks texts through Qt's speech engine and calls Finished() when one has ended or failed.
 * OpenSystemVoice first checks that an engine is installed, then builds the voice and hands it
 * over only if it is not in the error state.
 */
#include "table/system_voice.h"

#include <QTextToSpeech>

namespace tavik {
namespace {

class SystemVoice final : public SpeechVoice {
 public:
  SystemVoice() {
    QObject::connect(&speech_, &QTextToSpeech::stateChanged, &speech_,
                     [this](QTextToSpeech::State state) { StateChanged(state); });
  }

  bool Ready() const { return speech_.state() != QTextToSpeech::Error; }
  QString Problem() const { return speech_.errorString(); }

  void Say(const std::string& text) override {
    // Cleared before say(), so a Ready that comes from stopping the previous text does not count
    // as the end of this one.
    started_ = false;
    speech_.say(QString::fromStdString(text));
  }

 private:
  // A text cut off by the next one ends too; only the end of a text that
  // began after the last Say counts.
  void StateChanged(QTextToSpeech::State state) {
    if (state == QTextToSpeech::Speaking) {
      started_ = true;
    } else if (state == QTextToSpeech::Error || (state == QTextToSpeech::Ready && started_)) {
      // Cleared before Finished(), since a Say made from there could set it again before
      // Finished() returns.
      started_ = false;
      Finished();
    }
  }

  QTextToSpeech speech_;
  bool started_ = false;
};

}  // namespace

QString SpeechEngineMissing() {
  if (!QTextToSpeech::availableEngines().isEmpty()) return {};
  return QStringLiteral(
      "No speech engine is installed: on Debian, install qt6-speech-speechd-plugin and "
      "speech-dispatcher");
}

std::unique_ptr<SpeechVoice> OpenSystemVoice(QString& problem) {
  problem = SpeechEngineMissing();
  if (!problem.isEmpty()) return nullptr;
  auto voice = std::make_unique<SystemVoice>();
  if (voice->Ready()) return voice;
  problem = QStringLiteral("The speech engine does not answer: ") + voice->Problem();
  return nullptr;
}

}  // namespace tavik
