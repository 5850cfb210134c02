#pragma once
// The headless loop: start-up, then a fixed number of simulated seconds in 1/60 s frames.
#include "app/AppOptions.h"
#include "core/GameWorld.h"

namespace Quillon {

WorldOptions MakeWorldOptions(const AppOptions& options);
int RunHeadless(const AppOptions& options);

} // namespace Quillon
