// The layout pass runs when something reads the layout, not on every frame: each kind of reader
// must see the UI arranged as it stands, never an arrangement made before the UI changed.
#include "UiTestScene.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/WorldAnchor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Quillon::Platform {
namespace {

using Testing::UiScene;

// A column at the top of the screen whose second row only gets its place from the layout.
struct Column {
    UiScene ui;
    GameObject* column = ui.Box("Column", nullptr, {600, 600}, {0, 300});
    GameObject* first = ui.Box("First", column, {600, 200});
    Button* second = nullptr;
    int clicks = 0;
    Column() {
        column->AddComponent<VerticalLayoutGroup>();
        second = ui.ButtonAt("Second", column, {600, 200}, {0, 250}); // until laid out
        second->onClick.AddListener([this] { ++clicks; });
    }
    // Where the layout puts the second row's centre: 300 + 300 - 200 - 100 canvas units up.
    glm::vec2 SecondCentre() const { return ui.Screen({0, 300}); }
};

TEST(UiLayoutOnDemand, EveryReaderSeesTheRowsArrangedAfterAFrameWithoutInput) {
    const std::vector<std::pair<std::string, std::function<void(Column&)>>> readers = {
        {"a screen rectangle",
         [](Column& c) {
             const glm::vec2 centre = c.second->gameObject()->GetComponent<RectTransform>()->ScreenCentre();
             EXPECT_NEAR(centre.x, c.SecondCentre().x, 0.01f);
             EXPECT_NEAR(centre.y, c.SecondCentre().y, 0.01f);
         }},
        {"a screen point in local coordinates",
         [](Column& c) {
             const glm::vec2 local =
                 c.second->gameObject()->GetComponent<RectTransform>()->ScreenToLocal(c.SecondCentre());
             EXPECT_NEAR(local.x, 0.0f, 0.01f);
             EXPECT_NEAR(local.y, 0.0f, 0.01f);
         }},
        {"a hit test",
         [](Column& c) { EXPECT_EQ(c.ui.events->Raycast(c.SecondCentre()), c.second->gameObject()); }},
        {"a tap",
         [](Column& c) {
             c.ui.Tap(c.SecondCentre());
             EXPECT_EQ(c.clicks, 1);
         }},
    };
    for (const auto& [reader, read] : readers) {
        SCOPED_TRACE(reader);
        Column c;
        c.ui.game.Frame(1.0 / 60.0);
        read(c);
    }
}

TEST(UiLayoutOnDemand, ARowShownByATapMovesTheRowsBelowItForLaterReadersOfTheSameFrame) {
    Column c;
    GameObject* inserted = c.ui.Box("Inserted", c.column, {600, 100});
    inserted->SetActive(false);
    inserted->SetSiblingIndex(1); // between the two rows once shown
    Button* show = c.ui.ButtonAt("Show", nullptr, {200, 100}, {0, -500});
    show->onClick.AddListener([&] { inserted->SetActive(true); });
    c.ui.Tap(c.ui.Screen({0, -500}));
    ASSERT_TRUE(inserted->activeSelf());
    // Read in the frame of the tap: the layout made for that frame's input is stale now.
    const glm::vec2 centre = c.second->gameObject()->GetComponent<RectTransform>()->ScreenCentre();
    EXPECT_NEAR(centre.y, c.ui.Screen({0, 200}).y, 0.01f) << "the second row moved down by 100";
}

TEST(UiLayoutOnDemand, TheDrawingPassServesTheNextInputUnlessTheScreenChangedSize) {
    UiScene ui;
    GameObject* building = ui.game.scene().CreateGameObject("Building");
    UiScreen::Of(ui.game).worldToScreen = [](const glm::vec3& p) -> std::optional<glm::vec2> {
        return glm::vec2(p.x, p.z);
    };
    building->transform().localPosition = {360, 0, 640}; // the middle of the 720×1280 screen
    Button* marker = ui.ButtonAt("Marker", nullptr, {120, 120});
    auto* anchor = marker->gameObject()->AddComponent<WorldAnchor>();
    anchor->follow = building;
    int clicks = 0;
    marker->onClick.AddListener([&] { ++clicks; });

    ui.game.Frame(1.0 / 60.0);
    UiTree::UpdateLayoutForDrawing(ui.game.scene());
    ui.Tap({360, 640});
    EXPECT_EQ(clicks, 1) << "the next frame's tap hits what was drawn";

    // A bigger window: the same world point is elsewhere on the canvas, so the drawn layout is
    // not reused for the next input.
    UiTree::UpdateLayoutForDrawing(ui.game.scene());
    ui.input().screenSize = {1440.0f, 2560.0f};
    building->transform().localPosition = {1000, 0, 2000};
    ui.Tap({1000, 2000});
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace Quillon::Platform
