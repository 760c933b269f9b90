#pragma once
// Speak the Game, a choice of the View menu: while it is on, the narration
// speaks with the system's voice. Where nothing can speak, its menu item is
// greyed, with the reason as its tooltip.

class QAction;

namespace tavik {

class TableNarration;

// Before the menu shows: greyed while no speech engine is installed.
void OfferSpeakGame(QAction& item);
// The choice as stored: the item's check mark, and the narration speaking
// or silent.
void ApplySpeakGame(bool on, TableNarration& narration, QAction& item);

}  // namespace tavik
