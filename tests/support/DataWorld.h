/*
 * Builds a Game on a simulated clock, gives it its paths and settings store, and then starts the
 * built-in managers. The accessors for the managers go through GameEntry's static getters, while
 * the clock and the game are reached through this object. Times are OLE dates, counted in days.
 */
#pragma once
// A small world for the data tests: the ten built-in managers over the fixture tables in
// tests/fixtures/data, an in-memory store and a wall clock that only moves when told.
#include "core/AppPaths.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "data/GameDataManager.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/store/MemorySettingsStore.h"

#include <memory>
#include <string>
#include <utility>

namespace Quillon::Testing {

inline std::string DataFixtureDir() {
    return std::string(QUILLON_FIXTURES_DIR) + "/data";
}

class DataWorld {
public:
    explicit DataWorld(std::string contentDir = DataFixtureDir(),
                       Platform::CivilTime start = {2026, 3, 5, 12, 0, 0.0}) {
        Platform::GameOptions options;
        auto clock = std::make_unique<Platform::SimulatedClock>(Platform::OleDate::FromCivil(start));
        // The plain pointer is taken before the clock moves into the options; afterwards the
        // unique_ptr here is empty.
        clock_ = clock.get();
        options.clock = std::move(clock);
        game_ = std::make_unique<Platform::Game>(std::move(options));
        game_->SetService<AppPaths>(std::make_shared<AppPaths>(AppPaths{std::move(contentDir), {}, {}}));
        game_->SetService<Platform::ISettingsStore>(std::make_shared<Platform::MemorySettingsStore>());
        // Comes last, so the managers start with the paths and the store already in place.
        GameEntry::InitBuiltinComponents();
    }

    Platform::Game& game() { return *game_; }
    Platform::SimulatedClock& clock() { return *clock_; }
    DataManager& data() { return *GameEntry::Data(); }
    GameDataManager& store() { return *GameEntry::GameData(); }
    // The lookup's result is dereferenced unchecked, so the id must be one the loaded tables
    // contain.
    BuildingData& Building(BuildingID id) { return *data().GetBuildingData(id); }
    double Now() const { return clock_->NowOle(); }
    // Counts back from the simulated now: at 12:00:00, SecondsAgo(90) is 11:58:30 of the same day.
    double SecondsAgo(double seconds) const { return Platform::OleDate::AddSeconds(Now(), -seconds); }

private:
    std::unique_ptr<Platform::Game> game_;
    Platform::SimulatedClock* clock_ = nullptr;
};

} // namespace Quillon::Testing
