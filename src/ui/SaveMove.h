#pragma once
// The settings dialog's save export and import on the desktop: one file in the data folder
// ("quillon.save"). Export writes it at once. Import checks the file and, when it is sound,
// asks the launcher to close the game, put the file in place of the store and start again
// (the running managers were built from the old values and would write some of them back).
#include <string>

namespace Quillon {

// The launcher's part of an import: set by the settings, read by the window loop.
struct RestartRequest {
    bool requested = false;
    std::string importFile; // a save to put in place of the store before starting again
};

namespace SaveMove {

inline constexpr const char* kFileName = "quillon.save";

// Whether this device keeps saves in files a player can move (a desktop does).
bool Available();
// The save file's path in this run's data folder.
std::string FilePath();

struct Outcome {
    bool ok = false;
    std::string message; // one line on what was done or why nothing was
};
Outcome Export();
// Checks the file; when sound, files the restart request (nothing is changed before it).
Outcome RequestImport();
// The restart request of this run, or nullptr.
RestartRequest* PendingRestart();

} // namespace SaveMove
} // namespace Quillon
