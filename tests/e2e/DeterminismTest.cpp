// Two runs of the game with the same seed, start date and script end in the same world: the run
// report, checksum included, is the same byte for byte; and the checksum moves with the state.
#include "TestGame.h"
#include "harness/ScriptRunner.h"
#include "harness/WorldReport.h"
#include "visitors/AIComponent.h"
#include "visitors/DoggyManager.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// Play: dogs arrive, the wallet fills, the player unlocks the feeding area and starts research.
constexpr const char* kScript = "wait 3\n"
                                "add-money 50000\n"
                                "add-diamonds 20\n"
                                "open-panel 喂食区\n"
                                "wait 2\n"
                                "press UIRoot/Level_2/Page_UnLockBuilding/Main/Unlock/Button_BuildingUnLock\n"
                                "wait 2\n"
                                "study 前厅收益增加\n"
                                "wait 14\n";

void PlayScript(TestGame& game) {
    auto* script = game.game().scene().CreateGameObject("Script")->AddComponent<ScriptRunner>();
    script->LoadText(kScript);
    for (int frame = 0; frame < 60 * 60 && !script->finished(); ++frame)
        game.Run(TestGame::kCoarseStep, TestGame::kCoarseStep);
    ASSERT_FALSE(script->failed()) << script->error();
}

std::string PlayedReport() {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    PlayScript(game);
    return BuildReport(game.world()).dump(2);
}

TEST(DeterminismTest, TheSameSeedAndScriptGiveTheSameReportByteForByte) {
    const std::string first = PlayedReport();
    const std::string second = PlayedReport();
    EXPECT_NE(first.find("\"checksum\""), std::string::npos) << first;
    EXPECT_EQ(first, second);
}

TEST(DeterminismTest, TheChecksumFollowsTheWalletTheLevelsAndTheDogs) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    game.Run(8.0, TestGame::kCoarseStep);
    const std::string start = WorldChecksum(game.world());
    EXPECT_EQ(WorldChecksum(game.world()), start) << "reading the state changes nothing";

    game.data().SetMoney(game.data().Money() + 1);
    const std::string richer = WorldChecksum(game.world());
    EXPECT_NE(richer, start) << "the wallet";

    game.store().SetInt("BuildingItemLv" + game.data().GetAllBuildingItemData().front().ID, 2);
    const std::string upgraded = WorldChecksum(game.world());
    EXPECT_NE(upgraded, richer) << "an item level";

    AIComponent* dog = nullptr;
    for (AIComponent* agent : DoggyManager::Existing()->Agents())
        if (agent) dog = agent;
    ASSERT_NE(dog, nullptr) << "dogs have arrived after 8 seconds";
    dog->transform().SetPosition(dog->transform().position() + glm::vec3(0.5f, 0.0f, 0.0f));
    EXPECT_NE(WorldChecksum(game.world()), upgraded) << "a dog that moved";
}

} // namespace
