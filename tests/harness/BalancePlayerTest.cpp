// The balance run's greedy player in a running game: it opens the next building, researches,
// claims and keeps a log of what it saw; and the week of sessions it plays.
#include "harness/BalancePlayer.h"
#include "TestGame.h"
#include "harness/BalanceRun.h"
#include "platform/engine/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

TEST(BalancePlayer, OpensBuildingsResearchesAndLogsWhatItSaw) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.store().SetInt("BuildingLv喂食区", 1);
    game.OpenAndPlay();
    BalanceLog log;
    auto* player = game.game().scene().CreateGameObject("Player")->AddComponent<BalancePlayer>();
    player->log = &log;
    game.RunCoarse(4 * 60.0); // short: this suite also runs under the sanitizers

    const auto has = [&log](const std::string& kind, const std::string& id) {
        return std::any_of(log.events.begin(), log.events.end(),
                           [&](const BalanceLog::Event& e) { return e.kind == kind && e.id == id; });
    };
    EXPECT_TRUE(has("unlock", "体检处")) << "the next building opens within minutes";
    EXPECT_TRUE(std::any_of(log.events.begin(), log.events.end(), [](const BalanceLog::Event& e) {
        return e.kind == "research";
    })) << "a researcher is never left free";
    EXPECT_GT(log.actions, 5);
    EXPECT_GE(log.samples.size(), 7u) << "a sample every 30 s of play";
    EXPECT_TRUE(log.deadEnds.empty());
    EXPECT_LT(player->LongestIdle(), 4 * 60.0);
}

TEST(BalanceRun, AWeekIsALongFirstSessionThenFiveShortOnesADay) {
    const auto sessions = BalanceSessions(7);
    ASSERT_EQ(sessions.size(), 35u);
    EXPECT_EQ(sessions[0], std::make_pair(0.0, 1800.0));
    EXPECT_EQ(sessions[1], std::make_pair(4.5 * 3600, 720.0));
    EXPECT_EQ(sessions[5], std::make_pair(86400.0, 720.0)) << "day 2 begins at 08:00";
    for (size_t i = 1; i < sessions.size(); ++i)
        EXPECT_GT(sessions[i].first, sessions[i - 1].first + sessions[i - 1].second)
            << "the game is closed in between";
}

} // namespace
