#include "harness/RunClock.h"

#include "core/Format.h"
#include "core/GameWorld.h"
#include "data/UserData.h"
#include "platform/clock/Clock.h"

namespace Quillon {

void StartClockNoEarlierThanLastSeen(GameWorld& world) {
    Platform::Game& game = world.game();
    auto* clock = dynamic_cast<Platform::SimulatedClock*>(&game.clock());
    auto* store = game.FindService<Platform::ISettingsStore>();
    if (!clock || !store || !store->HasKey(UserData::LastTime)) return;
    // An unreadable stamp is reported where the game reads it; the clock stays at now.
    const std::optional<double> lastSeen = ParseDouble(store->GetString(UserData::LastTime));
    if (lastSeen && *lastSeen > clock->NowOle()) clock->Set(*lastSeen);
}

} // namespace Quillon
