#include "platform/assets/ResLoader.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

namespace Quillon::Platform {
namespace {

TEST(AssetNames, OnlyPlainNamesAreAccepted) {
    for (const char* good : {"UIAtlas", "IconAtlas", "图标", "a.b", "Page_LevelUp"})
        EXPECT_TRUE(IsPlainAssetName(good)) << good;
    for (const char* bad :
         {"", ".", "..", "../UIAtlas", "a/../b", "a/b", "/etc", "a\\b", "C:x", "a\nb", "a\tb"})
        EXPECT_FALSE(IsPlainAssetName(bad)) << bad;
}

// A name with a path in it is refused before any lookup: even a template registered under such
// a name is never built, the refusal is logged, and the loader records nothing as loaded.
TEST(ResLoader, RefusesNamesThatAreNotPlainAndSaysSo) {
    Game game;
    int built = 0;
    const TemplateFactory factory = [&built](Scene& scene, GameObject* parent) {
        ++built;
        return scene.CreateGameObject("Built", parent);
    };
    Templates::Register("Plain_Test_Template", factory);
    Templates::Register("../Sneaky_Test_Template", factory);
    auto loader = ResLoader::Allocate();

    for (const char* bad : {"../Sneaky_Test_Template", "dir/Plain_Test_Template", ""}) {
        LogCapture log;
        EXPECT_EQ(loader->LoadTemplate(bad), nullptr) << bad;
        EXPECT_EQ(loader->Instantiate(bad, game.scene()), nullptr) << bad;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not a plain name")) << bad;
    }
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(loader->Loaded().empty());

    // A plain name that names no template is an error of its own; a known one builds.
    LogCapture log;
    EXPECT_EQ(loader->Instantiate("No_Such_Test_Template", game.scene()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no template named No_Such_Test_Template"));
    ASSERT_NE(loader->Instantiate("Plain_Test_Template", game.scene()), nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(loader->Loaded(), std::vector<std::string>{"Plain_Test_Template"});
    ResLoader::Recycle(std::move(loader));
}

} // namespace
} // namespace Quillon::Platform
