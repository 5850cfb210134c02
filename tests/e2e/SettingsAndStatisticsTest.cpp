// The settings a player expects and the statistics page, played through the settings dialog
// with the pointer, and kept across a restart of the game.
#include "TempDir.h"
#include "TestGame.h"
#include "ads/SDKManager.h"
#include "core/AppPaths.h"
#include "core/LocalizationManager.h"
#include "core/LocalizationText.h"
#include "core/Util.h"
#include "data/Statistics.h"
#include "harness/WorldReport.h"
#include "platform/store/SaveTransfer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "ui/GraphicsQuality.h"
#include "ui/InterfaceScale.h"
#include "ui/SaveMove.h"
#include "ui/UIManager.h"
#include "ui/panels/Page_SetUp.h"
#include "ui/panels/Page_Statistics.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// Each case gets its own TestGame, already past the tutorial. A restart is Close followed by Open
// on that same object, so page and object pointers taken before Close have to be fetched again
// afterwards.
class SettingsGame : public ::testing::Test {
protected:
    // The tutorial is marked finished before the game opens, so that the start already finds it
    // so.
    void SetUp() override {
        game.SeedFinishedTutorial();
        game.OpenAndPlay();
    }
    // The path is relative to UIRoot below the GameEntry object and is looked up afresh on every
    // call, so it also works after a reopening. Press and TextOf check the result for null; a
    // direct use relies on the object being there.
    Platform::GameObject* Find(const std::string& path) {
        Platform::GameObject* root = game.game().scene().FindRoot(GameEntry::kObjectName);
        return Platform::UiTestDriver::Find(root, "UIRoot/" + path);
    }
    // Click returns an empty optional when the pointer reached its target, otherwise the problem
    // as text. A failed ASSERT here leaves only this helper: the test that called it runs on,
    // already marked as failed.
    void Press(const std::string& path) {
        Platform::GameObject* target = Find(path);
        ASSERT_NE(target, nullptr) << path;
        const auto problem = Platform::UiTestDriver::Click(game.game(), target);
        ASSERT_FALSE(problem.has_value()) << path << ": " << *problem;
    }
    std::string TextOf(const std::string& path) {
        Platform::GameObject* target = Find(path);
        auto* text = target ? target->GetComponent<Platform::Text>() : nullptr;
        return text ? text->text : std::string("<none>");
    }
    // The 0.8 s give the dialog time to open before a test presses something in it; a dialog still
    // popping in does not take the pointer.
    void OpenSettings() {
        Press("Level_0/Page_DataUI/Button_Setup");
        game.Run(0.8);
        ASSERT_NE(GameEntry::UI()->GetUI<Page_SetUp>(), nullptr);
    }
    // The trailing slash lets a row's path be appended directly. It is a plain char pointer, so
    // callers wrap it in std::string before using +.
    static constexpr const char* kDialog = "Level_2/Page_SetUp/Main/";
    // This label lies on Level_0, outside the dialog, and so shows whether a language change
    // reaches the rest of the interface.
    static constexpr const char* kHudVault = "Level_0/Page_DataUI/Button_Treasury/Text_Label";

    TestGame game;
};

TEST_F(SettingsGame, LanguageAndScaleChangeTheWholeInterfaceAtOnceAndSurviveARestart) {
    OpenSettings();
    Press(std::string(kDialog) + "Row_Language/Button_Choice1");
    EXPECT_EQ(TextOf(std::string(kDialog) + "Image_Header/Text_Title"), "Settings");
    EXPECT_EQ(TextOf(kHudVault), "Vault") << "the HUD under the dialog follows at once";

    Press(std::string(kDialog) + "Row_Language/Button_Choice3");
    EXPECT_EQ(GameEntry::Localization()->curLanguage, SystemLanguage::ChineseTraditional);
    EXPECT_EQ(TextOf(std::string(kDialog) + "Image_Header/Text_Title"), "設置");
    EXPECT_EQ(TextOf(kHudVault), "金庫");
    EXPECT_EQ(TextOf(std::string(kDialog) + "Row_Language/Button_Choice1/Text"), "English")
        << "language names stay in their own language";

    const float before = Platform::Canvas::InterfaceScale(game.game());
    Press(std::string(kDialog) + "Row_Scale/Button_Choice3");
    EXPECT_FLOAT_EQ(before, 1.0f);
    // The expected factor is asked of InterfaceScale, not written as a number, so the Large size
    // can be tuned without touching this test.
    EXPECT_FLOAT_EQ(Platform::Canvas::InterfaceScale(game.game()),
                    InterfaceScale::Factor(InterfaceScaleChoice::Large));
    const Page_SetUp* setup = GameEntry::UI()->GetUI<Page_SetUp>();
    // Buttons count from 1 in the object path and from 0 in the vector: Button_Choice3 is
    // ScaleChoices[2].
    EXPECT_EQ(setup->ScaleChoices[2].look->sprite, "Bt_jz_green") << "the chosen size shows chosen";
    EXPECT_EQ(setup->ScaleChoices[1].look->sprite, "Tab_Off");

    game.Close();
    game.Open();
    // The HUD label and the setup button are needed next, so the game has to run past its start
    // first. Cases that check just a stored choice after Open do without this run.
    game.Run(3.2);
    EXPECT_EQ(GameEntry::Localization()->curLanguage, SystemLanguage::ChineseTraditional);
    EXPECT_EQ(TextOf(kHudVault), "金庫");
    EXPECT_FLOAT_EQ(Platform::Canvas::InterfaceScale(game.game()),
                    InterfaceScale::Factor(InterfaceScaleChoice::Large));
    OpenSettings();
    // The earlier pointer belonged to the closed game, so the page is fetched again.
    setup = GameEntry::UI()->GetUI<Page_SetUp>();
    EXPECT_EQ(setup->LanguageChoices[2].look->sprite, "Bt_jz_green");
    EXPECT_EQ(setup->ScaleChoices[2].look->sprite, "Bt_jz_green");
}

TEST_F(SettingsGame, ABrokenStoredScaleFallsBackToNormal) {
    // The number goes straight into the store, past the dialog, which could not produce it. The
    // case relies on Close leaving this key alone, or the bad value would be gone before Open
    // reads it.
    game.store().SetInt(InterfaceScale::kStoredKey, 7);
    game.Close();
    game.Open();
    EXPECT_EQ(InterfaceScale::Stored(), InterfaceScaleChoice::Normal);
    EXPECT_FLOAT_EQ(Platform::Canvas::InterfaceScale(game.game()), 1.0f);
}

TEST_F(SettingsGame, PictureQualityIsLeftToTheDeviceUntilChosenAndSurvivesARestart) {
    EXPECT_EQ(GraphicsQuality::Current(game.game()), GraphicsQualityChoice::Auto);
    OpenSettings();
    const Page_SetUp* setup = GameEntry::UI()->GetUI<Page_SetUp>();
    // This has to be an ASSERT: the indexes 0 to 2 used below are valid only with three choices.
    ASSERT_EQ(setup->QualityChoices.size(), 3u);
    EXPECT_EQ(setup->QualityChoices[0].look->sprite, "Bt_jz_green") << "auto shows chosen at first";
    EXPECT_EQ(TextOf(std::string(kDialog) + "Row_Quality/Button_Choice3/Text"), "Best");

    Press(std::string(kDialog) + "Row_Quality/Button_Choice2");
    EXPECT_EQ(GraphicsQuality::Current(game.game()), GraphicsQualityChoice::Fast)
        << "the window follows from the next frame";
    EXPECT_EQ(setup->QualityChoices[1].look->sprite, "Bt_jz_green");
    EXPECT_EQ(setup->QualityChoices[0].look->sprite, "Tab_Off");
    Press(std::string(kDialog) + "Row_Quality/Button_Choice3");
    EXPECT_EQ(GraphicsQuality::Current(game.game()), GraphicsQualityChoice::Best);

    game.Close();
    game.Open();
    game.Run(3.2);
    // Fast was chosen first and Best last, so finding Best shows that the later choice replaced
    // the earlier one in the store.
    EXPECT_EQ(GraphicsQuality::Current(game.game()), GraphicsQualityChoice::Best);
    OpenSettings();
    EXPECT_EQ(GameEntry::UI()->GetUI<Page_SetUp>()->QualityChoices[2].look->sprite, "Bt_jz_green");

    // The 9 overwrites a stored Best, so the fallback is Auto and not the player's previous
    // choice.
    game.store().SetInt(GraphicsQuality::kStoredKey, 9);
    game.Close();
    game.Open();
    EXPECT_EQ(GraphicsQuality::Current(game.game()), GraphicsQualityChoice::Auto)
        << "a value that names no quality leaves it to the device";
}

TEST_F(SettingsGame, VibrationIsOfferedOnlyWhereTheDeviceHasAMotor) {
    // The service belongs to the running game. The test changes its hasVibrator flag in place to
    // turn the desktop into a device with a motor.
    auto* device = game.game().FindService<DeviceInfo>();
    ASSERT_FALSE(device->hasVibrator) << "a desktop has none";
    OpenSettings();
    const std::string vibrate = std::string(kDialog) + "Row_Vibrate/Button_Switch";
    EXPECT_TRUE(Find(std::string(kDialog) + "Row_Vibrate/Text_NoVibrator")->activeSelf());
    // Press still requires the click itself to reach the switch; what must not move is the setting
    // behind it.
    Press(vibrate);
    EXPECT_TRUE(Util::Instance()->IsEnableVibrate()) << "the grey switch takes no tap";
    Press(std::string(kDialog) + "Button_Close");
    game.Run(0.5);

    device->hasVibrator = true;
    OpenSettings();
    EXPECT_FALSE(Find(std::string(kDialog) + "Row_Vibrate/Text_NoVibrator")->activeSelf());
    Press(vibrate);
    EXPECT_FALSE(Util::Instance()->IsEnableVibrate());
    // Nothing may be recorded for this direct call. If the 30 slipped through, it would also stand
    // before the 40 in the list compared further down.
    Util::Instance()->Vibrate(30);
    EXPECT_TRUE(device->vibrations.empty()) << "switched off, nothing vibrates";
    Press(vibrate);
    EXPECT_TRUE(Util::Instance()->IsEnableVibrate());
    EXPECT_EQ(device->vibrations, std::vector<long>{40}) << "switching it on buzzes once";
    game.Close();
    game.Open();
    // The default of 0 matters: a key that was never written would read as 0 and fail.
    EXPECT_TRUE(game.store().GetInt("Vibrate", 0) == 1);
}

TEST_F(SettingsGame, StatisticsAfterAScriptedSessionAndAcrossARestart) {
    const double money = game.data().Money();
    // A session: the centre earns and serves while the player watches one advertisement.
    game.RunCoarse(120.0);
    // No callback is passed, as only the counting of the advertisement matters here. The second of
    // play after it brings the session to 120 + 1 = 121 s.
    GameEntry::SDK()->ShowRewardAds(AdsType::ji_income, nullptr);
    game.Run(1.0);
    nlohmann::json stats = BuildReport(game.world())["statistics"];
    EXPECT_DOUBLE_EQ(stats["moneyEarned"].get<double>(), game.data().Money() - money)
        << "nothing was spent, so every coin earned is in the wallet";
    EXPECT_EQ(stats["moneyEarnedSession"], stats["moneyEarned"]);
    // At one dog every two seconds, 121 s would bring about 60, so the limit of 10 leaves wide
    // room for the walk in and the queue.
    EXPECT_GT(stats["dogsServed"].get<int>(), 10) << "a dog every two seconds";
    EXPECT_EQ(stats["servedByBuilding"]["前厅"], stats["dogsServed"]) << "every dog registers once";
    EXPECT_GT(stats["servedByBuilding"]["休息处"].get<int>(), 0);
    EXPECT_NEAR(stats["secondsPlayed"].get<double>(), 121.0, 0.5) << "from the end of the loading screen";
    EXPECT_EQ(stats["adsWatched"], 1);
    // The best figure equals the present speed only as long as income has not dropped during the
    // session.
    EXPECT_DOUBLE_EQ(stats["bestIncomePerMinute"].get<double>(), game.data().AllBuildIncomeSpeed());
    EXPECT_EQ(stats["buildingsBuilt"], 3);

    // The page shows the same figures.
    ASSERT_TRUE(GameEntry::UI()->OpenUI<Page_Statistics>(UILevel::PopUp));
    game.Run(0.6);
    const Page_Statistics* page = GameEntry::UI()->GetUI<Page_Statistics>();
    // The expected texts come from the page's own formatter, so this checks that the right figure
    // stands in the right row, not how it is written. PlayTime has a case of its own below.
    const std::vector<std::string> texts = Page_Statistics::RowTexts(Statistics::Read());
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(page->Values[i]->text, texts[i]) << Page_Statistics::RowKeys()[i];
    // The name's parent is the whole row, which is switched off when there is no building for it.
    // Indexes 0 and 1 are in use, 2 is the first spare one.
    EXPECT_TRUE(page->BuildingNames[1]->gameObject()->parent()->activeSelf());
    EXPECT_FALSE(page->BuildingNames[2]->gameObject()->parent()->activeSelf())
        << "two service buildings are built";

    // These are copied out because stats is replaced by the new report after the restart.
    const double earned = stats["moneyEarned"];
    const double played = stats["secondsPlayed"];
    game.Close();
    // Had the 3600 been counted as play, secondsPlayed would break the upper limit below, which
    // leaves room only for the 3.2 s run after opening.
    game.Away(3600);
    game.Open();
    game.Run(3.2);
    stats = BuildReport(game.world())["statistics"];
    EXPECT_GE(stats["moneyEarned"].get<double>(), earned) << "the lifetime figures are stored";
    EXPECT_GE(stats["secondsPlayed"].get<double>(), played);
    EXPECT_LE(stats["secondsPlayed"].get<double>(), played + 3.2) << "time away is not time played";
    EXPECT_DOUBLE_EQ(stats["moneyEarnedSession"].get<double>(), 0.0) << "a new session starts from nothing";
    EXPECT_EQ(stats["adsWatched"], 1);
}

TEST_F(SettingsGame, TheSaveGoesOutToAFileAndComesBackAfterAFreshStart) {
    Quillon::Testing::TempDir folder;
    // The data folder is redirected before the dialog opens, so the export lands in this test's
    // own folder.
    game.game().FindService<AppPaths>()->dataDir = folder.path().string();
    game.data().SetMoney(12345);
    OpenSettings();
    ASSERT_TRUE(Find(std::string(kDialog) + "Saves")->activeSelf()) << "a desktop offers the buttons";
    Press(std::string(kDialog) + "Saves/Button_Export");
    const std::string file = folder.File(SaveMove::kFileName);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(TextOf(std::string(kDialog) + "Saves/Text_SaveStatus").find(file), std::string::npos)
        << "the player is told where the file is";

    // The wallet differs from the exported one from here on, so 1 means the running game and 12345
    // the file.
    game.data().SetMoney(1);
    Press(std::string(kDialog) + "Saves/Button_Import");
    const RestartRequest* request = SaveMove::PendingRestart();
    ASSERT_TRUE(request->requested) << "a sound file asks the launcher to start again with it";
    EXPECT_EQ(request->importFile, file);
    EXPECT_DOUBLE_EQ(game.data().Money(), 1.0) << "nothing changes before the game has closed";

    // The launcher's part: the game closes, the file takes the store's place, the game starts.
    game.Close();
    // The import has to fall between Close and Open: the running game still holds 1, and the
    // reopened one takes its money from the store.
    ASSERT_TRUE(Platform::SaveTransfer::Import(game.store(), file).ok);
    game.Open();
    EXPECT_DOUBLE_EQ(game.data().Money(), 12345.0);
}

TEST_F(SettingsGame, ADamagedSaveFileIsRefusedWithItsReason) {
    Quillon::Testing::TempDir folder;
    game.game().FindService<AppPaths>()->dataDir = folder.path().string();
    // The file exists under the very name the import looks for, so the refusal comes from its
    // content and not from a missing file.
    Quillon::Testing::WriteBytes(folder.File(SaveMove::kFileName), "not a save at all");
    OpenSettings();
    Press(std::string(kDialog) + "Saves/Button_Import");
    EXPECT_FALSE(SaveMove::PendingRestart()->requested);
    // rfind with position 0 matches only at the start, so this asks whether the status begins with
    // these words; the reason after them is not pinned.
    EXPECT_EQ(TextOf(std::string(kDialog) + "Saves/Text_SaveStatus").rfind("Nothing imported", 0), 0u)
        << TextOf(std::string(kDialog) + "Saves/Text_SaveStatus");
}

// At most the two largest units are shown and the rest is cut off, not rounded: 59.9 gives 59s,
// and 3 h 12 min 5 s loses its 5 seconds. A zero in the second unit stays, as in 1h 0m.
TEST(StatisticsPage, PlayTimeReadsAtAGlance) {
    const std::pair<double, const char*> cases[] = {{0, "0s"},
                                                    {59.9, "59s"},
                                                    {61, "1m 1s"},
                                                    {3600, "1h 0m"},
                                                    {3 * 3600 + 12 * 60 + 5, "3h 12m"},
                                                    {2 * 86400 + 5 * 3600, "2d 5h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Page_Statistics::PlayTime(seconds), text) << seconds;
}

} // namespace
