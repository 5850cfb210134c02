/*
 * Drives a UI scene with simulated pointer input and checks which object receives each event.
 * Boxes and buttons are laid on a canvas and points are tapped, then click counts, recorded event
 * names or the event system's state are read. Draw order, canvas sort order, groups, masks and
 * raycast flags decide which object is hit; the event then goes to that object or to the nearest
 * ancestor that handles it. Positions are canvas units from the centre with y up, and Screen()
 * turns them into the pixels that Tap, Press, Move and Release take.
 */
#include "UiTestScene.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quillon::Platform {
namespace {

using Testing::UiScene;

// Writes down every pointer event it receives, with its object's name.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Borrowed from the test, which must set it before the first event arrives: Note writes
    // through it without a null check.
    std::vector<std::string>* log = nullptr;
    // Entries read like "Button:down" and keep the order of delivery, so one comparison checks
    // receiver, kind of event and sequence together.
    void Note(const char* what) { log->push_back(gameObject()->name + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
};

TEST(UiEvents, ATapSendsDownUpAndClickToTheElementUnderThePointer) {
    UiScene ui;
    std::vector<std::string> log;
    GameObject* panel = ui.Box("Panel", nullptr, {800, 800});
    GameObject* button = ui.Box("Button", panel, {200, 100}, {0, -200});
    button->AddComponent<Recorder>()->log = &log;
    const glm::vec2 at = ui.Screen({0, -200});

    ui.Tap(at);
    EXPECT_EQ(log, (std::vector<std::string>{"Button:enter", "Button:down", "Button:up", "Button:click"}));
    EXPECT_TRUE(ui.events->IsPointerOverUI());

    // The panel itself takes the pointer but handles nothing; outside of everything: not over UI.
    log.clear();
    // The panel spans y -400 to 400 and the button only -250 to -150, so this point is on bare
    // panel: the button merely hears that the pointer has left it.
    ui.Tap(ui.Screen({0, 300}));
    EXPECT_EQ(log, (std::vector<std::string>{"Button:exit"}));
    EXPECT_TRUE(ui.events->IsPointerOverUI());
    // x 500 lies past the panel's right edge at 400 but still on the 1080-unit-wide canvas, so
    // this press starts and ends over nothing.
    ui.Tap(ui.Screen({500, 900}));
    EXPECT_FALSE(ui.events->IsPointerOverUI());
    EXPECT_FALSE(ui.events->PressStartedOverUI());
}

TEST(UiEvents, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    UiScene ui;
    std::vector<std::string> log;
    Button* button = ui.ButtonAt("Button", nullptr, {300, 120});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The label on top of the button takes the hit (raycast target on) but has no handler.
    GameObject* label = ui.Box("Label", button->gameObject(), {300, 120});
    label->GetComponent<Image>()->raycastTarget = true;
    ui.Tap(ui.Screen({0, 0}));
    // The hit is the label, yet the click is counted on the button: finding the hit object and
    // finding its handler are separate steps.
    EXPECT_EQ(ui.events->Raycast(ui.Screen({0, 0})), label);
    EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, ReleasingAwayFromThePressedButtonDoesNotClick) {
    UiScene ui;
    Button* button = ui.ButtonAt("Button", nullptr, {300, 120});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ui.Press(ui.Screen({0, 0}));
    EXPECT_TRUE(button->IsPressed());
    EXPECT_NE(button->targetGraphic->tint(), glm::vec4(1.0f)); // the pressed look
    // The button reaches only 60 units above its centre, so the pointer is well outside it when it
    // goes up.
    ui.Move(ui.Screen({0, 400}));
    ui.Release(ui.Screen({0, 400}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->targetGraphic->tint(), glm::vec4(1.0f));
}

TEST(UiEvents, TheTopmostElementTakesThePointer) {
    UiScene ui;
    Button* under = ui.ButtonAt("Under", nullptr, {400, 400});
    Button* over = ui.ButtonAt("Over", nullptr, {400, 400}, {100, 0}); // later sibling: drawn on top
    int underClicks = 0, overClicks = 0;
    under->onClick.AddListener([&] { ++underClicks; });
    over->onClick.AddListener([&] { ++overClicks; });
    // Over spans x -100 to 300 and Under -200 to 200. At 50 they overlap and the later sibling
    // wins; at -150 only Under is there.
    ui.Tap(ui.Screen({50, 0}));
    ui.Tap(ui.Screen({-150, 0}));
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 1);

    // A canvas with a higher sort order lies over the first one, whatever the creation order.
    GameObject* popupRoot = NewUiObject(ui.game.scene(), "Popups", nullptr);
    popupRoot->AddComponent<Canvas>()->sortOrder = 10;
    // Raising the first canvas to 20 puts it over the popup canvas at 10, although the popup was
    // created later.
    ui.canvas->sortOrder = 20;
    Button* popup = ui.ButtonAt("Popup", popupRoot, {400, 400}, {50, 0});
    int popupClicks = 0;
    popup->onClick.AddListener([&] { ++popupClicks; });
    ui.Tap(ui.Screen({50, 0}));
    EXPECT_EQ(overClicks, 2);
    EXPECT_EQ(popupClicks, 0);
    // RaycastAll also reports what is covered: Under, Over and Popup all contain this point,
    // across both canvases.
    EXPECT_EQ(ui.events->RaycastAll(ui.Screen({50, 0})).size(), 3u);
}

// The nearest groups decide, up to one that ignores its parents; a destroyed group no longer
// counts; other components on the way are not groups.
TEST(UiEvents, AButtonIsInteractableOnlyWhereNoGroupAboveItForbidsIt) {
    // IsInteractable is asked again after each change with no frame run in between, so its answer
    // has to follow the groups at once.
    UiScene ui;
    GameObject* outer = ui.Box("Outer", nullptr, {800, 800});
    GameObject* inner = ui.Box("Inner", outer, {600, 600});
    Button* button = ui.ButtonAt("Button", inner, {100, 100});
    EXPECT_TRUE(button->IsInteractable());
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    outerGroup->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    EXPECT_FALSE(button->IsInteractable()) << "an interactable group asks the ones above it";
    innerGroup->ignoreParentGroups = true;
    EXPECT_TRUE(button->IsInteractable()) << "unless it ignores its parents";
    // Ignoring the parents only stops the search upward; the group's own refusal still counts.
    innerGroup->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    // The inner group was what cut off the outer one. With it destroyed the search reaches the
    // outer group, which still forbids input, so the answer stays false for a different reason.
    ui.game.scene().Destroy(innerGroup);
    EXPECT_FALSE(button->IsInteractable()) << "the outer group decides again";
    outerGroup->interactable = true;
    EXPECT_TRUE(button->IsInteractable());
}

TEST(UiEvents, CanvasGroupsCanLetThePointerThroughOrRefuseInput) {
    UiScene ui;
    Button* back = ui.ButtonAt("Back", nullptr, {400, 400});
    // Being a later sibling, the cover is drawn over the button and takes the pointer at the
    // centre, though nothing on it handles the tap.
    GameObject* cover = ui.Box("Cover", nullptr, {800, 800});
    int clicks = 0;
    back->onClick.AddListener([&] { ++clicks; });

    ui.Tap(ui.Screen({0, 0}));
    EXPECT_EQ(clicks, 0) << "the cover blocks the pointer";

    auto* group = cover->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    ui.Tap(ui.Screen({0, 0}));
    EXPECT_EQ(clicks, 1) << "a group that does not block lets the pointer through";

    // A non-interactable group around the button: it still takes the pointer but does nothing.
    auto* backGroup = back->gameObject()->AddComponent<CanvasGroup>();
    backGroup->interactable = false;
    ui.Tap(ui.Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    // The click count alone cannot tell a refused tap from a missed one. With the cover letting
    // the pointer through, being over UI here means the button was still hit.
    EXPECT_TRUE(ui.events->IsPointerOverUI());
    EXPECT_FALSE(back->IsInteractable());

    // Invisible but still blocking, as a faded-out panel does.
    backGroup->interactable = true;
    // The button accepts input again, so only the cover can keep the count at 1 on the next tap.
    // Its alpha of 0 must not open the way.
    group->blocksRaycasts = true;
    group->alpha = 0.0f;
    ui.Tap(ui.Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, InactiveDisabledAndMaskedElementsAreNotHit) {
    UiScene ui;
    Button* button = ui.ButtonAt("Button", nullptr, {200, 200});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    const glm::vec2 at = ui.Screen({0, 0});

    // Each obstacle is undone before the next is set up, so each of the first three taps meets
    // exactly one: inactive object, non-interactable button, raycast flag off. The fourth tap
    // clicks, which proves the point itself was right.
    button->gameObject()->SetActive(false);
    ui.Tap(at);
    button->gameObject()->SetActive(true);
    button->SetInteractable(false);
    ui.Tap(at);
    button->SetInteractable(true);
    button->gameObject()->GetComponent<Image>()->raycastTarget = false;
    ui.Tap(at);
    EXPECT_EQ(clicks, 0);
    button->gameObject()->GetComponent<Image>()->raycastTarget = true;
    ui.Tap(at);
    EXPECT_EQ(clicks, 1);

    // Outside its masked parent's rectangle a child is not hit even where it is drawn.
    GameObject* window = ui.Box("Window", nullptr, {200, 200}, {0, 400});
    window->AddComponent<Mask>();
    Button* clipped = ui.ButtonAt("Clipped", window, {200, 600});
    int clippedClicks = 0;
    clipped->onClick.AddListener([&] { ++clippedClicks; });
    // The window covers y 300 to 500 and its child 100 to 700, so this first tap is inside both.
    ui.Tap(ui.Screen({0, 400}));
    ui.Tap(ui.Screen({0, 250})); // inside the child, outside the window
    EXPECT_EQ(clippedClicks, 1);
}

TEST(UiEvents, APressThatMovesBeyondTheThresholdBecomesADragAndDoesNotClick) {
    UiScene ui;
    std::vector<std::string> log;
    GameObject* list = ui.Box("List", nullptr, {800, 800});
    list->AddComponent<Recorder>()->log = &log; // the list handles drags (and the rest)
    Button* row = ui.ButtonAt("Row", list, {600, 100});
    int clicks = 0;
    row->onClick.AddListener([&] { ++clicks; });
    const glm::vec2 at = ui.Screen({0, 0});

    ui.Press(at);
    // The offsets are added after Screen(), so they are pixels, not canvas units: 5 has to stay
    // under the threshold and 40 has to pass it.
    ui.Move(at + glm::vec2(0, 5)); // under the threshold
    EXPECT_TRUE(row->IsPressed());
    ui.Move(at + glm::vec2(0, 40));
    EXPECT_FALSE(row->IsPressed()) << "the row lets go once the finger drags";
    ui.Release(at + glm::vec2(0, 40));
    EXPECT_EQ(clicks, 0);
    // The list logs no down, up or click because the row took the press, while the drag passes up
    // to the list. A single move past the threshold sends both begin-drag and drag.
    EXPECT_EQ(log, (std::vector<std::string>{"List:enter", "List:begin-drag", "List:drag", "List:end-drag"}));

    // Small jitter stays a tap.
    ui.Press(at);
    ui.Move(at + glm::vec2(3, 3));
    ui.Release(at + glm::vec2(3, 3));
    EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, EventsAreHandledOnceEvenWhenTheLoopDoesNotRestartTheInput) {
    UiScene ui;
    Button* button = ui.ButtonAt("Button", nullptr, {200, 200});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // A headless loop that never calls BeginFrame: the list keeps growing.
    ui.input().PressPointer(ui.Screen({0, 0}));
    ui.game.Frame(1.0 / 60.0);
    ui.input().ReleasePointer(ui.Screen({0, 0}));
    ui.game.Frame(1.0 / 60.0);
    // Nothing new happens before this frame, but the earlier press and release are still in the
    // list. Reading it again from the start would make a second click.
    ui.game.Frame(1.0 / 60.0);
    EXPECT_EQ(clicks, 1);
}

TEST(UiEvents, AHandlerMayDestroyItsOwnPanel) {
    UiScene ui;
    GameObject* panel = ui.Box("Panel", nullptr, {600, 600});
    Button* close = ui.ButtonAt("Close", panel, {100, 100});
    // Destroy runs inside the click of a button that belongs to the very panel being destroyed,
    // while the event is still being delivered.
    close->onClick.AddListener([&] { ui.game.scene().Destroy(panel); });
    ui.Tap(ui.Screen({0, 0}));
    ui.game.Frame(1.0 / 60.0);
    EXPECT_EQ(ui.game.scene().Find("Canvas/Panel"), nullptr);
    ui.Tap(ui.Screen({0, 0})); // nothing left to hit; nothing breaks
    EXPECT_FALSE(ui.events->IsPointerOverUI());
}

} // namespace
} // namespace Quillon::Platform
