#pragma once
// The tutorial's pointer, pooled as "Page_GuideTip": a tappable area over the button (or the
// building on screen) the player must tap next, which forwards the tap to the step that placed
// it. While it shows, the rest of the screen is dimmed and swallows taps, a pulsing frame rings
// the target, and the animated hand taps beside it from the side with room, its fingertip on
// the target's corner, so the hand never hides the target's label.
//
// Pointers live on the tutorial's own layer above every panel (GuideLayer), so that neither a
// scroll list's clipping nor a later panel can cover them; each frame a pointer follows its
// target's place on screen, also while the target's panel slides or pops in.
#include "core/PoolObj.h"
#include "data/DataIDs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <functional>
#include <optional>

#include <glm/glm.hpp>

namespace Quillon::Platform {
class Image;
}

namespace Quillon {

class MyButton;
class PointingHand;

class Guide2D : public PoolObj {
public:
    static constexpr const char* kPoolName = "Page_GuideTip";
    static constexpr float kPadding = 14.0f; // canvas units of hole around the target
    static constexpr float kShadeAlpha = 0.55f;

    Quillon::MyButton* MyButton = nullptr; // the tappable area
    Platform::GameObject* Hand = nullptr;  // the hand graphic
    PointingHand* HandMotion = nullptr;
    Platform::Image* Frame = nullptr;
    std::array<Platform::GameObject*, 4> Shade{};

    // Places the pointer at anchored position (pos_x + 18, pos_y − 32) of its parent.
    void GuideSkeletonSetPos(float pos_x, float pos_y, float pos_z);
    void GuideSkeletAddListen(std::function<void()> action);
    void GuideSkeletAddListen(std::function<void(BuildingID)> action, BuildingID buildingID);

    // Follows a UI element, or a point of the world seen through the main camera (a square of
    // `size` canvas units around it).
    void PointAt(Platform::RectTransform* target);
    void PointAtWorld(const glm::vec3& world, float size);
    // Keeps the pointer hidden (a world target under an open panel cannot be tapped).
    void SetSuppressed(bool suppressed) { suppressed_ = suppressed; }

    // Out and on screen with its target: the player can tap it now.
    bool IsShowing() const { return showing_ && gameObject() && gameObject()->activeInHierarchy(); }
    // Where a finger taps it (screen pixels).
    glm::vec2 TapPoint() const;
    // The hand's fingertip rests here (screen pixels), for tests of the hand's placement.
    glm::vec2 FingertipOnScreen() const;

    void OnCreate(const std::string& poolName) override;
    void OnRecycle() override;
    void LateUpdate() override;

    // The tutorial's layer (created on first use), above every panel.
    static Platform::GameObject* Layer(Platform::Game& game);
    // Takes a pointer from the pool onto the layer.
    static Guide2D* Take();
    // The pointer that shows now, or nullptr.
    static Guide2D* Showing(Platform::Game& game);

private:
    void Follow();
    void Show(bool on);
    void PlaceHand(const Platform::UiBox& screenBox, const glm::vec2& screenSize, float scale);

    Platform::ObjectRef<Platform::RectTransform> target_;
    std::optional<glm::vec3> world_;
    float worldSize_ = 240.0f;
    bool showing_ = false;
    bool suppressed_ = false;
    double clock_ = 0.0;
};

} // namespace Quillon
