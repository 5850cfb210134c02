/*
 * Turns the input events of a frame into calls on the handlers of UI objects. ProcessInput runs in
 * the input phase; for each event, ProcessEvent finds the first object hit and passes it to
 * UpdateHover, then to Press, Move or Release as the event's phase asks. Each pointer has its own
 * state in pointers_, which links a press to the drag or click that follows. Handlers may destroy
 * objects, so the pressed and dragged ones are held as references and looked up again between
 * calls.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Game.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiTree.h"

#include <algorithm>

namespace Quillon::Platform {

EventSystem& EventSystem::Of(Game& game) {
    if (EventSystem* existing = game.FindService<EventSystem>()) return *existing;
    game.SetService<EventSystem>(std::make_shared<EventSystem>(game));
    return *game.FindService<EventSystem>();
}

EventSystem* EventSystem::Current() {
    Game* game = Game::Current();
    return game ? game->FindService<EventSystem>() : nullptr;
}

EventSystem::EventSystem(Game& game) : game_(game) {
    hookId_ = game_.AddPhaseHook(FramePhase::Input, [this] { ProcessInput(); });
}

EventSystem::~EventSystem() {
    game_.RemovePhaseHook(hookId_);
}

std::vector<RaycastHit> EventSystem::RaycastAll(const glm::vec2& screen) const {
    std::vector<RaycastHit> hits;
    int order = 0;
    UiTree::Walk(game_.scene(), [&](const UiNode& node) {
        ++order;
        const UiParts& parts = node.rect->Parts();
        if (node.blocksRaycasts) {
            Graphic* g = parts.graphic;
            if (g && g->enabled() && g->raycastTarget && node.Contains(screen))
                hits.push_back({node.object, g, order});
        }
        // Nothing under a mask can be hit outside it: skip the rows a scroll list hides.
        if (parts.mask && parts.mask->enabled() && !node.ScreenBox().Contains(screen)) return false;
        return true;
    });
    // The node visited last comes first, and Raycast takes that one.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::Raycast(const glm::vec2& screen) const {
    const auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.overUI;
}

bool EventSystem::PressStartedOverUI(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pressOverUI;
}

GameObject* EventSystem::CurrentTarget(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return nullptr;
    // A live press outranks hover, so the target stays the pressed object while the pointer moves
    // off it.
    if (GameObject* press = it->second.data.pointerPress.Get()) return press;
    return it->second.data.pointerEnter.Get();
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    // Changed before the callback, so OnDeselect already sees the new selection, and setting the
    // same object again from there ends at the check above.
    selected_.Reset(object);
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
}

void EventSystem::ProcessInput() {
    Input* input = game_.FindService<Input>();
    if (!enabled || !input) return;
    // The serial tells a new input frame from another run on the same one. If 3 events were
    // handled and the list has since grown to 5, the next run takes the last 2; the wheel is
    // applied on the first run only.
    const bool fresh = input->FrameSerial() != inputSerial_;
    if (fresh) {
        inputSerial_ = input->FrameSerial();
        handled_ = 0;
    }
    // A copy, so handlers that cause input to be added cannot disturb the loop.
    const std::vector<PointerEvent> events(input->Events().begin() +
                                               static_cast<long>(std::min(handled_, input->Events().size())),
                                           input->Events().end());
    handled_ = input->Events().size();
    // Hit tests read the layout; with nothing to hit-test (no pointer seen yet, no event) it is
    // left alone.
    if (!events.empty() || !pointers_.empty()) UiTree::EnsureLayout(game_.scene());
    for (const PointerEvent& e : events)
        ProcessEvent(e);
    if (fresh && input->WheelDelta() != 0.0f) Scroll(input->WheelDelta());
    // The UI may have moved under a pointer that did not.
    for (auto& [id, p] : pointers_) {
        const int pointerId = id;
        if (std::none_of(events.begin(), events.end(),
                         [&](const PointerEvent& e) { return e.pointerId == pointerId; }))
            p.overUI = Raycast(p.data.position) != nullptr;
    }
    // The handlers may have changed the UI: whatever reads the layout next lays it out again.
    if (!events.empty()) UiTree::InvalidateLayout(game_.scene());
}

void EventSystem::ProcessEvent(const PointerEvent& event) {
    Pointer& p = pointers_[event.pointerId];
    p.data.pointerId = event.pointerId;
    p.data.delta = event.position - p.data.position;
    p.data.position = event.position;
    GameObject* hit = Raycast(event.position);
    p.overUI = hit != nullptr;
    switch (event.phase) {
    case PointerPhase::Down:
        UpdateHover(p, hit);
        Press(p, hit);
        break;
    case PointerPhase::Move:
        UpdateHover(p, hit);
        Move(p, hit);
        break;
    case PointerPhase::Up:
        UpdateHover(p, hit);
        // An Up event can carry a new position. Going through Move first lets that last stretch
        // start or extend a drag before the press is let go.
        Move(p, hit);
        Release(p, hit);
        break;
    }
}

void EventSystem::Press(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    d.pressed = true;
    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    d.delta = glm::vec2(0.0f);
    d.pressPosition = d.position;
    p.pressOverUI = hit != nullptr;

    // A press outside the focused element takes the focus away.
    if (GameObject* sel = selected_.Get()) {
        bool inside = false;
        // Going up from the hit, a press on a child of the selected object counts as inside and
        // keeps the focus.
        for (GameObject* o = hit; o && !inside; o = o->parent())
            inside = o == sel;
        if (!inside) SetSelected(nullptr);
    }
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&d](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler on the way up, the object that would take the click counts as pressed,
    // which gives Release something to compare.
    if (!pressed) pressed = ExecuteEvents::GetHandler<IPointerClickHandler>(hit);
    d.pointerPress.Reset(pressed);
    d.rawPointerPress.Reset(hit);
    // Looked up apart from the press, so a button inside a scroll list can be pressed while the
    // list stands ready to drag.
    d.pointerDrag.Reset(ExecuteEvents::GetHandler<IDragHandler>(hit));
}

void EventSystem::Move(Pointer& p, GameObject*) {
    PointerEventData& d = p.data;
    if (!d.pressed) return;
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    // The flag is raised after OnBeginDrag, and the same event then goes on to OnDrag, so the step
    // that passed the threshold is not lost.
    if (!d.dragging && glm::distance(d.position, d.pressPosition) >= dragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&d](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    // Once the finger drags, the element it pressed lets go and will not click.
    if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    // A release where the last move ended adds no drag step.
    if (d.delta == glm::vec2(0.0f)) return;
    if ((drag = d.pointerDrag.Get()))
        ExecuteEvents::Execute<IDragHandler>(drag, [&d](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    if (!d.pressed) return;
    GameObject* press = d.pointerPress.Get();
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = ExecuteEvents::GetHandler<IPointerClickHandler>(hit);
    // Read again, since OnPointerUp may have destroyed the object. The click then needs the
    // release to resolve to the same object as the press: sliding from one button to another
    // clicks neither.
    press = d.pointerPress.Get();
    if (press && press == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&d](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&d](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Cleared last, so the up, click and end-drag handlers still see the state of the press.
    d.pressed = false;
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
}

void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    GameObject* old = d.pointerEnter.Get();
    if (old == hit) return;
    auto isAncestorOrSelf = [](const GameObject* a, const GameObject* of) {
        for (const GameObject* o = of; o; o = o->parent())
            if (o == a) return true;
        return false;
    };
    // The nearest ancestor shared by both chains keeps its hover: going from one button to its
    // sibling in a panel sends an exit and an enter to the buttons and nothing to the panel.
    GameObject* common = nullptr;
    for (GameObject* o = old; o && !common; o = o->parent())
        if (isAncestorOrSelf(o, hit)) common = o;
    // Both chains are gathered before a handler runs, as a handler may reparent or destroy
    // objects; those gone by their turn are skipped.
    std::vector<ObjectRef<GameObject>> exits, enters;
    for (GameObject* o = old; o && o != common; o = o->parent())
        exits.emplace_back(o);
    for (GameObject* o = hit; o && o != common; o = o->parent())
        enters.emplace_back(o);
    d.pointerEnter.Reset(hit);
    for (auto& ref : exits)
        if (GameObject* o = ref.Get())
            ExecuteEvents::Execute<IPointerExitHandler>(o,
                                                        [&d](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (auto& ref : enters)
        if (GameObject* o = ref.Get())
            ExecuteEvents::Execute<IPointerEnterHandler>(
                o, [&d](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Scroll(float notches) {
    // The wheel acts at the last known position of pointer 0.
    Pointer& p = pointers_[0];
    GameObject* hit = Raycast(p.data.position);
    p.data.scrollDelta = notches;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&p](IScrollHandler& h) { h.OnScroll(p.data); });
    // Reset so that later events of this pointer do not carry an old scroll.
    p.data.scrollDelta = 0.0f;
}

} // namespace Quillon::Platform
