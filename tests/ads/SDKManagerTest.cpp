// The SDK bridge: test mode, no network, the proxies, one-time events, the guide event, and the
// desktop back ends (the ad screen's result later, analytics as JSON lines).
#include "ads/SDKManager.h"
#include "TestGame.h"
#include "ads/AdServices.h"
#include "ads/LarkSDK.h"
#include "ads/TestSDK.h"
#include "ads/services/InstantAdProvider.h"
#include "ads/services/JsonLinesAnalytics.h"
#include "ads/services/LocalAdProvider.h"
#include "ads/services/RecordingAnalytics.h"
#include "core/LocalizationManager.h"
#include "platform/engine/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

class SDKManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.SeedFinishedTutorial();
        game.Open();
        // The game is opened but not played: the services exist once it is open. The casts below
        // give null if another back end answers for the interface, and the assertions then stop
        // the test before a null pointer is used.
        ads = game.game().FindService<Platform::InstantAdProvider>();
        provider =
            dynamic_cast<Platform::InstantAdProvider*>(game.game().FindService<Platform::IAdProvider>());
        analytics =
            dynamic_cast<Platform::RecordingAnalytics*>(game.game().FindService<Platform::IAnalytics>());
        ASSERT_NE(provider, nullptr) << "headless worlds answer advertisements at once";
        ASSERT_NE(analytics, nullptr);
    }
    SDKManager& sdk() { return *GameEntry::SDK(); }
    std::vector<bool> results;
    // Each callback made here appends to the same list, so results holds the answers in the order
    // they came. It captures the fixture and must not be called after the test has ended.
    SDKResult Record() {
        return [this](bool ok) { results.push_back(ok); };
    }
    TestGame game;
    Platform::InstantAdProvider* ads = nullptr;
    Platform::InstantAdProvider* provider = nullptr;
    Platform::RecordingAnalytics* analytics = nullptr;
};

TEST_F(SDKManagerTest, StartUpInitialisesTheBridgeTwiceAndBothAnswer) {
    auto* lark = dynamic_cast<LarkSDK*>(sdk().Proxy());
    ASSERT_NE(lark, nullptr);
    // Both initialisations happen while the game opens, before this test calls Init itself. The
    // call below is a further one, and its callback has already run with true when it returns.
    EXPECT_EQ(lark->initCount(), 2);
    sdk().Init(Record());
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(SDKManagerTest, WithAdvertisementsOffEveryRewardPaysAtOnceWithoutANetworkCheck) {
    // The network is down on purpose: a reward that is still paid shows that the network check is
    // not reached in this mode.
    game.game().FindService<DeviceInfo>()->networkReachable = false;
    sdk().SetAdOpen(false);
    sdk().ShowRewardAds(AdsType::ji_income, Record());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(provider->rewardedShown.empty());
    sdk().ShowRewardAds(AdsType::ji_offline, nullptr); // an empty callback is never called
}

TEST_F(SDKManagerTest, WithoutANetworkTheRequestFailsBeforeTheProxy) {
    // Advertisements have to be on here. With them off the reward would be paid whatever the
    // network, as the test above shows.
    sdk().SetAdOpen(true);
    game.game().FindService<DeviceInfo>()->networkReachable = false;
    sdk().ShowRewardAds(AdsType::ji_income, Record());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(provider->rewardedShown.empty());
}

TEST_F(SDKManagerTest, TheProviderGetsThePlacementNameAndItsAnswer) {
    sdk().SetAdOpen(true);
    sdk().ShowRewardAds(AdsType::ji_nodiamond, Record());
    // Three requests with three outcomes: the first is watched to the end and pays, the second is
    // shown but left early, the third is refused as not ready. That makes three results but only
    // two placements shown.
    provider->watchToEnd = false;
    sdk().ShowRewardAds(AdsType::ji_offline, Record());
    provider->rewardedReady = false;
    Platform::LogCapture log;
    sdk().ShowRewardAds(AdsType::ji_nocash, Record());
    EXPECT_EQ(provider->rewardedShown, (std::vector<std::string>{"ji_nodiamond", "ji_offline"}));
    EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(log.Contains("激励广告未准备好"));
}

TEST_F(SDKManagerTest, InterstitialsAreSkippedInTestMode) {
    sdk().SetAdOpen(false);
    // A full-screen advertisement has no callback, so the provider's counter is the only sign of
    // it: it stays at 0 with advertisements off and goes to 1 once they are on.
    sdk().ShowFullAds();
    EXPECT_EQ(provider->interstitialsShown, 0);
    sdk().SetAdOpen(true);
    sdk().ShowFullAds();
    EXPECT_EQ(provider->interstitialsShown, 1);
}

TEST_F(SDKManagerTest, TheGuideEventCarriesItsIndexAsText) {
    Platform::LogCapture log;
    sdk().SendGuideEvent(12);
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "guide");
    EXPECT_EQ(analytics->events[0].properties, (Platform::AnalyticsProperties{{"id", "12"}}));
    EXPECT_TRUE(log.Contains("上报埋点:guide\nid****12"));
}

// The second call is dropped within one session, and the third after a restart, so the mark for a
// sent event has to outlive the game object.
TEST_F(SDKManagerTest, AOnceEventIsSentOnceAcrossRestarts) {
    sdk().SendOnceEvent("first_open", nullptr);
    sdk().SendOnceEvent("first_open", nullptr);
    EXPECT_EQ(analytics->events.size(), 1u);
    game.Close();
    game.Open();
    // Reopening builds new services, so the recorder is looked up again; the fixture's pointer
    // belongs to the closed game. The new one starts empty and has to stay so.
    auto* again =
        dynamic_cast<Platform::RecordingAnalytics*>(game.game().FindService<Platform::IAnalytics>());
    GameEntry::SDK()->SendOnceEvent("first_open", nullptr);
    EXPECT_TRUE(again->events.empty());
}

TEST_F(SDKManagerTest, TheTestProxyAnswersLocallyAndClearsTheStore) {
    // The bridge takes ownership of the proxy. Requests now end in TestSDK, which is why the
    // provider sees nothing although advertisements are on.
    sdk().SetProxy(std::make_unique<TestSDK>());
    sdk().SetAdOpen(true);
    sdk().ShowRewardAds(AdsType::ji_income, Record());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(provider->rewardedShown.empty());
    sdk().ClearUserData();
    EXPECT_FALSE(game.store().HasKey("GuideID新手引导"));
}

TEST(LocalAdProviderTest, TheAdScreenReportsWatchedOrClosedEarlyOnce) {
    Platform::Game game;
    Platform::LocalAdProvider provider(game);
    std::vector<Platform::LocalAdProvider::Request> shown;
    // The presenter stands in for the ad screen. It runs inside ShowRewarded and keeps a copy of
    // the request, whose id is what Finish needs later.
    provider.SetPresenter([&](const Platform::LocalAdProvider::Request& r) { shown.push_back(r); });
    std::vector<std::string> answers;
    provider.ShowRewarded(
        "ji_income", [&] { answers.push_back("watched"); }, [&] { answers.push_back("failed"); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].placement, "ji_income");
    EXPECT_FALSE(provider.IsRewardedReady()) << "one advertisement at a time";
    // A request made while another is open fails at once and never reaches the presenter. That is
    // why "busy" stands before "failed" in the answers, though it was asked second.
    provider.ShowRewarded(
        "ji_offline", [&] { answers.push_back("watched2"); }, [&] { answers.push_back("busy"); });
    provider.Finish(shown[0].id, false);
    provider.Finish(shown[0].id, true); // a finished request pays nothing more
    EXPECT_EQ(answers, (std::vector<std::string>{"busy", "failed"}));
    EXPECT_TRUE(provider.IsRewardedReady());
}

// With no presenter set there is nobody to call Finish, so the provider completes the request
// itself, and always as watched in this test: the failure callback would fail it.
TEST(LocalAdProviderTest, WithoutAnAdScreenTheRequestCompletesAfterAShortWait) {
    Platform::Game game;
    Platform::LocalAdProvider provider(game);
    int watched = 0;
    provider.ShowRewarded(
        "ji_income", [&] { ++watched; }, [] { FAIL(); });
    EXPECT_EQ(watched, 0) << "the answer comes later, not inside the request";
    game.time().timeScale = 0; // the wait runs in real time, also while the game is paused
    // The extra tenth of a second carries the run past the waiting time, so the result does not
    // hang on the exact frame in which the wait ends.
    game.RunFor(Platform::LocalAdProvider::kAutoCompleteSeconds + 0.1);
    EXPECT_EQ(watched, 1);
}

TEST(DesktopAdServicesTest, TheWindowedGameLogsAnalyticsAsJsonLinesInTheDataDirectory) {
    const auto dir = std::filesystem::temp_directory_path() / "quillon-managers-analytics";
    // The file is read back as a whole and must hold exactly two lines, so anything left by an
    // earlier run has to go first.
    std::filesystem::remove_all(dir);
    {
        WorldOptions options;
        options.paths.contentDir = QUILLON_CONTENT_DIR;
        options.paths.dataDir = dir.string();
        // A world that is not headless gets the desktop back ends: LocalAdProvider instead of the
        // instant one, and analytics written to a file. The memory store keeps the settings off
        // the disk.
        options.headless = false;
        options.store = std::make_shared<Platform::MemorySettingsStore>();
        GameWorld world(std::move(options));
        world.Start();
        EXPECT_NE(dynamic_cast<Platform::LocalAdProvider*>(world.game().FindService<Platform::IAdProvider>()),
                  nullptr);
        GameEntry::SDK()->SendGuideEvent(3);
        GameEntry::SDK()->SendEvent("opened");
    }
    // The world was destroyed at the end of the block above, so nothing is still writing when the
    // file is read.
    std::ifstream in(dir / kAnalyticsFileName);
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line))
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "guide");
    EXPECT_EQ(lines[0]["params"]["id"], "3");
    EXPECT_EQ(lines[1]["event"], "opened");
    // An event sent without parameters still carries a params entry, only an empty one, so a
    // reader need not test for it.
    EXPECT_TRUE(lines[1]["params"].empty());
    EXPECT_FALSE(lines[0]["time"].get<std::string>().empty());
    std::filesystem::remove_all(dir);
}

TEST(DesktopAdServicesTest, AnUnwritableAnalyticsFileIsReportedOnceAndIgnored) {
    Platform::SimulatedClock clock;
    Platform::JsonLinesAnalytics analytics("/proc/quillon-no-such-dir/analytics.jsonl", &clock);
    Platform::LogCapture log;
    // Both calls fail to write, yet one error is logged: the failure is remembered after the
    // first, and neither call throws.
    analytics.Track("a", {});
    analytics.Track("b", {});
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1);
}

} // namespace
