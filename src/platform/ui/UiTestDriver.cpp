/*
 * Finds UI elements and drives the pointer over them through the Input service. Click and ClickNow
 * first ask WhyNotPressable and return its answer without touching the input when there is a
 * problem. Click and Drag then let whole game frames handle each pointer change, while ClickNow
 * calls the event system directly, for use inside a running frame. Drag takes bare screen points
 * and checks no element.
 */
#include "platform/ui/UiTestDriver.h"

#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

namespace Quillon::Platform::UiTestDriver {

GameObject* Find(GameObject* root, std::string_view path) {
    if (!root || path.empty()) return nullptr;
    // An exact path wins over a name found deeper down. Text with a '/' is taken as a path only
    // and is not searched for as a name.
    if (GameObject* exact = root->Find(path)) return exact;
    if (path.find('/') != std::string_view::npos) return nullptr;
    // A bare name: the first active element of that name, then an inactive one.
    if (GameObject* active = root->FindDescendant(path, false)) return active;
    return root->FindDescendant(path, true);
}

namespace {
std::string Describe(const GameObject* o) {
    return o ? o->Path() : std::string("nothing");
}

// An object counts as within itself, so a hit on the target passes.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}
} // namespace

std::optional<std::string> WhyNotPressable(Game& game, GameObject* target) {
    if (!target) return std::string("no such object");
    if (target->IsDestroyed()) return target->Path() + " is being destroyed";
    if (!target->activeInHierarchy()) return target->Path() + " is not active";
    auto* rt = target->GetComponent<RectTransform>();
    if (!rt || !rt->rootCanvas()) return target->Path() + " is not a UI element under a canvas";
    // The centre below is read from the layout, so that is brought up to date first.
    UiTree::UpdateLayout(game.scene());
    const glm::vec2 centre = rt->ScreenCentre();
    const glm::vec2 screen = Canvas::ScreenSizeOf(game);
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y)
        return target->Path() + " is off the screen";
    GameObject* top = EventSystem::Of(game).Raycast(centre);
    if (!top) return target->Path() + " does not take the pointer at its centre";
    // Both directions are accepted: a label on top of its own button does not cover it, and
    // neither does an ancestor that takes the pointer for the target. Only an element of another
    // branch is reported.
    if (!IsWithin(top, target) && !IsWithin(target, top))
        return target->Path() + " is covered by " + Describe(top);
    return std::nullopt;
}

std::optional<std::string> Click(Game& game, GameObject* target, double frameSeconds) {
    if (auto problem = WhyNotPressable(game, target)) return problem;
    Input* input = game.FindService<Input>();
    if (!input) return std::string("the world has no input service");
    const ObjectRef<GameObject> ref(target);
    // The check above has made sure of the RectTransform. The point is measured once, so the
    // release lands where the press did even if the element moves or goes away in between.
    const glm::vec2 centre = target->GetComponent<RectTransform>()->ScreenCentre();
    EventSystem::Of(game);
    input->BeginFrame();
    input->PressPointer(centre);
    game.Frame(frameSeconds);
    input->BeginFrame();
    input->ReleasePointer(centre);
    game.Frame(frameSeconds);
    return std::nullopt;
}

std::optional<std::string> ClickNow(Game& game, GameObject* target) {
    if (auto problem = WhyNotPressable(game, target)) return problem;
    Input* input = game.FindService<Input>();
    if (!input) return std::string("the world has no input service");
    EventSystem& events = EventSystem::Of(game);
    const glm::vec2 centre = target->GetComponent<RectTransform>()->ScreenCentre();
    events.ProcessInput(); // anything the frame had not handled yet comes first
    // Press and release are each processed before the next change, so the event system sees two
    // separate steps though no game frame runs.
    input->PressPointer(centre);
    events.ProcessInput();
    input->ReleasePointer(centre);
    events.ProcessInput();
    return std::nullopt;
}

void Drag(Game& game, const glm::vec2& from, const glm::vec2& to, int steps, double frameSeconds) {
    Input* input = game.FindService<Input>();
    if (!input) return;
    EventSystem::Of(game);
    input->BeginFrame();
    input->PressPointer(from);
    game.Frame(frameSeconds);
    // The last step lands on the end point: 4 steps from 0 to 100 give 25, 50, 75 and 100.
    // Counting the press and the release, the drag runs steps + 2 frames; with 0 steps the pointer
    // is released at the end point without moves.
    for (int i = 1; i <= steps; ++i) {
        input->BeginFrame();
        input->MovePointer(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        game.Frame(frameSeconds);
    }
    input->BeginFrame();
    input->ReleasePointer(to);
    game.Frame(frameSeconds);
}

} // namespace Quillon::Platform::UiTestDriver
