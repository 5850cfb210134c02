// The start-up sequence: the tutorial rule that wipes an unfinished game, the hub filled in
// order, and a world that starts twice without harm.
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/GameDataManager.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/tween/TweenCapacity.h"
#include "progression/GameManager.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {

std::unique_ptr<GameWorld> StartWorld(std::shared_ptr<Platform::ISettingsStore> store) {
    WorldOptions options;
    options.paths.contentDir = std::string(QUILLON_FIXTURES_DIR) + "/data";
    options.store = std::move(store);
    auto world = std::make_unique<GameWorld>(std::move(options));
    world->Start();
    return world;
}

TEST(StartUpTest, AStoreWithoutTheTutorialFlagIsWipedWhole) {
    auto store = std::make_shared<Platform::MemorySettingsStore>();
    store->SetInt("BuildingLv前厅", 3);
    store->SetString("Language", "\"English\"");
    store->SetInt("Vibrate", 0);
    auto world = StartWorld(store);
    EXPECT_FALSE(store->HasKey("BuildingLv前厅"));
    EXPECT_FALSE(store->HasKey("Language"));
    EXPECT_FALSE(store->HasKey("Vibrate"));
    EXPECT_EQ(GameEntry::Data()->Money(), 2500.0);
}

TEST(StartUpTest, AFinishedTutorialKeepsTheProgress) {
    auto store = std::make_shared<Platform::MemorySettingsStore>();
    store->SetInt("GuideID新手引导", 1);
    store->SetInt("BuildingLv前厅", 3);
    auto world = StartWorld(store);
    EXPECT_EQ(store->GetInt("BuildingLv前厅"), 3);
    EXPECT_EQ(GameEntry::Data()->GetBuildingData(BuildingID::前厅)->Level(), 3);
}

TEST(StartUpTest, TheHubIsFilledAndTheWorldIsSetUp) {
    auto world = StartWorld(std::make_shared<Platform::MemorySettingsStore>());
    EXPECT_EQ(GameEntry::Util(), Util::Instance());
    EXPECT_EQ(GameEntry::Event(), EventManager::Instance());
    EXPECT_EQ(GameEntry::GameData(), GameDataManager::Instance());
    EXPECT_NE(GameEntry::Config(), nullptr);
    EXPECT_NE(GameEntry::Localization(), nullptr);
    EXPECT_NE(GameEntry::UI(), nullptr);
    EXPECT_NE(GameEntry::Pool(), nullptr);
    EXPECT_NE(GameEntry::Audio(), nullptr);
    EXPECT_FALSE(GameEntry::Data()->GetAllBuildingData().empty());
    EXPECT_EQ(GameEntry::GM()->EventLength, 27);
    EXPECT_EQ(world->game().targetFrameRate, 60);
    const auto* capacity = world->game().FindService<Platform::TweenCapacity>();
    ASSERT_NE(capacity, nullptr);
    EXPECT_EQ(capacity->tweeners, 350);
    EXPECT_EQ(capacity->sequences, 50);
    world->Start(); // a second start does nothing
    EXPECT_TRUE(world->entry()->started());
}

TEST(StartUpTest, TwoWorldsInARowShareNothing) {
    auto first = StartWorld(std::make_shared<Platform::MemorySettingsStore>());
    GameEntry::Data()->SetMoney(9);
    first.reset();
    EXPECT_EQ(GameEntry::Data(), nullptr) << "no world, no hub";
    auto second = StartWorld(std::make_shared<Platform::MemorySettingsStore>());
    EXPECT_EQ(GameEntry::Data()->Money(), 2500.0);
}

} // namespace
