#pragma once
// Turns the Input service's pointer events into UI events, once per frame in the input phase:
// it hit-tests each pointer against the UI trees (topmost first) and sends pointer down, up,
// click, enter, exit, begin drag, drag, end drag and scroll to the elements' handlers. A press
// that moves further than the drag threshold becomes a drag: it goes to the nearest drag handler
// (a scroll list) and the pressed button no longer clicks. It also tells the world whether the
// pointer is over the UI, so that taps and drags on a panel do not reach the 3D world.
#include "platform/engine/Input.h"
#include "platform/ui/PointerEvents.h"

#include <map>
#include <vector>

namespace Quillon::Platform {

class Game;
class Graphic;

struct RaycastHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    int order = 0; // draw order; higher is on top
};

class EventSystem {
public:
    // The world's event system, created (and hooked into the input phase) on first use.
    static EventSystem& Of(Game& game);
    static EventSystem* Current();

    explicit EventSystem(Game& game);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    float dragThreshold = 10.0f; // drawable pixels
    bool enabled = true;

    // Every raycast target under the screen point, topmost first.
    std::vector<RaycastHit> RaycastAll(const glm::vec2& screen) const;
    GameObject* Raycast(const glm::vec2& screen) const;

    // The pointer (0: the mouse or first finger) is over a raycast target now.
    bool IsPointerOverUI(int pointerId = 0) const;
    // The pointer's current press began over the UI (true until it is released).
    bool PressStartedOverUI(int pointerId = 0) const;
    // The last hover or press target of the pointer.
    GameObject* CurrentTarget(int pointerId = 0) const;

    // The focused element (an input field); a press elsewhere deselects it.
    GameObject* selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);

    // Handles the Input service's events that have not been handled yet. The input phase calls
    // it; tools that feed input in the middle of a frame call it to act at once.
    void ProcessInput();
    void ProcessEvent(const PointerEvent& event);

private:
    struct Pointer {
        PointerEventData data;
        bool overUI = false;
        bool pressOverUI = false;
    };
    void Press(Pointer& p, GameObject* hit);
    void Move(Pointer& p, GameObject* hit);
    void Release(Pointer& p, GameObject* hit);
    void UpdateHover(Pointer& p, GameObject* hit);
    void Scroll(float notches);

    Game& game_;
    int hookId_ = 0;
    std::map<int, Pointer> pointers_;
    ObjectRef<GameObject> selected_;
    uint64_t inputSerial_ = UINT64_MAX;
    size_t handled_ = 0;
};

} // namespace Quillon::Platform
