/*
 * Checks how anchors, pivot, size and position of UI rectangles become pixels on a 720×1280
 * screen. The reference canvas is 1080×1920, so one unit is 2/3 of a pixel. Canvas positions have
 * y up while screen boxes are measured down from the top-left, which is why an upward move is
 * subtracted in the expected values. Rectangles are read straight after each change, with no frame
 * run in between.
 */
#include "UiTestScene.h"

#include <gtest/gtest.h>

namespace Quillon::Platform {
namespace {

using Testing::UiScene;

void ExpectBox(const UiBox& box, float x, float y, float w, float h) {
    EXPECT_NEAR(box.x, x, 0.01f);
    EXPECT_NEAR(box.y, y, 0.01f);
    EXPECT_NEAR(box.w, w, 0.01f);
    EXPECT_NEAR(box.h, h, 0.01f);
}

TEST(UiCanvas, ScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        glm::vec2 screen;
        float match, factor;
    } cases[] = {
        {{1080, 1920}, 0.5f, 1.0f},
        {{720, 1280}, 0.5f, 2.0f / 3.0f},
        {{1440, 1920}, 0.0f, 4.0f / 3.0f}, // by width
        {{1440, 1920}, 1.0f, 1.0f},        // by height
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
    };
    // The expected factors fit a blend by powers, not a plain average. For 2160×1920 the width
    // ratio is 2 and the height ratio 1, and a match of 0.5 gives the square root of 2 instead of
    // 1.5.
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, {1080, 1920}, c.match), c.factor, 1e-4f) << c.screen.x;

    UiScene ui;
    // The canvas keeps its reference size in units although the screen is smaller; only its
    // rectangle in pixels is 720×1280.
    EXPECT_NEAR(ui.canvas->Size().x, 1080.0f, 0.01f);
    EXPECT_NEAR(ui.canvas->Size().y, 1920.0f, 0.01f);
    ExpectBox(ui.root->GetComponent<RectTransform>()->ScreenRect(), 0, 0, 720, 1280);
}

TEST(UiRectTransform, AnchorsPivotPositionAndSizeGiveTheScreenRectangle) {
    UiScene ui;
    const float k = 2.0f / 3.0f; // pixels per canvas unit
    // Size is the span of the anchors plus sizeDelta: in the stretched case 1080 - 60 = 1020 units
    // give 680 pixels. In the bottom sheet, the pivot at the top and a y of 600 put the top edge
    // 600 units above the screen's bottom, at pixel 880.
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        UiBox expected;
    } cases[] = {
        {"centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {300, 150},
         {0, 0},
         {360 - 150 * k, 640 - 75 * k, 300 * k, 150 * k}},
        {"moved right and up",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {300, 150},
         {90, 30},
         {360 - 150 * k + 90 * k, 640 - 75 * k - 30 * k, 300 * k, 150 * k}},
        {"bottom-left corner, pivot at its own corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {200, 100},
         {0, 0},
         {0, 1280 - 100 * k, 200 * k, 100 * k}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-60, -120}, {0, 0}, {20, 40, 680, 1200}},
        {"bottom sheet: full width, pivot at its top",
         {0, 0},
         {1, 0},
         {0.5f, 1},
         {0, 600},
         {0, 600},
         {0, 1280 - 600 * k, 720, 600 * k}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 180}, {0, 0}, {0, 0, 720, 180 * k}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* o = NewUiObject(ui.game.scene(), c.what, ui.root);
        auto* rt = o->GetComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->SetAnchoredPosition(c.position);
        ExpectBox(rt->ScreenRect(), c.expected.x, c.expected.y, c.expected.w, c.expected.h);
    }
}

TEST(UiRectTransform, ChildrenFollowTheirParentsScaleAndRotation) {
    UiScene ui;
    GameObject* panel = ui.Box("Panel", nullptr, {600, 600});
    GameObject* corner = ui.Box("Corner", panel, {100, 100});
    auto* cornerRect = corner->GetComponent<RectTransform>();
    cornerRect->Place({1, 1}, {100, 100}, {-50, -50}); // inside the top-right corner

    // The panel reaches 300 units from its centre, so the small box has its centre 250 units right
    // and 250 up.
    const glm::vec2 centre = cornerRect->ScreenCentre();
    EXPECT_NEAR(centre.x, 360 + 250 * (2.0f / 3.0f), 0.01f);
    EXPECT_NEAR(centre.y, 640 - 250 * (2.0f / 3.0f), 0.01f);

    // Half the size: the corner moves half-way to the centre.
    panel->transform().localScale = glm::vec3(0.5f);
    EXPECT_NEAR(cornerRect->ScreenCentre().x, 360 + 125 * (2.0f / 3.0f), 0.01f);
    EXPECT_NEAR(cornerRect->ScreenRect().w, 50 * (2.0f / 3.0f), 0.01f);

    // A quarter turn counter-clockwise: top-right goes to top-left.
    panel->transform().localScale = glm::vec3(1.0f);
    // The scale is back at 1, so the distance is 250 again. The turn takes (250, 250) to (-250,
    // 250): on screen only x moves to the other side.
    panel->GetComponent<RectTransform>()->SetRotationZ(90);
    const glm::vec2 turned = cornerRect->ScreenCentre();
    EXPECT_NEAR(turned.x, 360 - 250 * (2.0f / 3.0f), 0.05f);
    EXPECT_NEAR(turned.y, 640 - 250 * (2.0f / 3.0f), 0.05f);
    EXPECT_TRUE(cornerRect->ContainsScreenPoint(turned));
    // The hit test follows the rotation, so the place the box has left no longer counts as inside.
    EXPECT_FALSE(cornerRect->ContainsScreenPoint(centre));
}

TEST(UiRectTransform, SetSizeKeepsTheAnchors) {
    UiScene ui;
    GameObject* o = NewUiObject(ui.game.scene(), "Bar", ui.root);
    auto* rt = o->GetComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    // Horizontally the anchors already span 1080 units, so a width of 800 is stored as -280.
    // Vertically they coincide, and a height of 40 needs no such correction.
    rt->SetSize({800, 40});
    EXPECT_FLOAT_EQ(rt->sizeDelta.x, 800 - 1080);
    EXPECT_NEAR(rt->width(), 800, 0.01f);
    EXPECT_NEAR(rt->height(), 40, 0.01f);
}

} // namespace
} // namespace Quillon::Platform

#include "platform/ui/UiBuild.h"

namespace Quillon::Platform {
namespace {

TEST(UiBuild, StretchedElementsKeepTheirMargins) {
    Testing::UiScene ui;
    // The margins are left, right, top and bottom. 30 + 60 leaves 990 units of width and 90 + 150
    // leaves 1680 of height, so the box is 660×1120 pixels with its corner at (20, 60).
    GameObject* inner = UiBuild::Stretched(ui.game.scene(), "Inner", ui.root, {30, 60, 90, 150});
    const UiBox box = inner->GetComponent<RectTransform>()->ScreenRect();
    const float k = 2.0f / 3.0f;
    EXPECT_NEAR(box.x, 30 * k, 0.01f);
    EXPECT_NEAR(box.y, 90 * k, 0.01f);
    EXPECT_NEAR(box.w, (1080 - 90) * k, 0.01f);
    EXPECT_NEAR(box.h, (1920 - 240) * k, 0.01f);
}

} // namespace
} // namespace Quillon::Platform
