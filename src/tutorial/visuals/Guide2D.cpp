/*
 * Keeps a pooled pointer over a target on screen. Take fetches one from the pool onto the guide
 * layer, the step adds its listener and calls PointAt or PointAtWorld, and from then on LateUpdate
 * calls Follow each frame. Follow works out the target's screen box, shows or hides the pointer
 * through Show, fits it around the box and lets PlaceHand choose the hand's corner. OnCreate and
 * OnRecycle clear listeners and targets, so that nothing of one step reaches the next.
 */
#include "tutorial/visuals/Guide2D.h"

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuild.h"
#include "ui/MyButton.h"
#include "ui/hud/PointingHand.h"

#include <cmath>

namespace Quillon {

using Platform::GameObject;
using Platform::RectTransform;

namespace {
constexpr const char* kLayerName = "GuideLayer";
constexpr int kLayerSortOrder = 100; // over the panels' canvas (0)
constexpr float kHandSize = 150.0f;  // canvas units, as the template makes it

RectTransform* RectOfObject(GameObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}
} // namespace

// Creates whatever is missing of the root object and the layer, so even a mere query such as
// Showing can add them to the scene.
GameObject* Guide2D::Layer(Platform::Game& game) {
    Platform::Scene& scene = game.scene();
    GameObject* entry = scene.FindRoot(GameEntry::kObjectName);
    if (!entry) entry = scene.CreateGameObject(GameEntry::kObjectName);
    if (GameObject* layer = entry->FindChild(kLayerName)) return layer;
    GameObject* layer = Platform::NewUiObject(scene, kLayerName, entry);
    layer->AddComponent<Platform::Canvas>()->sortOrder = kLayerSortOrder;
    layer->GetComponent<RectTransform>()->Stretch();
    return layer;
}

// Returns nullptr without a running game or a pool manager, so callers must check the result.
Guide2D* Guide2D::Take() {
    Platform::Game* game = Platform::Game::Current();
    PoolManager* pools = GameEntry::Pool();
    if (!game || !pools) return nullptr;
    return pools->CreateObj<Guide2D>(kPoolName, &Layer(*game)->transform());
}

Guide2D* Guide2D::Showing(Platform::Game& game) {
    for (Guide2D* pointer : Layer(game)->GetComponentsInChildren<Guide2D>(false))
        if (pointer->IsShowing()) return pointer;
    return nullptr;
}

void Guide2D::OnCreate(const std::string& poolName) {
    PoolObj::OnCreate(poolName);
    // Silent: the target it presses clicks for itself.
    if (MyButton) MyButton->RemoveAllListeners();
    target_.Reset();
    world_.reset();
    clock_ = 0.0;
    // Puts the newest pointer last on the layer, where it draws over its siblings.
    gameObject()->SetAsLastSibling();
    Show(false);
}

// Listeners hold on to what the placing step captured, so they must go before the pointer is used
// again. showing_ is cleared directly here; the parts themselves are switched off by Show(false)
// in OnCreate.
void Guide2D::OnRecycle() {
    PoolObj::OnRecycle();
    if (RectTransform* hand = RectOfObject(Hand)) hand->SetAnchoredPosition({0.0f, 0.0f});
    if (RectTransform* rect = RectOfObject(gameObject())) {
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    }
    if (MyButton) MyButton->RemoveAllListeners();
    target_.Reset();
    world_.reset();
    showing_ = false;
    suppressed_ = false;
}

// Follow replaces this position as soon as it has a visible target.
void Guide2D::GuideSkeletonSetPos(float pos_x, float pos_y, float) {
    if (RectTransform* rect = RectOfObject(gameObject()))
        rect->SetAnchoredPosition({pos_x + 18.0f, pos_y - 32.0f});
}

void Guide2D::GuideSkeletAddListen(std::function<void()> action) {
    if (MyButton) MyButton->AddListener(std::move(action));
}

// The ID is captured by value, so the tap passes on the building named when the listener was
// added.
void Guide2D::GuideSkeletAddListen(std::function<void(BuildingID)> action, BuildingID buildingID) {
    if (MyButton) MyButton->AddListener([action = std::move(action), buildingID] { action(buildingID); });
}

// Only one kind of target is kept at a time, since Follow looks at target_ first and would ignore
// a world point beside it. Calling Follow here puts the pointer in place without waiting for the
// next LateUpdate.
void Guide2D::PointAt(RectTransform* target) {
    target_.Reset(target);
    world_.reset();
    Follow();
}

void Guide2D::PointAtWorld(const glm::vec3& world, float size) {
    target_.Reset();
    world_ = world;
    worldSize_ = size;
    Follow();
}

glm::vec2 Guide2D::TapPoint() const {
    const RectTransform* rect = gameObject()->GetComponent<RectTransform>();
    return rect ? rect->ScreenCentre() : glm::vec2(0.0f);
}

glm::vec2 Guide2D::FingertipOnScreen() const {
    const RectTransform* hand = Hand ? Hand->GetComponent<RectTransform>() : nullptr;
    if (!hand) return glm::vec2(0.0f);
    // The hand's pivot is its fingertip, so the local origin is the point wanted; the third
    // component of 1 makes the matrix apply its translation.
    const glm::vec3 tip = hand->LocalToCanvas() * glm::vec3(0.0f, 0.0f, 1.0f);
    const Platform::Canvas* canvas = hand->rootCanvas();
    return canvas ? canvas->CanvasToScreen({tip.x, tip.y}) : glm::vec2(tip.x, tip.y);
}

void Guide2D::Show(bool on) {
    showing_ = on;
    for (GameObject* part : Shade)
        if (part) part->SetActive(on);
    if (Frame) Frame->gameObject()->SetActive(on);
    if (Hand) Hand->SetActive(on);
    // The pointer's own object stays active while hidden, because LateUpdate must go on running to
    // notice the target's return. Its image therefore has to stop catching taps by itself.
    if (auto* own = gameObject()->GetComponent<Platform::Image>()) own->raycastTarget = on;
}

void Guide2D::LateUpdate() {
    // Unscaled time keeps the frame pulsing while the tutorial holds the time scale at 0.
    clock_ += game().time().unscaledDeltaTime;
    Follow();
    if (!Frame || !showing_) return;
    // The frame breathes, so that the eye finds the target at once.
    const float pulse = static_cast<float>(std::sin(clock_ * 5.0) * 0.5 + 0.5);
    // pulse swings between 0 and 1 about every 1.26 s (2π / 5), so the alpha runs from 0.65 to 1
    // and the scale from 1 to 1.04.
    Frame->color.a = 0.65f + 0.35f * pulse;
    const float s = 1.0f + 0.04f * pulse;
    Frame->gameObject()->transform().localScale = {s, s, 1.0f};
}

// Takes the target's place on screen this frame; hidden while the target is not on screen.
void Guide2D::Follow() {
    RectTransform* rect = RectOfObject(gameObject());
    RectTransform* parent = RectOfObject(gameObject()->parent());
    const Platform::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    if (!rect || !parent || !canvas) return;
    const glm::vec2 screen = canvas->ScreenSize();
    const float scale = canvas->ScaleFactor();
    // With no target, or a world point but no main camera, visible stays false and the pointer
    // hides.
    Platform::UiBox box{};
    bool visible = false;
    if (RectTransform* target = target_.Get()) {
        visible = target->gameObject()->activeInHierarchy();
        box = target->ScreenRect();
    } else if (world_) {
        const Platform::Camera* camera = Platform::Camera::Main();
        if (camera) {
            const glm::vec3 p = camera->WorldToScreenPoint(*world_);
            // worldSize_ is in canvas units and the box in pixels: 240 units at a scale factor of
            // 1.5 give a side of 360.
            const float side = worldSize_ * scale;
            box = {p.x - side * 0.5f, p.y - side * 0.5f, side, side};
            // A negative depth lies behind the camera, where the projected x and y mean nothing.
            visible = p.z >= 0.0f;
        }
    }
    // The clipped box serves only this test: more than one pixel must be on screen each way. The
    // pointer is then fitted to the whole box, even where that runs off the screen.
    const Platform::UiBox onScreen = box.Intersect({0.0f, 0.0f, screen.x, screen.y});
    visible = visible && !suppressed_ && onScreen.w > 1.0f && onScreen.h > 1.0f;
    if (visible != showing_) Show(visible);
    if (!visible) return;
    // The difference of the corners can be negative where screen and canvas axes run opposite
    // ways, hence the abs. A target of 200 x 80 units gets a pointer of 228 x 108 with the padding
    // of 14 on each side.
    const glm::vec2 a = parent->ScreenToLocal(box.Min()), b = parent->ScreenToLocal(box.Max());
    const glm::vec2 size = glm::abs(b - a) + glm::vec2(2.0f * kPadding);
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = size;
    // Anchors at the middle expect an offset from the parent's centre, whatever the parent's
    // pivot. With RectMin x at 0 and a width of 1080, a local x of 640 becomes 640 - 0 - 540 =
    // 100.
    rect->SetAnchoredPosition(parent->ScreenToLocal(box.Centre()) - parent->RectMin() -
                              parent->Size() * 0.5f);
    PlaceHand(box, screen, scale);
}

// The hand reaches in from the side of the target with more room, its fingertip just inside the
// target's corner there: the middle of the target (where its label is) stays clear.
void Guide2D::PlaceHand(const Platform::UiBox& box, const glm::vec2& screen, float scale) {
    if (!HandMotion) return;
    const RectTransform* rect = RectOfObject(gameObject());
    // Follow has already checked the rect and set its size; taking the padding off again leaves
    // half the target's own size.
    const glm::vec2 half = rect->Size() * 0.5f - glm::vec2(kPadding);
    // The limit of 0.6 favours the right: a target slightly past the middle still gets the hand on
    // that side.
    const bool right = box.Centre().x < screen.x * 0.6f;
    // Screen y grows downwards. At scale 1 the hand needs 165 pixels under the target: on a screen
    // 1920 high, a target ending at 1700 has room (1865), one ending at 1800 does not.
    const bool below = box.y + box.h + kHandSize * 1.1f * scale < screen.y;
    const float sx = right ? 1.0f : -1.0f, sy = below ? -1.0f : 1.0f;
    // The inset is 35% of the half size, at most 36 units. For a 200 x 80 target, half is (100,
    // 40) and the inset (35, 14), so a hand at the lower right rests at (65, -26) from the centre.
    const glm::vec2 inset = glm::min(half * 0.35f, glm::vec2(36.0f));
    HandMotion->restPosition = {sx * (half.x - inset.x), sy * (half.y - inset.y)};
    // Points away from the target through the same corner, so the lift does not carry the hand
    // across the label.
    HandMotion->liftDirection = {sx * 0.7f, sy * 0.7f};
    // The sprite points up and to the left; turn it to point into the target from this side.
    HandMotion->tilt = right ? (below ? 0.0f : 90.0f) : (below ? -90.0f : 180.0f);
}

} // namespace Quillon
