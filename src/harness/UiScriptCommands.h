#pragma once
// The script commands that act on the UI: `press PATH` presses the UI object at PATH (names
// under "GameEntry", or a single name found among its descendants) through the real pointer
// path, so a script presses buttons exactly as a player would; `show-ad PLACEMENT` asks for a
// rewarded advertisement as the reward panels do (the desktop shows its ad screen).
namespace Quillon {

class ScriptRunner;

void RegisterUiCommands(ScriptRunner& runner);

} // namespace Quillon
