#include "telling/speak_game.h"

#include <QAction>

#include "telling/system_voice.h"
#include "telling/table_narration.h"

namespace tavik {
namespace {

void Grey(QAction& item, const QString& reason) {
  item.setEnabled(reason.isEmpty());
  item.setToolTip(reason);
}

}  // namespace

void OfferSpeakGame(QAction& item) { Grey(item, SpeechEngineMissing()); }

void ApplySpeakGame(bool on, TableNarration& narration, QAction& item,
                    const std::function<void(const QString&)>& tell) {
  item.setChecked(on);
  if (on == narration.Speaking()) return;
  if (!on) {
    narration.SetSpeaker(nullptr);
    return;
  }
  QString problem;
  std::unique_ptr<SpeechVoice> voice = OpenSystemVoice(problem, tell);
  Grey(item, problem);
  if (voice) narration.SetSpeaker(std::make_unique<Speaker>(std::move(voice)));
}

}  // namespace tavik
