/*
 * Drives single buttons on a bare canvas through real pointer input and checks what they report.
 * ButtonWorld sets up the canvas and the event system, and its tests either click through
 * UiTestDriver or feed one pointer change per frame with Step. Results are read from local
 * counters, the button's own state and the list of sounds played. The last test uses the same
 * world to gray a button with its children and to put everything back.
 */
#include "PanelTestSupport.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiTestDriver.h"
#include "ui/GrayOut.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

using Testing::PanelWorld;

struct ButtonWorld : PanelWorld {
    ButtonWorld() {
        canvas = Platform::NewUiObject(game.scene(), "Canvas", nullptr);
        canvas->AddComponent<Platform::Canvas>();
        Platform::EventSystem::Of(game);
    }
    // Places a button of 300 by 120 units around the given point, measured from the middle of the
    // canvas. It carries an image of its own, which the graying test counts.
    MyButton* Make(const std::string& name, glm::vec2 position = {0, 0}) {
        Platform::GameObject* o = Platform::NewUiObject(game.scene(), name, canvas);
        o->GetComponent<Platform::RectTransform>()->Place({0.5f, 0.5f}, {300, 120}, position);
        o->AddComponent<Platform::Image>();
        return o->AddComponent<MyButton>();
    }
    glm::vec2 Screen(glm::vec2 p) { return canvas->GetComponent<Platform::Canvas>()->CanvasToScreen(p); }
    // Runs one frame with the input given by feed. BeginFrame has to come before the feeding and
    // the game frame after it, so a press, a move and a release each get a frame of their own.
    void Step(const std::function<void(Platform::Input&)>& feed) {
        auto& input = *game.FindService<Platform::Input>();
        input.BeginFrame();
        feed(input);
        game.Frame(1.0 / 60.0);
    }
    // Counts from the start of the world and is never reset, so a second click would raise it to
    // 2.
    int Clicks() const {
        return static_cast<int>(
            std::count(audio->PlayedSounds().begin(), audio->PlayedSounds().end(), "TX_Sn_btn"));
    }
    Platform::GameObject* canvas = nullptr;
};

TEST(MyButton, EveryClickSoundsAndHidesTheButtonTips) {
    ButtonWorld w;
    MyButton* button = w.Make("Button_Study");
    int actions = 0, tipsHidden = 0;
    button->AddListener([&] { ++actions; });
    int owner = 0;
    EventManager::Instance()->Register(EventID::HideButtonTip,
                                       {&owner, 0, [&](int, const EventParams&) { ++tipsHidden; }});
    // Click returns a description of the problem, so an empty result means the button was really
    // hit.
    ASSERT_FALSE(Platform::UiTestDriver::Click(w.game, button->gameObject()));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(w.Clicks(), 1);
    EXPECT_EQ(tipsHidden, 1);

    button->RemoveAllListeners();
    Platform::UiTestDriver::Click(w.game, button->gameObject());
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(w.Clicks(), 1) << "the sound listener goes too";
}

TEST(MyButton, ADragButtonFiresOnlyWhenReleasedOnIt) {
    ButtonWorld w;
    MyButton* button = w.Make("Button_Drag");
    button->IsDragButton = true;
    int actions = 0;
    button->AddListener([&] { ++actions; });
    // The one listener counted here is the click sound. The action is kept in Action() and runs
    // from the release instead.
    EXPECT_EQ(button->onClick.Count(), 1u) << "a drag button keeps its action apart from the click";
    ASSERT_TRUE(button->Action());

    const glm::vec2 at = w.Screen({0, 0});
    // Pressed, dragged off, released elsewhere: nothing.
    w.Step([&](Platform::Input& in) { in.PressPointer(at); });
    EXPECT_TRUE(button->_isClick);
    // Leaving the button clears _isClick, so the release that follows has no press to complete.
    w.Step([&](Platform::Input& in) { in.MovePointer(at + glm::vec2(0, 300)); });
    EXPECT_FALSE(button->_isClick);
    w.Step([&](Platform::Input& in) { in.ReleasePointer(at + glm::vec2(0, 300)); });
    EXPECT_EQ(actions, 0);

    // Pressed and released on it: the action runs (and the click sounds).
    ASSERT_FALSE(Platform::UiTestDriver::Click(w.game, button->gameObject()));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(w.Clicks(), 1);
}

// The release is reported even when the pointer is let go far outside. The button reaches 150
// units to each side of its middle, so the small move of 5 stays on it while the release at 400
// does not.
TEST(MyButton, AHoldReportsItsPressAndItsReleaseWherever) {
    ButtonWorld w;
    MyButton* button = w.Make("Button_LevelUp");
    std::vector<std::string> log;
    button->onPointerDown.AddListener([&] { log.push_back("down"); });
    button->onRelease.AddListener([&] { log.push_back("release"); });
    const glm::vec2 at = w.Screen({0, 0});
    w.Step([&](Platform::Input& in) { in.PressPointer(at); });
    EXPECT_TRUE(button->IsHeld());
    w.Step([&](Platform::Input& in) { in.MovePointer(at + glm::vec2(5, 0)); });
    w.Step([&](Platform::Input& in) { in.ReleasePointer(at + glm::vec2(400, 0)); });
    EXPECT_FALSE(button->IsHeld());
    EXPECT_EQ(log, (std::vector<std::string>{"down", "release"}));

    // Switched off after one full press and release, so the log must stay at its 2 entries through
    // the next pair.
    button->SetInteractable(false);
    w.Step([&](Platform::Input& in) { in.PressPointer(at); });
    w.Step([&](Platform::Input& in) { in.ReleasePointer(at); });
    EXPECT_EQ(log.size(), 2u) << "a disabled button is not held";
}

TEST(GrayOut, GraysEveryImageUnderTheButtonAndOptionallyItsTextsAndInput) {
    ButtonWorld w;
    MyButton* button = w.Make("Btn_RankCanUp");
    Platform::GameObject* icon = Platform::NewUiObject(w.game.scene(), "Icon", button->gameObject());
    icon->AddComponent<Platform::Image>();
    Platform::GameObject* hidden = Platform::NewUiObject(w.game.scene(), "Hidden", button->gameObject());
    hidden->AddComponent<Platform::Image>();
    hidden->SetActive(false);
    Platform::GameObject* label = Platform::NewUiObject(w.game.scene(), "Text_Cost", button->gameObject());
    auto* text = label->AddComponent<Platform::Text>();
    // The argument true takes in inactive children too, which gives three images: the button's
    // own, the icon and the hidden one.
    auto images = button->gameObject()->GetComponentsInChildren<Platform::Image>(true);
    ASSERT_EQ(images.size(), 3u);

    // With both flags off only the images change, the hidden one included. The text keeps its
    // empty material.
    SetButtonGray(button->gameObject(), true, false, false);
    for (auto* image : images)
        EXPECT_EQ(image->material, "gray_mat");
    EXPECT_EQ(text->material, "");
    EXPECT_TRUE(button->interactable) << "interactability is left alone without the flag";

    SetButtonGray(button->gameObject(), true, true, true);
    EXPECT_EQ(text->material, "gray_mat");
    EXPECT_FALSE(button->interactable);

    // Going back needs the same flags as before, so that the text and the input are restored along
    // with the images.
    SetButtonGray(button->gameObject(), false, true, true);
    for (auto* image : images)
        EXPECT_EQ(image->material, "");
    EXPECT_EQ(text->material, "");
    EXPECT_TRUE(button->interactable);

    // The sprite swap of the research rows remembers what it replaced.
    auto* own = button->gameObject()->GetComponent<Platform::Image>();
    own->sprite = "Btn_Blue";
    std::string remembered;
    SetButtonGraySprite(own, true, remembered);
    EXPECT_EQ(own->sprite, "Bt_yj_灰按钮");
    // Graying twice must not store the gray sprite as the remembered one. The first call keeps
    // Btn_Blue, the second leaves it alone, and the last call can still bring it back.
    SetButtonGraySprite(own, true, remembered);
    SetButtonGraySprite(own, false, remembered);
    EXPECT_EQ(own->sprite, "Btn_Blue");
}

} // namespace
} // namespace Quillon
