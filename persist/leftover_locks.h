#pragma once
// What a copy killed in the middle of a save leaves of the settings file's
// lock. QSettings guards each write with "FILE.lock", and takes over a lock
// whose owner died through a lock-removal marker, "FILE.lock.rmlock". A copy
// killed while it held that marker leaves it behind, and every later write
// then waits until the marker is half a minute old.

#include <string>

namespace tavik {

// Removes a leftover marker and a lock whose owner is gone. Call it only
// while holding the single-copy lock: then no copy of the program can be
// inside the settings file's locking, and a file with no owner named in it
// is a leftover. A lock or marker whose owner still runs is left alone.
void RemoveLeftoverLocks(const std::string& settingsFile);

// The file of the user's settings store.
std::string UserSettingsFile();

}  // namespace tavik
