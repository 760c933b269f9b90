#pragma once
// The system's speech engine as a voice for Speak the Game (Qt TextToSpeech,
// on Linux through speech-dispatcher).

#include <QString>
#include <memory>

#include "table/speaker.h"

namespace tavik {

// Why nothing can speak here, or an empty text when an engine is installed.
QString SpeechEngineMissing();
// The system's voice, ready to speak; nullptr, with the reason in
// `problem`, when there is none or it does not answer.
std::unique_ptr<SpeechVoice> OpenSystemVoice(QString& problem);

}  // namespace tavik
