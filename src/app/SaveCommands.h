#pragma once
// --export-save FILE and --import-save FILE: move the save of the data folder into or out of one
// portable file without starting the game. Close the game first: a running game keeps writing
// the values it holds.
#include <string>

namespace Quillon {

// Exit code 0 when done, 1 (with the reason printed and logged) when not.
int ExportSaveCommand(const std::string& dataDir, const std::string& file);
int ImportSaveCommand(const std::string& dataDir, const std::string& file);

} // namespace Quillon
