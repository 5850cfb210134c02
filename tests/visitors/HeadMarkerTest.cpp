// The dog's head marker in a running centre: one per dog, kept across pool reuse; moods pop for
// one and a half seconds of real time; timed services run the bar for their service time and
// finish when it is full; a payment credits the wallet once. Also: one spawn stream, whichever of
// the finished tutorial and the closed loading screen comes first.
#include "TestGame.h"
#include "core/EventManager.h"
#include "data/Progress.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeLibrary.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/GameManager.h"
#include "tutorial/GuideManager.h"
#include "visitors/Doggy.h"
#include "visitors/DoggyManager.h"
#include "world/BuildingBase.h"
#include "world/Equipments.h"
#include "world/MapManager.h"
#include "world/markers/HeadTips.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// A tutorial that never ends by itself: the test decides when it is done.
void HoldTutorial(TestGame& game) {
    ASSERT_TRUE(Platform::TreeLibrary::Of(game.game())
                    .Add("新手引导", R"({"name": "新手引导", "root": {"type": "Sequence", "children": [
            {"type": "CompleteGuide", "fields": {"CompleteByEvent": true}}]}})"));
}

// What the tutorial's last step does.
void FinishTutorial() {
    Progress::SetInt(GuideManager::CompleteKey(GuideID::新手引导), 1);
    GameEntry::Guide()->CompleteGuide(GuideID::新手引导);
    Progress::Send(EventID::FinishAllGuide);
}

// A centre on its first start, before the tutorial is done: the revenue loop is not running, so
// the wallet moves only when a dog pays. One dog is driven by hand.
class QuietCentre : public ::testing::Test {
protected:
    TestGame game;
    Doggy* dog = nullptr;
    BuildingBase* hall = nullptr;
    Equipment_前台* desk = nullptr;

    void SetUp() override {
        game.Open();
        HoldTutorial(game);
        game.Frame();
        ASSERT_FALSE(GameEntry::GM()->RevenueRunning());
        dog = GameEntry::Doggy()->CreateOneDoggy();
        ASSERT_TRUE(dog);
        dog->_behavior->ClearBehavior();
        hall = GameEntry::Map()->GetBuilding(BuildingID::前厅);
        ASSERT_TRUE(hall && !hall->Equipments.empty());
        desk = dynamic_cast<Equipment_前台*>(hall->Equipments[0]);
        ASSERT_TRUE(desk && desk->Data);
        ASSERT_GT(desk->Data->Duration(), 0);
        game.data().SetMoney(0.0);
    }
    void Run(double seconds) { game.Run(seconds); }
    int HeadMarkersOn(Doggy* d) const {
        return static_cast<int>(d->gameObject()->GetComponentsInChildren<HeadTips>(true).size());
    }
};

TEST_F(QuietCentre, EveryDogHasOneHeadMarkerKeptAcrossPoolReuse) {
    ASSERT_TRUE(dog->_tips);
    EXPECT_EQ(dog->_tips, dog->gameObject()->GetComponentInChildren<HeadTips>(true));
    HeadTips* first = dog->_tips;
    dog->RecycleSelf(false);
    EXPECT_FALSE(first->Marker()->activeSelf()) << "a parked dog parks its marker";
    Doggy* again = GameEntry::Doggy()->CreateOneDoggy();
    ASSERT_EQ(again, dog) << "the pool hands the same dog back";
    EXPECT_EQ(again->_tips, first);
    EXPECT_EQ(HeadMarkersOn(again), 1);
    EXPECT_TRUE(first->Marker()->activeSelf());
}

TEST_F(QuietCentre, MoodsPopForOneAndAHalfSecondsOfRealTime) {
    struct Case {
        EmojiType mood;
        const char* sprite;
    };
    for (const Case& c :
         {Case{EmojiType::chenggong, "Img_zy_chenggong"}, Case{EmojiType::kaixin, "Img_zy_kaixin"},
          Case{EmojiType::shengqi, "Img_zy_shengqi"}, Case{EmojiType::xinsui, "Img_zy_xinsui"}}) {
        game.game().time().timeScale = 3.0; // the bubble keeps real time in a sped-up game
        dog->ShowEmoji(c.mood);
        EXPECT_TRUE(dog->_tips->EmojiShown()) << c.sprite;
        EXPECT_EQ(dog->_tips->_imgEmoji->sprite, c.sprite);
        Run(1.4);
        EXPECT_TRUE(dog->_tips->EmojiShown()) << c.sprite << " still up at 1.4 s";
        Run(0.2);
        EXPECT_FALSE(dog->_tips->EmojiShown()) << c.sprite << " gone by 1.6 s";
    }
}

TEST_F(QuietCentre, TheEnumerationMatchesTheMoodSprites) {
    const char* names[] = {"chenggong", "jiannan", "kaixin", "shangxin", "shengqi", "shibai", "xinsui"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(EnumName(static_cast<EmojiType>(i)), names[i]) << i;
}

TEST_F(QuietCentre, ARegistrationRunsTheBarForTheServiceTimeAndFinishesWhenItIsFull) {
    const double service = desk->Data->Duration();
    int done = 0;
    desk->IsUsing = true;
    dog->DoRegister(desk, [&] { ++done; });
    EXPECT_TRUE(dog->_tips->ProgressShown());
    EXPECT_TRUE(dog->_isDoing);
    Run(service / 2);
    EXPECT_NEAR(dog->_tips->_imgProgress->fillAmount, 0.5f, 0.05f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(desk->IsUsing);
    Run(service / 2 + 0.1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(dog->_isDoing);
    EXPECT_FALSE(desk->IsUsing);
    EXPECT_FALSE(dog->_tips->ProgressShown());
    Run(service);
    EXPECT_EQ(done, 1);
}

TEST_F(QuietCentre, APaidServiceCreditsItsRevenueOnceThroughThePayText) {
    dog->SetTargetBuilding(hall);
    dog->IsActionSuccess = true;
    const int revenue = hall->Data->Revenue();
    ASSERT_GT(revenue, 0);
    int done = 0;
    Platform::TweenHandle bar = dog->DoAction([&] { ++done; });
    ASSERT_TRUE(bar);
    EXPECT_TRUE(dog->_tips->ProgressShown());
    Run(hall->Data->Duration() - 0.2);
    EXPECT_EQ(done, 0);
    EXPECT_DOUBLE_EQ(game.data().Money(), 0.0) << "nothing is paid before the bar is full";
    Run(0.3);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(game.data().Money(), revenue);
    EXPECT_TRUE(dog->_tips->PayShown());
    EXPECT_EQ(dog->_tips->_txtMsg->GetText(), "+" + std::to_string(revenue));
    Run(2.0);
    EXPECT_FALSE(dog->_tips->PayShown());
    EXPECT_DOUBLE_EQ(game.data().Money(), revenue) << "credited once";
}

TEST_F(QuietCentre, PaymentsGoThroughTheMarkerAndNeedATarget) {
    dog->ShowPay(41.9);
    EXPECT_DOUBLE_EQ(game.data().Money(), 41.0);
    EXPECT_EQ(dog->_tips->_txtMsg->GetText(), "+41");
    Platform::LogCapture log;
    dog->SetTargetBuilding(nullptr);
    dog->ShowPay();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "没有设置目标建筑"));
    Run(1.5);
    EXPECT_DOUBLE_EQ(game.data().Money(), 41.0);
}

// One dog every two seconds however play begins: the loading screen, the tutorial's end and the
// HUD all ask for the stream, and only the first request starts it.
TEST(DoggyStream, OneStreamWhicheverOfTutorialAndLoadingEndsFirst) {
    for (bool tutorialFirst : {true, false}) {
        SCOPED_TRACE(tutorialFirst ? "tutorial first" : "loading first");
        TestGame game;
        game.Open();
        HoldTutorial(game);
        if (tutorialFirst) {
            game.Run(1.0);
            FinishTutorial();
            game.Run(2.5); // the loading screen closes
        } else {
            game.Run(3.5); // the loading screen closes: the tutorial's single dog comes
            EXPECT_EQ(GameEntry::Doggy()->SpawnedCount(), 1u);
            FinishTutorial();
        }
        ASSERT_TRUE(GameEntry::Guide()->IsGuideClear(GuideID::新手引导));
        const uint64_t before = GameEntry::Doggy()->SpawnedCount();
        game.Run(20.0);
        const uint64_t spawned = GameEntry::Doggy()->SpawnedCount() - before;
        EXPECT_GE(spawned, 9u);
        EXPECT_LE(spawned, 11u);
    }
}

} // namespace
