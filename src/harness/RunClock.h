#pragma once
// Where a run's simulated clock starts. Headless and scripted runs use a simulated wall clock
// that starts at the machine's now; a run on a store that an earlier run left at a later
// simulated time would start before that run ended, and every stored timer would go back.
namespace Quillon {

class GameWorld;

// Moves a simulated clock on to the store's last-seen time when that is later than its now.
// Call before the world starts. The real clock is left alone.
void StartClockNoEarlierThanLastSeen(GameWorld& world);

} // namespace Quillon
