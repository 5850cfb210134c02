#pragma once
// A whole world over the shipped content (tables and map), with an in-memory store that can
// outlive the world (to restart over the same progress) and a wall clock that moves only with
// frames or when told.
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "data/DataManager.h"
#include "platform/clock/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/store/MemorySettingsStore.h"
#include "world/BuildingBase.h"
#include "world/EquipmentBase.h"
#include "world/MapManager.h"
#include "world/PointManager.h"

#include <memory>
#include <string>

namespace Quillon::Testing {

inline std::string ShippedContentDir() {
    return std::string(QUILLON_SOURCE_DIR) + "/content";
}

class WorldFixture {
public:
    // `tutorialDone` keeps the store across restarts (an unfinished tutorial wipes it at start).
    explicit WorldFixture(std::shared_ptr<Platform::MemorySettingsStore> store = nullptr,
                          bool tutorialDone = true,
                          double startOle = Platform::OleDate::FromCivil({2026, 3, 5, 12, 0, 0.0}))
        : store_(store ? std::move(store) : std::make_shared<Platform::MemorySettingsStore>()) {
        if (tutorialDone) store_->SetInt("GuideID新手引导", 1);
        WorldOptions options;
        options.paths.contentDir = ShippedContentDir();
        options.store = store_;
        auto clock = std::make_unique<Platform::SimulatedClock>(startOle);
        clock_ = clock.get();
        options.clock = std::move(clock);
        world_ = std::make_unique<GameWorld>(std::move(options));
        world_->Start();
    }

    Platform::Game& game() { return world_->game(); }
    Platform::SimulatedClock& clock() { return *clock_; }
    const std::shared_ptr<Platform::MemorySettingsStore>& store() const { return store_; }
    MapManager& map() { return *GameEntry::Map(); }
    PointManager& points() { return *GameEntry::Point(); }
    DataManager& data() { return *GameEntry::Data(); }
    Platform::Input& input() { return *game().FindService<Platform::Input>(); }
    BuildingBase& Building(BuildingID id) { return *map().GetBuilding(id); }
    double Now() const { return clock_->NowOle(); }

    // Runs frames of 1/60 s for that many seconds (the wall clock moves with them).
    void Run(double seconds) { game().RunFor(seconds); }
    void Frame() { game().Frame(1.0 / 60.0); }

private:
    std::shared_ptr<Platform::MemorySettingsStore> store_;
    Platform::SimulatedClock* clock_ = nullptr;
    std::unique_ptr<GameWorld> world_;
};

} // namespace Quillon::Testing
