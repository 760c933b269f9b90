#pragma once
// OK of a dialog that sets the game's options: the options dialog, and the
// chooser of who plays, which sets some of them. Both store and apply the
// person's choices the same way.

class QDialog;

namespace tavik {

class Game;
class SettingsStore;
struct OptionChoices;
struct OptionsWindowHooks;

// Stores every choice that differs from the settings in one change of the
// store, takes the choices into the settings and the running game, closes
// `dialog` as accepted and lets play go on. When the store cannot be written
// the person is told, nothing changes and the dialog stays open: false.
bool TakeOptions(QDialog& dialog, Game& game, SettingsStore& store, const OptionChoices& choices,
                 const OptionsWindowHooks& hooks);

}  // namespace tavik
