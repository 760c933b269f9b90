#pragma once
// The system's speech engine as a voice for Speak the Game (Qt TextToSpeech,
// on Linux through speech-dispatcher), on a thread of its own.

#include <QString>
#include <functional>
#include <memory>

#include "telling/speaker.h"

namespace tavik {

// Why nothing can speak here, or an empty text when an engine is installed.
QString SpeechEngineMissing();
// The system's voice; nullptr, with the reason in `problem`, when no engine
// is installed. `tell` hears why it stops speaking later: an engine that
// cannot open or that stops answering.
std::unique_ptr<SpeechVoice> OpenSystemVoice(QString& problem,
                                             std::function<void(const QString&)> tell);

}  // namespace tavik
