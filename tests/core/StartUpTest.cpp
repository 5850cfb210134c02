// The start-up sequence: the tutorial rule that wipes an unfinished game, the hub filled in
// order, and a world that starts twice without harm.
#include "TempDir.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/GameDataManager.h"
#include "platform/engine/Log.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/store/SaveFile.h"
#include "platform/store/SqliteSettingsStore.h"
#include "platform/tween/TweenCapacity.h"
#include "progression/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace Quillon;

namespace {

// Builds a world over the fixture tables and the given store and runs its start-up before
// returning it. The caller has to hold the result for as long as it uses GameEntry, because the
// hub is empty once the world is gone. A test that keeps its own pointer to the store can fill it
// beforehand and look into it afterwards.
std::unique_ptr<GameWorld> StartWorld(std::shared_ptr<Platform::ISettingsStore> store) {
    WorldOptions options;
    options.paths.contentDir = std::string(QUILLON_FIXTURES_DIR) + "/data";
    options.store = std::move(store);
    auto world = std::make_unique<GameWorld>(std::move(options));
    world->Start();
    return world;
}

// The flag GuideID新手引导 is never set here, so everything goes, settings such as Language and
// Vibrate as well as building levels, and the wallet is back at its starting 2500.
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
    // Read through the data layer too, which shows that the kept level is also the one the game
    // works with.
    EXPECT_EQ(GameEntry::Data()->GetBuildingData(BuildingID::前厅)->Level(), 3);
}

// The flag is judged by the value it holds and not by its stored type: the text 1 and the float
// 1.0 both count as a finished tutorial.
TEST(StartUpTest, AFlagStoredAsATextOrAFloatThatHoldsOneKeepsTheProgress) {
    for (const Platform::SettingValue& flag :
         {Platform::SettingValue(std::string("1")), Platform::SettingValue(1.0f)}) {
        auto store = std::make_shared<Platform::MemorySettingsStore>();
        // The index is the position of the type in the SettingValue variant, and 2 is the text. If
        // the order of the alternatives changes, this test has to follow, or std::get throws.
        if (flag.index() == 2)
            store->SetString("GuideID新手引导", std::get<std::string>(flag));
        else
            store->SetFloat("GuideID新手引导", std::get<float>(flag));
        store->SetInt("BuildingLv前厅", 3);
        auto world = StartWorld(store);
        EXPECT_EQ(store->GetInt("BuildingLv前厅"), 3) << Platform::Describe(flag);
    }
}

// Whatever makes the flag unreadable (absent, a text, a value of another build), the wiped
// store is copied beside its file first, and the log says why.
TEST(StartUpTest, AWipeKeepsACopyOfTheStoreAndSaysWhy) {
    Testing::TempDir dir;
    const std::string path = dir.File(Platform::SqliteSettingsStore::kFileName);
    int wipes = 0;
    // The empty entry means that no flag is stored at all, yes is a text without a number, and 0
    // is a number that does not say finished. All three must lead to a wipe.
    for (const char* flag : {"", "yes", "0"}) {
        Platform::LogCapture log;
        // Every round opens the same file. The store and world of the round before are destroyed
        // by then, and as their progress was wiped it is seeded again below.
        auto store = std::make_shared<Platform::SqliteSettingsStore>(path);
        if (*flag) store->SetString("GuideID新手引导", flag);
        store->SetInt("BuildingLv前厅", 3);
        store->SetInt("Studied前厅收益增加", 1);
        auto world = StartWorld(store);
        ++wipes;
        EXPECT_FALSE(store->HasKey("BuildingLv前厅")) << flag;
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "GuideID新手引导")) << flag;
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "a copy is kept at")) << flag;
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().find(".wiped-") != std::string::npos)
                copies.push_back(entry.path().string());
        ASSERT_FALSE(copies.empty()) << flag;
        // A directory listing has no promised order, so sorting by name makes the choice of the
        // last copy a definite one.
        std::sort(copies.begin(), copies.end());
        std::string error;
        const auto kept = Platform::SaveFile::Read(copies.back(), error);
        ASSERT_TRUE(kept) << error;
        // Two progress rows were seeded, and in some rounds a flag row as well, so this asks for a
        // minimum and not for an exact number.
        EXPECT_GE(kept->rows.size(), 2u) << "the copy holds the progress";
        // The copies must add up to 1, 2 and 3 over the rounds, which fails if a later wipe
        // overwrites an earlier copy.
        EXPECT_EQ(copies.size(), static_cast<size_t>(wipes)) << "each wipe keeps its own copy";
    }
}

// The first three getters must give the very object that Instance gives, so that code using either
// way shares one state. The others are only checked for being filled.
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
    // Stops the test here if the service is absent, since the next lines read through the pointer.
    ASSERT_NE(capacity, nullptr);
    EXPECT_EQ(capacity->tweeners, 350);
    EXPECT_EQ(capacity->sequences, 50);
    world->Start(); // a second start does nothing
    EXPECT_TRUE(world->entry()->started());
}

// The hub is reached through static calls, so state could leak from one world into the next. The 9
// set in the first world must not show in the second, which has a store of its own.
TEST(StartUpTest, TwoWorldsInARowShareNothing) {
    auto first = StartWorld(std::make_shared<Platform::MemorySettingsStore>());
    GameEntry::Data()->SetMoney(9);
    // Destroys the first world before the second is built, so that the empty hub between them can
    // be seen.
    first.reset();
    EXPECT_EQ(GameEntry::Data(), nullptr) << "no world, no hub";
    auto second = StartWorld(std::make_shared<Platform::MemorySettingsStore>());
    EXPECT_EQ(GameEntry::Data()->Money(), 2500.0);
}

} // namespace
