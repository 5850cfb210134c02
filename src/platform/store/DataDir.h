#pragma once
// Where a player's stored settings and log live on this machine.
#include <string>

namespace Quillon::Platform {

// $XDG_DATA_HOME/quillon, by default ~/.local/share/quillon (the XDG base-directory rule: a
// relative XDG_DATA_HOME is ignored). The folder is created when missing; a folder that cannot
// be created is reported in the log and opening the store there reports it again.
std::string DefaultDataDir();

// Creates `dir` and its parents when missing. False, with an error in the log, when it cannot.
bool EnsureDataDir(const std::string& dir);

} // namespace Quillon::Platform
