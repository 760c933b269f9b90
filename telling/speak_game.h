#pragma once
// Speak the Game, a choice of the View menu: while it is on, the narration
// speaks with the system's voice. Where nothing can speak, its menu item is
// greyed, with the reason as its tooltip.

#include <QString>
#include <functional>

class QAction;

namespace tavik {

class TableNarration;

// Before the menu shows: greyed while no speech engine is installed.
void OfferSpeakGame(QAction& item);
// The choice as stored: the item's check mark, and the narration speaking
// or silent. `tell` hears why the voice stopped speaking, whenever it does.
void ApplySpeakGame(bool on, TableNarration& narration, QAction& item,
                    const std::function<void(const QString&)>& tell);

}  // namespace tavik
