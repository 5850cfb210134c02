#pragma once
// The headless loop: start-up, then a fixed number of simulated seconds in 1/60 s frames.
#include "app/AppOptions.h"
#include "core/GameWorld.h"

namespace Quillon {

WorldOptions MakeWorldOptions(const AppOptions& options);

int RunHeadless(const AppOptions& options);

class ScriptRunner;
// Adds the script runner to a started world when the options name a script; registers the
// commands every build has (report). Returns nullptr when there is no script.
ScriptRunner* AttachScript(GameWorld& world, const AppOptions& options);
// Runs frames of 1/60 s until the script ends (or `seconds` pass when there is no script).
void RunFrames(GameWorld& world, const AppOptions& options, ScriptRunner* script);

} // namespace Quillon
