#pragma once
// What a pointer event tells its handlers, and the handler interfaces a UI component implements
// to receive them. The event system sends each event to the first object, from the one under the
// pointer up through its parents, that has a component handling that kind of event.
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <glm/glm.hpp>

namespace Quillon::Platform {

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};              // drawable pixels from the top-left
    glm::vec2 delta{0.0f};                 // since the last event of this pointer
    glm::vec2 pressPosition{0.0f};         // where the press began
    float scrollDelta = 0.0f;              // wheel notches (scroll events)
    ObjectRef<GameObject> pointerEnter;    // the object hovered
    ObjectRef<GameObject> pointerPress;    // the object that took the press
    ObjectRef<GameObject> pointerDrag;     // the object that takes the drag
    ObjectRef<GameObject> rawPointerPress; // the raycast hit at press time
    bool dragging = false;
    bool eligibleForClick = false;
    bool pressed = false;
    bool used = false;
    void Use() { used = true; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// Told that a press went elsewhere (input fields lose focus).
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

namespace ExecuteEvents {

// True when the object has an active, enabled component implementing Handler.
template <class Handler> bool CanHandle(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    for (const auto& c : object->components())
        if (!c->IsDestroyed() && c->enabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

// Calls fn on every such component of the object; false when there was none.
template <class Handler, class Fn> bool Execute(GameObject* object, Fn&& fn) {
    if (!CanHandle<Handler>(object)) return false;
    std::vector<ObjectRef<Component>> targets;
    for (const auto& c : object->components())
        if (!c->IsDestroyed() && c->enabled() && dynamic_cast<Handler*>(c.get()))
            targets.emplace_back(c.get());
    for (auto& ref : targets)
        if (Component* c = ref.Get(); c && !c->IsDestroyed()) fn(*dynamic_cast<Handler*>(c));
    return true;
}

// The first object from `start` up through its parents that handles the event.
template <class Handler> GameObject* GetHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        if (CanHandle<Handler>(o)) return o;
    return nullptr;
}

// Sends the event to GetHandler(start); returns that object (or nullptr).
template <class Handler, class Fn> GameObject* ExecuteHierarchy(GameObject* start, Fn&& fn) {
    GameObject* target = GetHandler<Handler>(start);
    if (target) Execute<Handler>(target, fn);
    return target;
}

} // namespace ExecuteEvents
} // namespace Quillon::Platform
