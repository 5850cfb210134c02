/*
 * Runs small UI scenes frame by frame to check a component that places a rect at a projected world
 * point, and a text field driven by taps and keys. The anchor tests replace the screen's
 * worldToScreen function with plain arithmetic, so the expected pixels can be worked out by hand.
 * Moving the followed object shows in the anchor only after a frame, so each test moves, runs a
 * frame and then reads.
 */
#include "UiTestScene.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WorldAnchor.h"

#include <gtest/gtest.h>

namespace Quillon::Platform {
namespace {

using Testing::UiScene;

TEST(UiWorldAnchor, AMarkerSitsWhereItsWorldPointIsOnScreenAndHidesOffCamera) {
    UiScene ui;
    GameObject* building = ui.game.scene().CreateGameObject("Building");
    building->transform().localPosition = {3, 0, 4};
    // A stand-in camera: x to the right, z up the screen, 50 pixels a metre, centred.
    UiScreen::Of(ui.game).worldToScreen = [](const glm::vec3& p) -> std::optional<glm::vec2> {
        // No value means the point has no place on the screen. The building moved to y = -20 gets
        // here, since its offset of 2 only raises the point to -18.
        if (p.y < -10) return std::nullopt;
        return glm::vec2(360 + p.x * 50, 640 - p.z * 50);
    };
    Button* marker = ui.ButtonAt("Marker", nullptr, {120, 120});
    auto* anchor = marker->gameObject()->AddComponent<WorldAnchor>();
    anchor->follow = building;
    anchor->worldOffset = {0, 2, 0};
    int clicks = 0;
    marker->onClick.AddListener([&] { ++clicks; });

    ui.game.Frame(1.0 / 60.0);
    EXPECT_TRUE(anchor->onScreen());
    const glm::vec2 centre = marker->gameObject()->GetComponent<RectTransform>()->ScreenCentre();
    // The followed point is (3, 0, 4) plus the offset, so (3, 2, 4): x is 360 + 3 * 50 = 510 and y
    // is 640 - 4 * 50 = 440. The projection ignores height within its limit.
    EXPECT_NEAR(centre.x, 510, 0.01f);
    EXPECT_NEAR(centre.y, 440, 0.01f);
    ui.Tap({510, 440});
    EXPECT_EQ(clicks, 1);

    building->transform().localPosition = {0, -20, 0};
    ui.game.Frame(1.0 / 60.0);
    EXPECT_FALSE(anchor->onScreen());
    ui.Tap({510, 440});
    // Where the building's new x and z of 0 would land if its height were ignored, so both the old
    // and the would-be place are tried.
    ui.Tap({360, 640});
    EXPECT_EQ(clicks, 1) << "a marker off the camera is neither drawn nor hit";
    EXPECT_TRUE(UiTestDriver::WhyNotPressable(ui.game, marker->gameObject()));

    ui.game.scene().Destroy(building);
    ui.game.Frame(1.0 / 60.0);
    // The anchor has to cope with a followed object that no longer exists, and treats it as off
    // screen.
    EXPECT_FALSE(anchor->onScreen());
}

// A wide label over a lot at the screen's side fades out while a side would cut it, and shows
// again, where it is projected, once it fits.
TEST(UiWorldAnchor, AWideLabelThatASideWouldCutFadesOut) {
    UiScene ui;
    GameObject* lot = ui.game.scene().CreateGameObject("Lot");
    UiScreen::Of(ui.game).worldToScreen = [](const glm::vec3& p) -> std::optional<glm::vec2> {
        return glm::vec2(p.x, 640.0f); // world x is the screen's pixel column
    };
    GameObject* label = ui.Box("Label", nullptr, {300, 60});
    auto* anchor = label->AddComponent<WorldAnchor>();
    anchor->follow = lot;
    anchor->keepInsideHalfWidth = 150.0f;
    auto centreAt = [&](float column) {
        lot->transform().localPosition = {column, 0, 0};
        ui.game.Frame(1.0 / 60.0);
        return label->GetComponent<RectTransform>()->ScreenCentre().x;
    };
    auto alpha = [&] {
        const auto* group = label->GetComponent<CanvasGroup>();
        return group ? group->alpha : 1.0f;
    };
    struct Case {
        float column;
        bool shown;
    };
    // The canvas is 1080 units across the 720-pixel screen: the label's half is 100 pixels.
    for (const Case c : {Case{360, true}, Case{700, false}, Case{620, true}, Case{10, false}, Case{100, true},
                         Case{760, false}, Case{-40, false}, Case{500, true}}) {
        // centreAt has to come first, as it moves the lot and runs the frame that alpha then
        // reads. Touching the edge still fits: 620 + 100 = 720 and 100 - 100 = 0 are shown, while
        // 700 + 100 = 800 is cut.
        EXPECT_NEAR(centreAt(c.column), c.column, 0.01f) << "placed where projected, never slid";
        EXPECT_EQ(alpha(), c.shown ? 1.0f : 0.0f) << "point at column " << c.column;
    }
}

TEST(UiInputField, AClickFocusesItKeysTypeAndAPressElsewhereEndsTheEdit) {
    UiScene ui;
    GameObject* box = ui.Box("Field", nullptr, {600, 100});
    auto* field = box->AddComponent<InputField>();
    field->textComponent = NewUiObject(ui.game.scene(), "Text", box)->AddComponent<Text>();
    field->characterLimit = 6;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });

    ui.Tap(ui.Screen({0, 0}));
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(ui.events->selected(), box);
    for (const char* key : {"G", "O", "Space", "1", "2", "3", "4", "5"})
        ui.Step([&] { ui.input().PressKey(key); });
    // Eight keys were pressed; the space counts towards the limit, so the 4 and the 5 are dropped.
    EXPECT_EQ(field->text(), "go 123") << "six characters at most";
    ui.Step([&] { ui.input().PressKey("Backspace"); });
    EXPECT_EQ(field->text(), "go 12");
    // Only the start is compared during the edit, which leaves room for something shown after the
    // value. Once the edit ends, the whole text has to match.
    EXPECT_EQ(field->textComponent->text.rfind("go 12", 0), 0u);

    ui.Tap(ui.Screen({0, 600}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "go 12");
    EXPECT_EQ(field->textComponent->text, "go 12");
    ui.Step([&] { ui.input().PressKey("X"); });
    EXPECT_EQ(field->text(), "go 12") << "an unfocused field ignores the keyboard";
}

} // namespace
} // namespace Quillon::Platform
