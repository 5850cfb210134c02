/*
 * Checks layout groups, scroll lists, toggles, sliders and the UI test driver on a simulated
 * screen. The layout tests set sizes and spacing, call UiTree::UpdateLayout and compare positions
 * through TopLeftIn; the widget tests send taps, drags or wheel steps and read the resulting
 * value, offset or callbacks. ScrollList builds the list that both scrolling tests share. Expected
 * numbers are in canvas units, 1.5 of them to a pixel.
 */
#include "UiTestScene.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/UiTree.h"

#include <gtest/gtest.h>

namespace Quillon::Platform {
namespace {

using Testing::UiScene;

// Top-left corner of a child, measured right and down from its parent's top-left, in canvas units.
glm::vec2 TopLeftIn(const RectTransform& child, const RectTransform& parent) {
    // Corner 1 is the top-left one. Screen y grows downward, so a child below its parent's top
    // edge already gives a positive difference and no sign has to be turned.
    const auto c = child.ScreenCorners(), p = parent.ScreenCorners();
    return (c[1] - p[1]) * 1.5f; // 1.5 canvas units per pixel on the test screen
}

TEST(UiLayout, AColumnStacksItsChildrenWithPaddingSpacingAndAlignment) {
    UiScene ui;
    GameObject* column = ui.Box("Column", nullptr, {600, 1000});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the checks below start at 20 from the top and lose 10
    // + 10 of the width.
    group->padding = {10, 10, 20, 20};
    group->spacing = 15;
    group->childAlignment = TextAnchor::UpperCenter;
    GameObject* a = ui.Box("A", column, {200, 100});
    GameObject* b = ui.Box("B", column, {400, 50});
    GameObject* hidden = ui.Box("Hidden", column, {400, 500});
    // An inactive child takes neither height nor spacing. If it did, C would start 515 units below
    // the 200 expected.
    hidden->SetActive(false);
    GameObject* c = ui.Box("C", column, {300, 80});
    UiTree::UpdateLayout(ui.game.scene());

    const auto& own = *column->GetComponent<RectTransform>();
    EXPECT_NEAR(TopLeftIn(*a->GetComponent<RectTransform>(), own).x, 200, 0.1f); // (600-200)/2
    EXPECT_NEAR(TopLeftIn(*a->GetComponent<RectTransform>(), own).y, 20, 0.1f);
    EXPECT_NEAR(TopLeftIn(*b->GetComponent<RectTransform>(), own).y, 20 + 100 + 15, 0.1f);
    EXPECT_NEAR(TopLeftIn(*b->GetComponent<RectTransform>(), own).x, 100, 0.1f);
    EXPECT_NEAR(TopLeftIn(*c->GetComponent<RectTransform>(), own).y, 20 + 100 + 15 + 50 + 15, 0.1f);

    // Growing to the content, as a scroll list's content does.
    group->fitContentHeight = true;
    group->childForceExpandWidth = true;
    UiTree::UpdateLayout(ui.game.scene());
    EXPECT_NEAR(own.height(), 20 + 100 + 15 + 50 + 15 + 80 + 20, 0.1f);
    // 600 less 10 of padding on each side; before the forced expansion B kept its own width of
    // 400.
    EXPECT_NEAR(b->GetComponent<RectTransform>()->width(), 580, 0.1f);
}

TEST(UiLayout, ARowAndAGridPlaceTheirChildren) {
    UiScene ui;
    GameObject* row = ui.Box("Row", nullptr, {1000, 200});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 20;
    h->childAlignment = TextAnchor::MiddleRight;
    GameObject* a = ui.Box("A", row, {100, 100});
    GameObject* b = ui.Box("B", row, {200, 50});
    UiTree::UpdateLayout(ui.game.scene());
    const auto& rowRect = *row->GetComponent<RectTransform>();
    // The children and the gap take 100 + 20 + 200 = 320, and the right alignment pushes that
    // whole block to the edge, so A starts at 680 and B at 800.
    EXPECT_NEAR(TopLeftIn(*a->GetComponent<RectTransform>(), rowRect).x, 1000 - 320, 0.1f);
    EXPECT_NEAR(TopLeftIn(*a->GetComponent<RectTransform>(), rowRect).y, 50, 0.1f);
    EXPECT_NEAR(TopLeftIn(*b->GetComponent<RectTransform>(), rowRect).x, 1000 - 200, 0.1f);
    // Each child is centred by its own height: (200 - 50) / 2 = 75 here, against 50 for the taller
    // A.
    EXPECT_NEAR(TopLeftIn(*b->GetComponent<RectTransform>(), rowRect).y, 75, 0.1f);

    GameObject* grid = ui.Box("Grid", nullptr, {700, 100}, {0, 300});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {200, 150};
    g->spacing = {30, 10};
    g->fitContentHeight = true;
    std::vector<GameObject*> cells;
    // The cells' own 10×10 size has to give way to cellSize, which the last check of this test
    // confirms.
    for (int i = 0; i < 7; ++i)
        cells.push_back(ui.Box("Cell" + std::to_string(i), grid, {10, 10}));
    UiTree::UpdateLayout(ui.game.scene());
    const auto& gridRect = *grid->GetComponent<RectTransform>();
    // Three columns fit in 700 (3×200 + 2×30 = 660); seven cells make three rows.
    EXPECT_NEAR(gridRect.height(), 3 * 150 + 2 * 10, 0.1f);
    // Index 4 is the second cell of the second row: one column and gap to the right, 200 + 30, and
    // one row and gap down, 150 + 10.
    const glm::vec2 fifth = TopLeftIn(*cells[4]->GetComponent<RectTransform>(), gridRect);
    EXPECT_NEAR(fifth.x, 230, 0.1f);
    EXPECT_NEAR(fifth.y, 160, 0.1f);
    EXPECT_NEAR(cells[6]->GetComponent<RectTransform>()->width(), 200, 0.1f);
}

struct ScrollList {
    // The click listeners capture this, so a ScrollList must stay where it was built: after a copy
    // or move they would still write to the old object.
    explicit ScrollList(UiScene& ui, int rows) {
        viewport = ui.Box("Scroll", nullptr, {800, 1000});
        viewport->AddComponent<Mask>();
        scroll = viewport->AddComponent<ScrollRect>();
        GameObject* contentObject = NewUiObject(ui.game.scene(), "Content", viewport);
        content = contentObject->GetComponent<RectTransform>();
        // Held at the top edge across the full width, with its pivot at the top, the content grows
        // downward. Its anchored y is then the distance scrolled: 0 at the top and 1000 at the end
        // for ten rows.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 0};
        auto* column = contentObject->AddComponent<VerticalLayoutGroup>();
        column->fitContentHeight = true;
        column->childForceExpandWidth = true;
        for (int i = 0; i < rows; ++i) {
            Button* b = ui.ButtonAt("Row" + std::to_string(i), contentObject, {800, 200});
            b->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        scroll->content = content;
        // Laid out here so that the content already has its 200 units per row when a test starts
        // scrolling.
        UiTree::UpdateLayout(ui.game.scene());
    }
    GameObject* viewport;
    ScrollRect* scroll;
    RectTransform* content;
    std::vector<int> clicked;
};

TEST(UiScrollRect, DraggingScrollsTheListAndItsRowsDoNotClick) {
    UiScene ui;
    ScrollList list(ui, 10); // 2000 units of rows in a 1000-unit window
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);

    ui.Press(ui.Screen({0, -300}));
    // Eight moves of 50 units take the finger from y -300 to 100. The content has to travel the
    // full 400, so the distance spent on passing the drag threshold is not lost.
    for (int i = 1; i <= 8; ++i)
        ui.Move(ui.Screen({0, -300 + 50 * i}));
    EXPECT_NEAR(list.content->anchoredPosition().y, 400, 1.0f) << "the content follows the finger";
    ui.Release(ui.Screen({0, 100}));
    EXPECT_TRUE(list.clicked.empty());
    ui.game.RunFor(2.0);
    EXPECT_GT(list.content->anchoredPosition().y, 400.0f) << "momentum carries it on";
    EXPECT_LE(list.content->anchoredPosition().y, 1000.5f) << "and springs back inside the end";

    // Pulled far past the end it springs back to the end.
    UiTestDriver::Drag(ui.game, ui.Screen({0, -400}), ui.Screen({0, 400}), 8);
    // Two drags of 800 units, starting from an offset above 400, ask for more than the 1000 units
    // there are.
    UiTestDriver::Drag(ui.game, ui.Screen({0, -400}), ui.Screen({0, 400}), 8);
    ui.game.RunFor(3.0);
    EXPECT_NEAR(list.content->anchoredPosition().y, 1000, 1.0f);
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0.0f, 1e-3f);

    // Rows still click on a tap, also the ones scrolled into view.
    ASSERT_FALSE(UiTestDriver::Click(ui.game, ui.game.scene().Find("Canvas/Scroll/Content/Row9")));
    // At offset 1000 the window shows rows 5 to 9. That 9 is the only entry also shows that none
    // of the drags counted as a click.
    EXPECT_EQ(list.clicked, std::vector<int>{9});
    // A row scrolled out of the window cannot be pressed.
    EXPECT_TRUE(UiTestDriver::WhyNotPressable(ui.game, ui.game.scene().Find("Canvas/Scroll/Content/Row0")));
}

TEST(UiScrollRect, TheWheelAndTheNormalizedPositionScrollClamped) {
    UiScene ui;
    ScrollList list(ui, 10);
    list.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(list.content->anchoredPosition().y, 500, 0.1f);
    ui.Move(ui.Screen({0, 0}));
    // Negative wheel steps move toward the end of the list, 120 units each: 3 of them add 360.
    ui.Step([&] { ui.input().Scroll(-3); });
    EXPECT_NEAR(list.content->anchoredPosition().y, 500 + 360, 0.1f);
    // Thirty steps would add 3600 units, but the offset stops at the end, with no extra time run
    // for springing back.
    ui.Step([&] { ui.input().Scroll(-30); });
    EXPECT_NEAR(list.content->anchoredPosition().y, 1000, 0.1f);
}

TEST(UiToggle, AGroupKeepsExactlyOneToggleOn) {
    UiScene ui;
    auto* group = ui.root->AddComponent<ToggleGroup>();
    Toggle* equip = ui.Box("Equip", nullptr, {200, 100}, {-200, 0})->AddComponent<Toggle>();
    Toggle* staff = ui.Box("Staff", nullptr, {200, 100}, {200, 0})->AddComponent<Toggle>();
    equip->graphic = ui.Box("Check", equip->gameObject(), {50, 50})->GetComponent<Image>();
    equip->SetGroup(group);
    staff->SetGroup(group);
    // Switched on before the listeners are added, so the log holds only the changes that the taps
    // cause.
    equip->SetIsOn(true);
    std::vector<std::string> changes;
    staff->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? "staff on" : "staff off"); });
    equip->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? "equip on" : "equip off"); });

    ui.Tap(ui.Screen({200, 0}));
    EXPECT_TRUE(staff->isOn());
    EXPECT_FALSE(equip->isOn());
    EXPECT_FALSE(equip->graphic->enabled());
    ui.Tap(ui.Screen({200, 0})); // tapping the one that is on keeps it on
    EXPECT_TRUE(staff->isOn());
    // The old toggle reports off before the new one reports on, and the second tap on Staff adds
    // no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"equip off", "staff on"}));
    group->allowSwitchOff = true;
    // The same tap that changed nothing before now turns Staff off and leaves the group with no
    // toggle on.
    ui.Tap(ui.Screen({200, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(UiSlider, ItsFillFollowsTheValueAndAPressSetsIt) {
    UiScene ui;
    GameObject* bar = ui.Box("Bar", nullptr, {600, 60});
    auto* slider = bar->AddComponent<Slider>();
    GameObject* area = NewUiObject(ui.game.scene(), "FillArea", bar);
    area->GetComponent<RectTransform>()->Stretch();
    GameObject* fill = ui.Box("Fill", area, {0, 0});
    slider->fillRect = fill->GetComponent<RectTransform>();
    // With a zero sizeDelta the fill adds no width of its own, so the 240 of 600 units checked
    // below come from the value alone, 2 out of 5.
    slider->fillRect->sizeDelta = {0, 0};
    slider->maxValue = 5;
    slider->wholeNumbers = true;
    slider->SetValue(2);
    EXPECT_NEAR(slider->fillRect->width(), 600 * 0.4f, 0.1f);
    // Starts outside the slider's range, so a 4 at the end proves that the listener ran.
    float heard = -1;
    slider->onValueChanged.AddListener([&](float v) { heard = v; });
    ui.Tap(ui.Screen({150, 0})); // three quarters along: 3.75 rounds to 4
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_FLOAT_EQ(heard, 4);
}

TEST(UiTestDriver, FindsElementsByPathOrNameAndSaysWhyOneCannotBePressed) {
    UiScene ui;
    GameObject* panel = ui.Box("Panel", nullptr, {600, 600});
    Button* ok = ui.ButtonAt("Button_OK", panel, {200, 100});
    int clicks = 0;
    ok->onClick.AddListener([&] { ++clicks; });
    // Find takes either a path below the given root or a bare name, and gives null when nothing
    // matches.
    EXPECT_EQ(UiTestDriver::Find(ui.root, "Panel/Button_OK"), ok->gameObject());
    EXPECT_EQ(UiTestDriver::Find(ui.root, "Button_OK"), ok->gameObject());
    EXPECT_EQ(UiTestDriver::Find(ui.root, "Panel/Nope"), nullptr);

    // The result is empty on success and holds the reason as text on failure, hence ASSERT_FALSE
    // for a click that works.
    ASSERT_FALSE(UiTestDriver::Click(ui.game, ok->gameObject()));
    EXPECT_EQ(clicks, 1);
    ASSERT_FALSE(UiTestDriver::ClickNow(ui.game, ok->gameObject()));
    EXPECT_EQ(clicks, 2);

    GameObject* cover = ui.Box("Cover", nullptr, {1080, 1920});
    auto why = UiTestDriver::Click(ui.game, ok->gameObject());
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("covered by Canvas/Cover"), std::string::npos) << *why;
    // The cover goes first so that inactivity is the only obstacle left. Just the parent panel is
    // switched off, which is enough for the button to be reported as not active.
    cover->SetActive(false);
    panel->SetActive(false);
    why = UiTestDriver::Click(ui.game, ok->gameObject());
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("not active"), std::string::npos) << *why;
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace Quillon::Platform
