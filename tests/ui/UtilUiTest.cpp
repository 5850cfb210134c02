/*
 * Checks the interface helpers behind Util (the counting text, panel transitions and network
 * check), icon setting and the localised text component. UiWorld adds a canvas to PanelWorld; the
 * transition tests start a movement on an element, run frames for a set time and then read alpha,
 * scale or position. Callback counters run on through a test, so an expected number is the total
 * so far. Some tests change timeScale because it matters whether a transition follows game time or
 * real time.
 */
#include "PanelTestSupport.h"

#include "core/LocalizationManager.h"
#include "core/LocalizationText.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

using Testing::PanelWorld;

// The constructor makes the canvas so that it exists before the first Element call. The member's
// nullptr default is applied before the constructor body runs, so it does not overwrite the
// canvas.
struct UiWorld : PanelWorld {
    UiWorld() {
        canvas = Platform::NewUiObject(game.scene(), "Canvas", nullptr);
        canvas->AddComponent<Platform::Canvas>();
    }
    Platform::GameObject* Element(const std::string& name, glm::vec2 size) {
        Platform::GameObject* o = Platform::NewUiObject(game.scene(), name, canvas);
        // Elements start anchored at the centre; a test that needs another anchor, like the bottom
        // sheet, changes it afterwards.
        o->GetComponent<Platform::RectTransform>()->Place({0.5f, 0.5f}, size);
        return o;
    }
    Platform::GameObject* canvas = nullptr;
};

TEST(RunText, CountsUpInTheSameAbbreviatedFormatAsAtRest) {
    UiWorld w;
    auto* text = w.Element("Text_MoneyNumber", {300, 80})->AddComponent<Platform::Text>();
    text->text = "before";
    int done = 0;
    // With equal ends there is nothing to animate: no tween is returned and the callback runs
    // inside the call.
    EXPECT_EQ(Util::Instance()->RunText(text, 500, 500, [&] { ++done; }), nullptr);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(text->text, "before") << "equal values leave the text alone";
    // A falling value, 800 to 500, is not counted down either: the callback has run before any
    // frame passes, taking done from 1 to 2.
    Util::Instance()->RunText(text, 800, 500, [&] { ++done; });
    EXPECT_EQ(done, 2);

    Util::Instance()->RunText(text, 1000, 2500, [&] { ++done; });
    w.Frames(0.1);
    // No raw "1623" between "1K" and "2.5K": the counter does not flicker between formats.
    ASSERT_FALSE(text->text.empty());
    EXPECT_EQ(text->text.back(), 'K') << text->text;
    // stod reads the leading number and stops at the K, so a text of "1.6K" would give 1.6. The
    // strict bounds show that the counter is between its ends and has not finished.
    const double mid = std::stod(text->text);
    EXPECT_GT(mid, 1.0);
    EXPECT_LT(mid, 2.5);
    w.Frames(0.25);
    EXPECT_EQ(text->text, "2.5K");
    EXPECT_EQ(done, 3);
}

TEST(PanelTransitions, DoScalePopsInOnRealTimeAndCallsBackAtEveryStep) {
    UiWorld w;
    Platform::GameObject* bg = w.Element("Bg", {800, 900});
    // Starting faded shows that DoScale restores the alpha. DoHide leaves it at 0, so without this
    // a panel shown again would scale in unseen.
    bg->AddComponent<Platform::CanvasGroup>()->alpha = 0.2f;
    w.game.time().timeScale = 0.0f; // the game is paused: the pop-in still plays
    int steps = 0, done = 0;
    Util::Instance()->DoScale(
        &bg->transform(), [&] { ++steps; }, [&] { ++done; });
    EXPECT_FLOAT_EQ(bg->GetComponent<Platform::CanvasGroup>()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(bg->transform().localScale.x, 0.0f);
    // The checks follow the bounce: about 1.1 after 0.26 s, about 0.96 after 0.56 s and exactly 1
    // after 0.86 s. The tolerance is there because a frame need not land right on a turning point.
    w.Frames(0.26);
    EXPECT_NEAR(bg->transform().localScale.x, 1.1f, 0.02f);
    w.Frames(0.3);
    EXPECT_NEAR(bg->transform().localScale.x, 0.96f, 0.02f);
    EXPECT_EQ(done, 0);
    w.Frames(0.3);
    EXPECT_FLOAT_EQ(bg->transform().localScale.x, 1.0f);
    EXPECT_EQ(done, 1);
    // More than 30 calls within 0.86 s rules out one call per stage of the bounce; the step
    // callback runs as the scale is updated.
    EXPECT_GT(steps, 30);

    // DoHide fades and shrinks in a quarter of a second.
    Util::Instance()->DoHide(&bg->transform(), [&] { ++done; });
    w.Frames(0.3);
    EXPECT_FLOAT_EQ(bg->GetComponent<Platform::CanvasGroup>()->alpha, 0.0f);
    EXPECT_FLOAT_EQ(bg->transform().localScale.x, 0.0f);
    EXPECT_EQ(done, 2);
}

TEST(PanelTransitions, ANewTransitionStopsTheRunningOne) {
    UiWorld w;
    Platform::GameObject* bg = w.Element("Bg", {800, 900});
    int first = 0, second = 0;
    Util::Instance()->DoScale(&bg->transform(), {}, [&] { ++first; });
    w.Frames(0.2);
    // This starts on the same transform after 0.2 s, before the first pop-in can finish. The first
    // is dropped along with its callback; if both ran, they would fight over the scale and first
    // would reach 1.
    Util::Instance()->DoScale(&bg->transform(), {}, [&] { ++second; });
    w.Frames(1.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(PanelTransitions, SheetsSlideByTheirHeightAndDropPanelsFallFromTheScreenTop) {
    UiWorld w;
    auto* sheet = w.Element("down", {1080, 600})->GetComponent<Platform::RectTransform>();
    // Anchored to the bottom edge, the 600 high sheet moves between -300 and 300, which is exactly
    // its own height.
    sheet->anchorMin = sheet->anchorMax = {0.5f, 0.0f};
    int done = 0;
    Util::Instance()->DoRectMoveUp(sheet, [&] { ++done; });
    EXPECT_FLOAT_EQ(sheet->anchoredPosition().y, -300);
    w.Frames(0.25);
    EXPECT_FLOAT_EQ(sheet->anchoredPosition().y, 300);
    EXPECT_EQ(done, 1);

    // The way down runs on game time: twice as fast at double speed.
    w.game.time().timeScale = 2.0;
    Util::Instance()->DoRectMoveDown(sheet, [&] { ++done; });
    // At double speed, 0.12 s of frames is 0.24 s of game time, enough for the sheet to get all
    // the way down.
    w.Frames(0.12);
    EXPECT_FLOAT_EQ(sheet->anchoredPosition().y, -300);
    EXPECT_EQ(done, 2);

    auto* study = w.Element("Study", {1080, 1920})->GetComponent<Platform::RectTransform>();
    Util::Instance()->DoAnimInstudyCome(study, [&] { ++done; });
    EXPECT_NEAR(study->anchoredPosition().y, 1920, 0.5f);
    w.Frames(0.3);
    EXPECT_FLOAT_EQ(study->anchoredPosition().y, 0);
    Util::Instance()->DoAnimInstudyHide(study, [&] { ++done; });
    // At scale 2 these 0.2 s are already 0.4 s of game time, yet done stays at 3, so the hide does
    // not follow the game's speed. The next 0.25 s brings real time to 0.45 s and the callback
    // with it.
    w.Frames(0.2);
    EXPECT_EQ(done, 3) << "0.4 s of real time, whatever the game speed";
    w.Frames(0.25);
    EXPECT_NEAR(study->anchoredPosition().y, 1920, 0.5f);
    EXPECT_EQ(done, 4);
}

TEST(UtilUi, SetIconAndTheNetworkCheck) {
    UiWorld w;
    auto* image = w.Element("Icon", {100, 100})->AddComponent<Platform::Image>();
    UtilExtension::SetIcon(image, "Icon_前厅");
    EXPECT_EQ(image->atlas, "IconAtlas");
    EXPECT_EQ(image->sprite, "Icon_前厅");

    auto device = std::make_shared<DeviceInfo>();
    w.game.SetService<DeviceInfo>(device);
    Platform::LogCapture log;
    EXPECT_TRUE(Util::Instance()->IsNetworkReachability());
    EXPECT_TRUE(log.Contains("当前网络环境:WIFI"));
    // The shared service object is changed in place; the next check has to read the flag again and
    // not reuse its earlier answer.
    device->networkReachable = false;
    EXPECT_FALSE(Util::Instance()->IsNetworkReachability());
    EXPECT_TRUE(log.Contains("当前网络环境:无网络"));
}

TEST(LocalizationText, ShowsItsKeysTextAndFollowsLanguageChanges) {
    UiWorld w;
    auto device = std::make_shared<DeviceInfo>();
    device->language = SystemLanguage::Chinese;
    w.game.SetService<DeviceInfo>(device);

    // Made before the localisation manager exists: keeps its template text, no subscription.
    auto* early = w.Element("Early", {300, 80})->AddComponent<LocalizationText>();
    early->Key = "金钱不足";
    early->text = "template";
    // The component looks for the manager as this frame runs. Finding none, it stays unregistered
    // and later ignores the language event, even though a manager exists by then.
    w.Frames(1.0 / 60.0);
    EXPECT_EQ(early->text, "template");
    EXPECT_FALSE(early->m_isRegister);

    // Instance() brings the manager into being, so this call has to stay below the early element's
    // frame.
    LocalizationManager* manager = LocalizationManager::Instance();
    LocalizationData money, tier;
    money.Key = money.Chinese = "金钱不足";
    money.English = "Not enough money";
    tier.Key = tier.English = "Tier";
    manager->m_Language = {money, tier};
    auto* title = w.Element("Title", {300, 80})->AddComponent<LocalizationText>();
    title->Key = "金钱不足";
    w.Frames(1.0 / 60.0);
    EXPECT_TRUE(title->m_isRegister);
    EXPECT_EQ(title->text, "金钱不足");
    EXPECT_EQ(title->Language, SystemLanguage::Chinese);
    title->ChangeKey("Tier");
    EXPECT_EQ(title->text, "Tier") << "an empty Chinese text falls back to English";

    device->language = SystemLanguage::English;
    title->Key = "金钱不足";
    EventManager::Instance()->Send(EventID::LanguageChanged);
    EXPECT_EQ(title->text, "Not enough money");
    EXPECT_EQ(early->text, "template");

    w.game.scene().Destroy(title->gameObject());
    w.Frames(1.0 / 60.0);
    // Zero covers both elements: the early one never subscribed, and the title gave up its
    // subscription when it was destroyed.
    EXPECT_EQ(EventManager::Instance()->HandlerCount(EventID::LanguageChanged), 0u);
}

} // namespace
} // namespace Quillon
