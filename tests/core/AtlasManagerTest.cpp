// The atlas manager: sprite lookups by atlas and name over the generated sprite indexes, the
// error for an atlas that is not loaded, and silence for a sprite a loaded atlas lacks.
#include "core/AtlasManager.h"
#include "core/AppPaths.h"
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Quillon;
using Platform::LogCapture;
using Platform::LogLevel;

namespace {

const std::string kFixtureAssets = std::string(QUILLON_FIXTURES_DIR) + "/atlas";

TEST(AtlasManager, AskingBeforeInitLogsTheErrorAndGivesNothing) {
    Platform::Game game;
    LogCapture log;
    EXPECT_FALSE(GameEntry::Atlas()->LoadSprite(AtlasType::IconAtlas, "Icon_前厅"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "找不到图集:IconAtlas或者名为:Icon_前厅的图片"));
}

TEST(AtlasManager, InitReadsTheAtlasesOfTheWorldsAssetsFolder) {
    Platform::Game game;
    game.SetService<AppPaths>(std::make_shared<AppPaths>(AppPaths{"", kFixtureAssets, ""}));
    LogCapture log;
    AtlasManager* atlas = AtlasManager::Instance();
    atlas->Init();

    // The broken BIconAtlas index is left out with an error; the other two load in order.
    ASSERT_EQ(atlas->AtlasDatas.size(), 2u);
    EXPECT_EQ(atlas->AtlasDatas[0].Type, AtlasType::UIAtlas);
    EXPECT_EQ(atlas->AtlasDatas[1].Type, AtlasType::IconAtlas);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "图集BIconAtlas加载失败"));
    // An entry without a full rectangle is skipped and named.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Broken"));
    EXPECT_EQ(atlas->AtlasDatas[1].Atlas.sprites.size(), 2u);

    atlas->Init(); // a second run reloads instead of appending
    EXPECT_EQ(atlas->AtlasDatas.size(), 2u);
}

TEST(AtlasManager, LookupsAnswerByAtlasAndName) {
    Platform::Game game;
    AtlasManager* atlas = AtlasManager::Instance();
    atlas->InitFrom(kFixtureAssets + "/atlases");
    LogCapture log;

    EXPECT_EQ(atlas->LoadSprite(AtlasType::IconAtlas, "Icon_前厅"), (SpriteRef{"IconAtlas", "Icon_前厅"}));
    EXPECT_EQ(atlas->LoadSprite(AtlasType::UIAtlas, "Bt_jz_green"), (SpriteRef{"UIAtlas", "Bt_jz_green"}));
    const SpriteRect* rect = atlas->FindRect(AtlasType::IconAtlas, "Icon_休息处");
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->x, 128);
    EXPECT_EQ(rect->w, 128);

    // A sprite the loaded atlas lacks: nothing, and nothing logged.
    EXPECT_FALSE(atlas->LoadSprite(AtlasType::IconAtlas, "Icon_Nothing"));
    // The same name in the other atlas is not found there.
    EXPECT_FALSE(atlas->LoadSprite(AtlasType::UIAtlas, "Icon_前厅"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // An atlas that did not load: the error names the type and the sprite.
    EXPECT_FALSE(atlas->LoadSprite(AtlasType::BIconAtlas, "Preview_前厅"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "找不到图集:BIconAtlas或者名为:Preview_前厅的图片"));
}

TEST(AtlasManager, AWorldWithoutAnAssetsFolderLoadsNothingAndSaysSo) {
    Platform::Game game;
    LogCapture log;
    AtlasManager::Instance()->Init();
    EXPECT_TRUE(AtlasManager::Instance()->AtlasDatas.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(AtlasManager, TheGeneratedAtlasesAllLoad) {
    std::error_code ec;
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    const std::string dir = FindAssetsDir(exe) + "/atlases";
    if (!std::filesystem::exists(dir + "/IconAtlas.json"))
        GTEST_SKIP() << "the generated atlases are not built";
    Platform::Game game;
    LogCapture log;
    AtlasManager::Instance()->InitFrom(dir);
    EXPECT_EQ(AtlasManager::Instance()->AtlasDatas.size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(AtlasManager::Instance()->LoadSprite(AtlasType::BIconAtlas, "Preview_前厅"));
}

TEST(SpriteAtlasIndex, RefusesTextThatIsNotAnIndex) {
    std::string error;
    EXPECT_FALSE(SpriteAtlasIndex::Parse("UIAtlas", "[1, 2]", error));
    EXPECT_EQ(error, "no \"sprites\" table");
    error.clear();
    EXPECT_FALSE(SpriteAtlasIndex::Parse("UIAtlas", "{\"sprites\": ", error));
    EXPECT_EQ(error, "not valid JSON");
}

} // namespace
