// The loading screen, the settings switches, the rating prompt, the click mask and the desktop
// advertisement screen, in a running game and pressed through the pointer where a player would.
#include "HudTestSupport.h"

#include "ads/services/LocalAdProvider.h"
#include "core/AudioManager.h"
#include "core/LocalizationManager.h"
#include "core/PanelRequests.h"
#include "core/PoolManager.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "platform/ui/Image.h"
#include "progression/GameManager.h"
#include "ui/MyButton.h"
#include "ui/panels/BuildSettings.h"
#include "ui/panels/Page_Advertisement.h"
#include "ui/panels/Page_Haoping.h"
#include "ui/panels/Page_Loading.h"
#include "ui/panels/Page_MaskPanel.h"
#include "ui/panels/Page_SetUp.h"
#include "ui/panels/StorePage.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::HudWorld;

namespace {

// Passing false gives a world whose loading screen is still open, while the other tests here use
// the default and press HUD buttons straight away. The checks take the screen at three moments: at
// once, after 1.5 seconds and after 3.1 seconds in total.
TEST(LoadingScreen, SilencesSoundsForItsBarThenStartsPlay) {
    HudWorld w(false);
    Page_Loading* loading = GameEntry::UI()->GetUI<Page_Loading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_NE(GameEntry::UI()->GetUI<Page_DataUI>(), nullptr) << "the HUD is up under it";
    EXPECT_EQ(w.audio().SoundVolume(), 0.0f) << "start-up sounds are silent";
    EXPECT_FALSE(GameEntry::GM()->InGame);
    w.Run(1.5);
    // A range is checked rather than an exact fill, so the test holds whatever the precise pace of
    // the bar is.
    EXPECT_GT(loading->Image_ProgressFn->fillAmount, 0.3f);
    EXPECT_LT(loading->Image_ProgressFn->fillAmount, 1.0f);
    // The expected text is derived from the bar's current fill, which ties the number to the bar
    // without fixing either.
    EXPECT_EQ(loading->Text_LoadingNum->text,
              Page_Loading::PercentText(loading->Image_ProgressFn->fillAmount));
    w.Run(1.6);
    // The loading pointer taken above must not be used from here on, as the screen is gone.
    EXPECT_EQ(GameEntry::UI()->GetUI<Page_Loading>(), nullptr);
    EXPECT_EQ(w.audio().SoundVolume(), 1.0f);
    EXPECT_TRUE(GameEntry::GM()->InGame);
    EXPECT_GT(Progress::GetDouble(UserData::LastTime), 0.0) << "last-seen stamping began";
}

TEST(LoadingScreen, RestoresTheSoundVolumeItFoundEvenWhenItWasOff) {
    Testing::WorldFixture w;
    // The volume of the player's settings is read before the loading screen silences it.
    GameEntry::UI()->CloseUI<Page_Loading>();
    // The volume has to be 0 before the new screen opens, since that is the value the screen must
    // find and put back. A screen that simply set the volume to 1 at its end would pass the test
    // above and fail this one.
    GameEntry::Audio()->SetSoundVolume(0.0f);
    GameEntry::UI()->OpenUI<Page_Loading>(UILevel::Common);
    // Slightly longer than the 3.1 seconds after which the test above finds the screen closed.
    w.Run(3.2);
    EXPECT_EQ(GameEntry::Audio()->SoundVolume(), 0.0f);
}

// 0.125 is 12.5 percent and goes down to the even 12, where ordinary rounding up would give 13.
// 0.135 is 13.5 percent and goes up to the even 14.
TEST(LoadingScreen, PercentRoundsHalvesToEven) {
    EXPECT_EQ(Page_Loading::PercentText(0.0), "0%");
    EXPECT_EQ(Page_Loading::PercentText(0.125), "12%");
    EXPECT_EQ(Page_Loading::PercentText(0.135), "14%");
    EXPECT_EQ(Page_Loading::PercentText(1.0), "100%");
}

// Index 0 of both button groups belongs to the music row and index 1 to the sound row. For each
// row one look is active and the other hidden.
TEST(Settings, SwitchesReachTheAudioServiceAndShowTheirLook) {
    HudWorld w;
    // Press gives back an empty string when the tap landed and a description of the problem
    // otherwise, so comparing with "" puts the reason into the failure message.
    ASSERT_EQ(w.Press("Button_Setup"), "");
    Page_SetUp* setup = GameEntry::UI()->GetUI<Page_SetUp>();
    ASSERT_NE(setup, nullptr);
    w.Run(0.8); // the pop-in
    EXPECT_TRUE(setup->BtnGroupOn[0]->activeSelf());
    EXPECT_FALSE(setup->BtnGroupOff[0]->activeSelf());

    ASSERT_EQ(w.Press("Page_SetUp/Main/Row_Music/Button_Switch"), "");
    EXPECT_EQ(w.audio().MusicVolume(), 0.0f);
    EXPECT_TRUE(setup->BtnGroupOff[0]->activeSelf());
    EXPECT_FALSE(setup->BtnGroupOn[0]->activeSelf());
    ASSERT_EQ(w.Press("Page_SetUp/Main/Row_Sound/Button_Switch"), "");
    EXPECT_EQ(w.audio().SoundVolume(), 0.0f);
    EXPECT_TRUE(setup->BtnGroupOff[1]->activeSelf());
    ASSERT_EQ(w.Press("Page_SetUp/Main/Row_Music/Button_Switch"), "");
    EXPECT_EQ(w.audio().MusicVolume(), 1.0f) << "two taps return the music";
    EXPECT_TRUE(setup->BtnGroupOn[0]->activeSelf());
    // Three taps were made by now, two on music and one on sound, and the count is 2.
    EXPECT_EQ(GameEntry::GM()->GMCount, 2) << "music taps count for the debug panel, sound taps do not";

    ASSERT_EQ(w.Press("Page_SetUp/Main/Button_Close"), "");
    // Leaves time for the exit animation, after which the page can no longer be found.
    w.Run(0.5);
    EXPECT_EQ(GameEntry::UI()->GetUI<Page_SetUp>(), nullptr);
    EXPECT_EQ(GameEntry::GM()->GMCount, 0) << "below the unlock count the counter starts over";

    // Opened again with the sound off, the sound switch shows its off look.
    ASSERT_EQ(w.Press("Button_Setup"), "");
    // The page is fetched again because the earlier pointer belonged to the dialog that was
    // closed.
    setup = GameEntry::UI()->GetUI<Page_SetUp>();
    EXPECT_TRUE(setup->BtnGroupOff[1]->activeSelf());
    EXPECT_FALSE(setup->BtnGroupOn[1]->activeSelf());
}

// The counter starts at the unlock count and ends exactly one higher after two calls to close. A
// second call that took effect as well would show up as two higher.
TEST(Settings, TheTapCounterSurvivesCloseOnceItReachedTheUnlockCount) {
    HudWorld w;
    GameEntry::GM()->GMCount = BuildSettings::kDebugTapCount;
    Page_SetUp* setup = GameEntry::UI()->OpenUI<Page_SetUp>(UILevel::PopUp);
    setup->OnclickClose();
    setup->OnclickClose(); // a second tap during the exit animation does nothing
    w.Run(0.5);
    EXPECT_EQ(GameEntry::GM()->GMCount, BuildSettings::kDebugTapCount + 1);
    // Checks that the repeated close did not leave the count of top panels off balance.
    EXPECT_EQ(GameEntry::UI()->GetAllTopUICount(), 0);
}

TEST(RatingPrompt, RateNowRemembersTheAnswerAndOpensTheStorePage) {
    HudWorld w;
    auto* device = w.game().FindService<DeviceInfo>();
    std::vector<std::string> opened;
    // Stands in for the device's own page opener, so the test records the address and no browser
    // starts. Returning true reports the page as opened.
    device->openPage = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    // Opens the prompt by its name through the request path, where the next test opens it by its
    // type.
    ASSERT_TRUE(RequestPanel("Page_Haoping", UILevel::PopUp));
    w.Run(0.8);
    ASSERT_EQ(w.Press("Page_Haoping/Main/Button_Yes"), "");
    EXPECT_TRUE(Progress::GetBool(UserData::BoolIsHaoPing));
    EXPECT_EQ(opened, std::vector<std::string>{BuildSettings::kStorePageUrl});
    // The device keeps its own list next to the hook, and one tap must add one entry to it.
    EXPECT_EQ(device->openedPages.size(), 1u);
    // After this answer one frame is enough for the prompt to be gone.
    w.Frame();
    EXPECT_EQ(GameEntry::UI()->GetUI<Page_Haoping>(), nullptr);
}

// The answer must not be stored and no page may be opened. The default device is enough here,
// since its list of opened pages stays empty.
TEST(RatingPrompt, NotNowOnlyCloses) {
    HudWorld w;
    GameEntry::UI()->OpenUI<Page_Haoping>(UILevel::PopUp);
    w.Run(0.8);
    ASSERT_EQ(w.Press("Page_Haoping/Main/Button_No"), "");
    w.Run(0.5);
    EXPECT_EQ(GameEntry::UI()->GetUI<Page_Haoping>(), nullptr);
    EXPECT_FALSE(Progress::GetBool(UserData::BoolIsHaoPing));
    EXPECT_TRUE(w.game().FindService<DeviceInfo>()->openedPages.empty());
}

// The refused inputs cover an empty string, two other schemes, a space, shell characters and a
// line break. An address with a path and a query has to pass.
TEST(StorePage, OnlyPlainWebAddressesAreHandedOn) {
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "https://x.org/a b",
                            "https://x.org/$(rm -rf ~)'", "https://x.org/\n"})
        EXPECT_FALSE(IsSafeWebAddress(bad)) << bad;
    EXPECT_TRUE(IsSafeWebAddress("https://quillon.example.org/store?id=1"));
    // Running the configured address through the same check makes a setting that the check turns
    // down fail here.
    EXPECT_TRUE(IsSafeWebAddress(BuildSettings::kStorePageUrl)) << "the build's own setting";
}

// The same button is pressed twice, under the mask and after it closed. The second press
// succeeding shows that the mask, and not the button, stopped the first.
TEST(ClickMask, CoversTheScreenAndTakesEveryTouch) {
    HudWorld w;
    GameEntry::UI()->OpenUI<Page_MaskPanel>(UILevel::Common);
    w.Frame();
    // The HUD's buttons are under it now.
    EXPECT_NE(w.Press("Button_Task"), "");
    GameEntry::UI()->CloseUI<Page_MaskPanel>();
    w.Frame();
    EXPECT_EQ(w.Press("Button_Task"), "");
}

TEST(ClickMask, ThePooledMaskIsTakenAndReturnedLikeEveryPooledObject) {
    HudWorld w;
    PoolManager* pool = GameEntry::Pool();
    Platform::GameObject* ui = GameEntry::UI()->GetLevelRoot(UILevel::Common);
    // The template is created directly under the Common layer, without going through OpenUI.
    PoolObj* mask = pool->CreateObj(kPageMaskTemplate, &ui->transform());
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->gameObject()->activeSelf());
    EXPECT_NE(w.Press("Button_Task"), "") << "the mask takes the touch";
    // The mask has to be given back before the next CreateObj, as the test expects that call to
    // return the very same pointer.
    mask->RecycleSelf();
    w.Frame();
    EXPECT_EQ(pool->CreateObj(kPageMaskTemplate, &ui->transform()), mask) << "the same object comes back";
}

// The desktop ad screen in front of the local ad provider.
struct AdWorld : HudWorld {
    // The local provider is registered as the game's ad service first, and the ad screen is
    // installed after it. The shared pointer handed to the game is what keeps the provider alive,
    // so ads may stay a plain pointer.
    AdWorld() {
        auto provider = std::make_shared<Platform::LocalAdProvider>(game());
        ads = provider.get();
        game().SetService<Platform::IAdProvider>(provider);
        InstallAdScreen(game());
    }
    // The first callback records true for a watched advertisement and the second false for one
    // that was not. The callbacks hold this world's address, so it must outlive the request.
    void Request() {
        ads->ShowRewarded(
            "ji_income", [this] { results.push_back(true); }, [this] { results.push_back(false); });
    }
    Platform::LocalAdProvider* ads = nullptr;
    // Grows over the whole test, so it shows the order of outcomes and also whether a callback ran
    // twice.
    std::vector<bool> results;
};

TEST(AdScreen, ClosingEarlyPaysNothingAndWatchingToTheEndPays) {
    AdWorld w;
    w.Request();
    Page_Advertisement* screen = GameEntry::UI()->GetUI<Page_Advertisement>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(w.ads->IsRewardedReady()) << "one advertisement at a time";
    // Two seconds are too short to earn the reward, so the collect button is still hidden and only
    // closing is possible.
    w.Run(2.0);
    EXPECT_FALSE(screen->Button_Collect->gameObject()->activeSelf());
    ASSERT_EQ(w.Press("Page_Advertisement/Main/Button_Close"), "");
    EXPECT_EQ(w.results, std::vector<bool>{false});

    // Gives the first screen a frame to go away before the second request. The screen pointer is
    // then fetched again, because it pointed to the first one.
    w.Frame();
    w.Request();
    // The extra 0.3 seconds puts the check clearly past the end of the watching time.
    w.Run(Page_Advertisement::kWatchSeconds + 0.3);
    screen = GameEntry::UI()->GetUI<Page_Advertisement>();
    ASSERT_TRUE(screen->Button_Collect->gameObject()->activeSelf());
    ASSERT_EQ(w.Press("Page_Advertisement/Main/Button_Collect"), "");
    // The false comes from the first advertisement and the true from the second, each reported
    // once.
    EXPECT_EQ(w.results, (std::vector<bool>{false, true}));
    w.Frame();
    EXPECT_EQ(GameEntry::UI()->GetUI<Page_Advertisement>(), nullptr);
    EXPECT_TRUE(w.ads->IsRewardedReady());
}

// No button is pressed here. Closing the panels from outside must still report the advertisement
// as unwatched and free the provider for the next one, and both are checked without running a
// frame.
TEST(AdScreen, ClosedWithEveryPanelTheAdvertIsNotWatched) {
    AdWorld w;
    w.Request();
    GameEntry::UI()->CloseAllUI();
    EXPECT_EQ(w.results, std::vector<bool>{false});
    EXPECT_TRUE(w.ads->IsRewardedReady());
}

} // namespace
