// World markers: the construction countdown over a building (its time, bar and diamond finish),
// the build hint over locked buildings, the head marker's bar, pay and mood icon, markers that
// follow their objects on screen, and the one-at-a-time toast with its advert offer.
#include "WorldFixture.h"

#include "core/AtlasManager.h"
#include "core/Format.h"
#include "core/LocalizationManager.h"
#include "core/PanelRequests.h"
#include "data/BuildingData.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/WorldAnchor.h"
#include "ui/UIManager.h"
#include "world/markers/BuildTips.h"
#include "world/markers/HeadTips.h"
#include "world/markers/MarkerLayer.h"
#include "world/markers/TipsManager.h"
#include "world/markers/UICdItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Quillon;
using Quillon::Testing::WorldFixture;

namespace {

// The cast is unchecked and the result is dereferenced, so this is only for a building whose
// Countdown() is a UICdItem and not null.
UICdItem& CountdownOf(BuildingBase& b) {
    return *static_cast<UICdItem*>(b.Countdown());
}

// Passing true includes inactive children, so the hint can still be inspected after it has been
// hidden.
BuildTips& HintOf(BuildingBase& b) {
    return *b.gameObject()->GetComponentInChildren<BuildTips>(true);
}

// Counts over all requests recorded so far, so a test that expects one offer must not have caused
// the same one earlier. The detail is "0" for diamonds and "1" for money.
int AdOffers(const std::string& detail) {
    int n = 0;
    for (const PanelRequest& r : PanelRequests()->requests)
        n += r.page == TipsManager::kAdRewardPanel && r.detail == detail ? 1 : 0;
    return n;
}

// A plain projection for headless runs: world x, z to screen pixels, 10 px per metre.
void InstallFlatProjection(Platform::Game& game) {
    // Screen y shrinks as z grows, and height is ignored: (4, 0, -3) lands on (400, 670).
    Platform::UiScreen::Of(game).worldToScreen = [](const glm::vec3& p) -> std::optional<glm::vec2> {
        return glm::vec2(360.0f + 10.0f * p.x, 640.0f - 10.0f * p.z);
    };
}

} // namespace

TEST(MarkersTest, ConstructionCountdownShowsTimeBarAndPriceFromTheWallClock) {
    WorldFixture w;
    BuildingBase& feed = w.Building(BuildingID::喂食区);
    UICdItem& cd = CountdownOf(feed);
    EXPECT_FALSE(cd.Shown());
    ASSERT_TRUE(feed.DoBuild(false));
    const int total = feed.Data->CurBuildTime();
    // The ten seconds run below must leave the construction unfinished, with enough time left to
    // read.
    ASSERT_GT(total, 20);
    EXPECT_TRUE(cd.Shown());
    EXPECT_EQ(cd._txtTimes->GetText(), Second2Times(total));
    EXPECT_FLOAT_EQ(cd._imgProgress->fillAmount, 0.0f);

    w.Run(10.0); // the clock moves with the frames
    // The marker shows what the last physics step read off the clock.
    const int left = cd.RemainingSeconds();
    // The marker and the data read the clock at different moments and may differ by a second. The
    // exact comparisons below therefore use left, the marker's own figure.
    EXPECT_NEAR(left, feed.Data->RemainingTime(), 1);
    EXPECT_NEAR(left, total - 10, 1);
    EXPECT_EQ(cd._txtTimes->GetText(), Second2Times(left));
    // The bar shows the elapsed share: with a total of 60 and 50 seconds left it would stand at 10
    // / 60, about 0.17.
    EXPECT_NEAR(cd._imgProgress->fillAmount, float(total - left) / float(total), 1e-4);
    EXPECT_EQ(cd.CostText()->GetText(), std::to_string(Second2Diamond(left)));

    // Time passing while nobody looks (a closed game) completes it on the next physics step.
    w.clock().Skip(total);
    // Skip moves only the clock; the completion is noticed when the game runs its next step.
    w.Frame();
    EXPECT_EQ(feed.Data->Level(), 1);
    EXPECT_FALSE(cd.Shown());
    EXPECT_FALSE(feed.Data->InBuilding());
}

TEST(MarkersTest, AConstructionAlreadyOverdueCompletesOnTheNextStep) {
    WorldFixture w;
    BuildingBase& feed = w.Building(BuildingID::喂食区);
    // Sets the state up by hand as a construction begun 1e6 seconds ago, over eleven days.
    // DoBuild(true) has to keep that start date, which the remaining time of 0 or less confirms; a
    // fresh start would leave the full build time.
    feed.Data->SetInBuilding(true);
    feed.Data->SetBuildDate(Platform::OleDate::AddSeconds(w.Now(), -1e6));
    ASSERT_TRUE(feed.DoBuild(true));
    EXPECT_LE(feed.Data->RemainingTime(), 0);
    w.Run(0.03); // one physics step
    EXPECT_EQ(feed.Data->Level(), 1);
    EXPECT_FALSE(CountdownOf(feed).Running());
}

TEST(MarkersTest, FinishNowSpendsOneDiamondPerStartedMinuteOrTipsThatTheyLack) {
    WorldFixture w;
    BuildingBase& feed = w.Building(BuildingID::喂食区);
    ASSERT_TRUE(feed.DoBuild(false));
    UICdItem& cd = CountdownOf(feed);
    const int cost = cd.FinishCost();
    // Also keeps cost - 1, the wallet set below, from being negative.
    ASSERT_GT(cost, 0);

    w.data().SetDiamond(cost - 1);
    // The grey state follows the wallet only when the marker updates, so a step has to run between
    // setting the diamonds and looking at the button.
    w.Run(0.03);
    EXPECT_TRUE(cd._canvas->FindChild("Btn_FinishNow")->GetComponent<Platform::Image>()->IsGrey());
    // The grey button still takes the press: nothing is built, but the toast and its offer appear.
    cd.FinishButton()->Press();
    EXPECT_EQ(feed.Data->Level(), 0);
    EXPECT_TRUE(GameEntry::Tips()->isShow);
    EXPECT_EQ(AdOffers("0"), 1); // the diamonds reward

    w.data().SetDiamond(cost + 5);
    w.Run(0.03);
    EXPECT_FALSE(cd._canvas->FindChild("Btn_FinishNow")->GetComponent<Platform::Image>()->IsGrey());
    cd.FinishButton()->Press();
    EXPECT_EQ(feed.Data->Level(), 1);
    // Exactly 5 remain only if the price charged equals the cost read at the start, so the short
    // runs in between must not carry the countdown past a price step.
    EXPECT_DOUBLE_EQ(w.data().Diamond(), 5.0);
    EXPECT_FALSE(cd.Shown());
}

TEST(MarkersTest, MarkersFollowTheirObjectsAndHideWithThem) {
    WorldFixture w;
    InstallFlatProjection(w.game());
    BuildingBase& feed = w.Building(BuildingID::喂食区);
    ASSERT_TRUE(feed.DoBuild(false));
    w.Frame();
    Platform::GameObject* marker = CountdownOf(feed)._canvas;
    // ScreenCentre reflects the last layout, so the layout is brought up to date before each
    // reading.
    Platform::UiTree::UpdateLayout(w.game().scene());
    const glm::vec2 expected =
        *Platform::UiScreen::Of(w.game()).worldToScreen(feed.Countdown()->transform().position());
    const glm::vec2 centre = Platform::RectOf(marker)->ScreenCentre();
    EXPECT_NEAR(centre.x, expected.x, 0.5f);
    EXPECT_NEAR(centre.y, expected.y, 0.5f);

    Platform::GameObject* dog = w.game().scene().CreateGameObject("Dog");
    HeadTips* head = HeadTips::Attach(dog);
    ASSERT_EQ(HeadTips::Attach(dog), head); // one marker per object
    dog->transform().localPosition = {4.0f, 0.0f, -3.0f};
    Platform::UiTree::UpdateLayout(w.game().scene());
    const glm::vec2 before = Platform::RectOf(head->Marker())->ScreenCentre();
    dog->transform().localPosition = {9.0f, 0.0f, 2.0f};
    Platform::UiTree::UpdateLayout(w.game().scene());
    const glm::vec2 after = Platform::RectOf(head->Marker())->ScreenCentre();
    // The dog moves from (4, -3) to (9, 2) in x and z, on screen from (400, 670) to (450, 620),
    // hence +50 and -50. Comparing the difference cancels any fixed offset of the marker from its
    // object.
    EXPECT_NEAR(after.x - before.x, 50.0f, 0.5f);
    EXPECT_NEAR(after.y - before.y, -50.0f, 0.5f);

    dog->SetActive(false);
    // No frame runs in between, so the marker has to follow SetActive at once.
    EXPECT_FALSE(head->Marker()->activeSelf());
    dog->SetActive(true);
    EXPECT_TRUE(head->Marker()->activeSelf());
    w.game().scene().Destroy(dog);
    w.Frame();
    // The marker hangs under the marker layer and not under the dog, so destroying the dog does
    // not take it along as a child; it has to be removed in its own right.
    EXPECT_EQ(w.game().scene().FindRoot(Markers::kLayerName)->FindChild("HeadTips"), nullptr);
}

TEST(MarkersTest, MoodIconPopsForOneAndAHalfSecondsOfRealTime) {
    WorldFixture w;
    // An atlas index that knows one mood.
    const auto dir = std::filesystem::temp_directory_path() / "quillon-markers-atlas";
    std::filesystem::create_directories(dir);
    // Only the index is written and no image beside it, since the test looks at sprite names and
    // not at pixels. The temporary stream is closed before InitFrom reads the file.
    std::ofstream(dir / "UIAtlas.json")
        << R"({"image":"UIAtlas.png","width":256,"height":256,"sprites":{"Img_zy_kaixin":{"x":0,"y":0,"w":128,"h":128}}})";
    AtlasManager::Instance()->InitFrom(dir.string());
    Platform::GameObject* dog = w.game().scene().CreateGameObject("Dog");
    HeadTips* head = HeadTips::Attach(dog);
    // On scaled time the 1.6 seconds run below would count as 0.4 and the icon would still be up
    // at the end.
    w.game().time().timeScale = 0.25; // the icon keeps real time
    head->ShowEmoji(EmojiType::kaixin);
    EXPECT_TRUE(head->EmojiShown());
    EXPECT_EQ(head->_imgEmoji->sprite, "Img_zy_kaixin");
    w.Run(1.0);
    EXPECT_TRUE(head->EmojiShown());
    EXPECT_NEAR(head->_imgEmoji->gameObject()->parent()->transform().localScale.x, 1.0f, 1e-3);
    w.Run(0.6);
    EXPECT_FALSE(head->EmojiShown());
    // The marker is given a little more time to notice that none of its parts is showing and to
    // switch itself off.
    w.Run(0.1);
    EXPECT_FALSE(head->Marker()->activeSelf()) << "nothing on show: the marker is off";

    // A mood without a sprite leaves the icon empty.
    head->ShowEmoji(EmojiType::shengqi);
    EXPECT_TRUE(head->EmojiShown());
    EXPECT_TRUE(head->Marker()->activeSelf());
    // A missing sprite makes the image fully transparent, yet the mood still counts as shown and
    // runs its usual time, keeping the marker on meanwhile.
    EXPECT_EQ(head->_imgEmoji->color.a, 0.0f);
    w.Run(1.7);
    EXPECT_FALSE(head->Marker()->activeSelf()) << "and off again once the second mood has gone";
}

TEST(MarkersTest, PayCreditsTheWalletAndFloatsAwayInASecond) {
    WorldFixture w;
    w.data().SetMoney(100.0);
    Platform::GameObject* dog = w.game().scene().CreateGameObject("Dog");
    HeadTips* head = HeadTips::Attach(dog);
    head->ShowPay(25);
    // The money is in the wallet before any frame has run; the floating text is display only.
    EXPECT_DOUBLE_EQ(w.data().Money(), 125.0);
    EXPECT_TRUE(head->PayShown());
    EXPECT_EQ(head->_txtMsg->GetText(), "+25");
    w.Run(0.5);
    EXPECT_GT(head->_txtMsg->transform().localPosition.y, HeadTips::kPayStartY);
    w.Run(0.6);
    EXPECT_FALSE(head->PayShown());
    // The text is back at its starting height once it has gone, so the next pay does not start
    // from where this one ended.
    EXPECT_FLOAT_EQ(head->_txtMsg->transform().localPosition.y, HeadTips::kPayStartY);
    w.Run(0.1);
    EXPECT_FALSE(head->Marker()->activeSelf());
}

TEST(MarkersTest, ServiceBarFillsThenHidesAndCallsBack) {
    WorldFixture w;
    Platform::GameObject* dog = w.game().scene().CreateGameObject("Dog");
    HeadTips* head = HeadTips::Attach(dog);
    int done = 0;
    head->ShowProgress(2.0f, [&] { ++done; });
    EXPECT_TRUE(head->ProgressShown());
    w.Run(0.5);
    // The pay starts 0.5 seconds into the two-second bar. At 1.0 the bar is half full, at 1.6 the
    // pay is over while the bar still runs, and at 2.1 the bar has ended and called back once.
    head->ShowPay(5);
    w.Run(0.5);
    EXPECT_NEAR(head->_imgProgress->fillAmount, 0.5f, 0.03f);
    EXPECT_EQ(done, 0);
    w.Run(0.6);
    EXPECT_FALSE(head->PayShown());
    EXPECT_TRUE(head->Marker()->activeSelf()) << "the pay has gone, the bar keeps the marker on";
    w.Run(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(head->ProgressShown());
    w.Run(0.1);
    EXPECT_FALSE(head->Marker()->activeSelf());
}

TEST(MarkersTest, BuildHintPulsesOnlyWhenAffordableWithItsPrerequisiteMet) {
    WorldFixture w;
    BuildingBase& feed = w.Building(BuildingID::喂食区);  // needs the rest area: built
    BuildingBase& check = w.Building(BuildingID::体检处); // needs the feeding area: not yet
    // Three cases follow: prerequisite met without money, met with money, and missing with money.
    // Only the second may pulse.
    w.data().SetMoney(0.0);
    w.Run(0.5);
    EXPECT_TRUE(HintOf(feed).HintShown());
    EXPECT_FALSE(HintOf(feed)._isPlay);
    EXPECT_FLOAT_EQ(HintOf(feed).AddScale(), BuildTips::kIdleScale);
    EXPECT_FALSE(HintOf(feed).ArrowShown());

    w.data().SetMoney(1e9);
    w.Run(0.5);
    EXPECT_TRUE(HintOf(feed)._isPlay);
    EXPECT_TRUE(HintOf(feed).ArrowShown());
    // The pulse keeps changing the scale, so only being above the idle value is checked, not a
    // particular size.
    EXPECT_GT(HintOf(feed).AddScale(), BuildTips::kIdleScale);
    EXPECT_GT(HintOf(feed).ArrowSpin(), 0.0f);
    // Affordable, but its first prerequisite is missing: half size, no arrow.
    EXPECT_FALSE(HintOf(check)._isPlay);
    EXPECT_FLOAT_EQ(HintOf(check).AddScale(), BuildTips::kIdleScale);
    EXPECT_FALSE(HintOf(check).ArrowShown());

    // Money gone again: the pulse settles back to half size.
    w.data().SetMoney(0.0);
    w.Run(0.3);
    EXPECT_FALSE(HintOf(feed)._isPlay);
    EXPECT_NEAR(HintOf(feed).AddScale(), BuildTips::kIdleScale, 1e-4);
    EXPECT_FALSE(HintOf(feed).ArrowShown());

    // Building started: the hint goes with the lock and stays gone.
    w.data().SetMoney(1e9);
    ASSERT_TRUE(feed.DoBuild(false));
    w.Run(0.2);
    EXPECT_FALSE(HintOf(feed).HintShown());
    EXPECT_FALSE(HintOf(feed).Marker()->activeSelf());
}

TEST(MarkersTest, ToastLastsOneAndAQuarterSecondsAndDropsRequestsMeanwhile) {
    WorldFixture w;
    TipsManager* tips = GameEntry::Tips();
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->isShow);
    EXPECT_EQ(tips->_canvasGroup->alpha, 0.0f);
    // The toast is a child of the UI root, not of the marker layer.
    EXPECT_EQ(tips->gameObject()->parent(), GameEntry::UI()->GetUIRoot());

    tips->ShowTips(TipsManager::kNoMoneyKey);
    EXPECT_TRUE(tips->isShow);
    EXPECT_EQ(tips->_txtMsg->GetText(), GameEntry::Localization()->GetValue(TipsManager::kNoMoneyKey));
    EXPECT_EQ(AdOffers("1"), 1); // money reward for a lack of money
    w.Run(0.5);
    EXPECT_NEAR(tips->_transBg->localScale.x, 1.0f, 1e-3);
    EXPECT_EQ(tips->_canvasGroup->alpha, 1.0f);

    tips->ShowTips("钻石不足"); // dropped, offer included
    EXPECT_EQ(AdOffers("0"), 0);
    EXPECT_EQ(tips->_txtMsg->GetText(), GameEntry::Localization()->GetValue(TipsManager::kNoMoneyKey));

    // With the 0.5 seconds before, 1.3 have passed, just beyond the toast's 1.25. The dropped
    // request must not have restarted it.
    w.Run(0.8);
    EXPECT_FALSE(tips->isShow);
    EXPECT_NEAR(tips->_transBg->localPosition.y, TipsManager::kRiseHeight, 1e-3);
    EXPECT_NEAR(tips->_canvasGroup->alpha, 0.0f, 1e-4);

    tips->ShowTips(TipsManager::kVaultTooSmallKey); // a toast with no offer
    EXPECT_TRUE(tips->isShow);
    // Still the single request of the first toast: neither the dropped one nor this one has added
    // an offer.
    EXPECT_EQ(PanelRequests()->Count(TipsManager::kAdRewardPanel), 1);
    // The last toast ended at kRiseHeight, so showing a new one has to put the background back to
    // 0 first.
    EXPECT_FLOAT_EQ(tips->_transBg->localPosition.y, 0.0f);

    // The first-run guide pauses the game while it talks: a toast keeps real time, so it does
    // not freeze half-popped (unreadable, and dropping every other toast) until the pause ends.
    w.Run(1.3);
    // The run before this lets the vault toast finish; otherwise the next request would be dropped
    // and the test would be watching the old toast.
    w.game().time().timeScale = 0.0;
    tips->ShowTips(TipsManager::kNoMoneyKey);
    w.Run(0.5);
    EXPECT_NEAR(tips->_transBg->localScale.x, 1.0f, 1e-3);
    w.Run(0.8);
    EXPECT_FALSE(tips->isShow);
}

TEST(MarkersTest, ToastOffersTheRewardThroughTheRegisteredPanel) {
    WorldFixture w;
    std::vector<std::string> opened;
    RegisterPanelOpener(TipsManager::kAdRewardPanel, [&](UILevel level, const std::string& detail) {
        EXPECT_EQ(level, UILevel::PopUp);
        opened.push_back(detail);
    });
    GameEntry::Tips()->ShowTips("钻石不足");
    // The opener holds a reference to the local vector, so it is taken out again before the vector
    // goes out of scope.
    UnregisterPanelOpener(TipsManager::kAdRewardPanel);
    EXPECT_EQ(opened, std::vector<std::string>{"0"});
}

TEST(MarkersTest, TheDiamondButtonTakesAPressThroughThePointerPath) {
    WorldFixture w;
    InstallFlatProjection(w.game());
    w.Run(3.5); // past the loading screen, which takes every touch while it is up
    BuildingBase& feed = w.Building(BuildingID::喂食区);
    ASSERT_TRUE(feed.DoBuild(false));
    // With no diamonds the press can only bring up the toast, which shows that it arrived while
    // the level stays at 0.
    w.data().SetDiamond(0.0);
    w.Run(0.05);
    Platform::GameObject* button = CountdownOf(feed).FinishButton()->gameObject();
    // Click returns a description when the press cannot be delivered and an empty optional
    // otherwise, so the text becomes the failure message.
    const auto problem = Platform::UiTestDriver::Click(w.game(), button);
    ASSERT_FALSE(problem) << *problem;
    EXPECT_TRUE(GameEntry::Tips()->isShow);
    EXPECT_EQ(feed.Data->Level(), 0);
    // The press stayed on the marker: the building under it was not tapped.
    EXPECT_EQ(PanelRequests()->Count("Page_UnLockBuilding"), 0);
    EXPECT_EQ(w.map().CurSelectBuilding, nullptr);
}
