#pragma once
// The names the save dialog offers for a game and its players: "Save Game 3"
// for a game in slot 3, "Computer" for the computer player. A saved game
// keeps them in English, so that it reads the same in every language, and
// the dialogs show them in the language the program speaks; a name the
// person typed is stored and shown as typed.

#include <QString>
#include <string>

namespace tavik {

// The names offered, as stored: for a game saved in slot 1..10, and for the
// computer player.
std::string OfferedGameName(int slot);
std::string OfferedComputerName();

// A stored name as the dialogs show it.
QString ShownSavedName(const std::string& stored);
// A shown name as it is stored: an offered name left as it was goes back to
// English.
std::string StoredSavedName(const QString& shown);

}  // namespace tavik
