/*
 * Passes a component's wishes about its hooks and its enabled flag on to the scene that runs it.
 * The base bodies of the frame hooks report themselves as missing, and the rest and wake pairs
 * name one hook each. Before the component is attached there is no scene to tell.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace Quillon::Platform {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::FixedUpdate() {
    HookNotOverridden(Scene::kFixedUpdate);
}
void Component::Update() {
    HookNotOverridden(Scene::kUpdate);
}
void Component::LateUpdate() {
    HookNotOverridden(Scene::kLateUpdate);
}

void Component::HookNotOverridden(int hook) {
    // The hook's number picks its bit: number 2 sets 4 and leaves the other bits alone.
    hooksMissing_ = static_cast<uint8_t>(hooksMissing_ | (1u << hook));
    if (gameObject_) gameObject_->scene().DropFromRunList(this, hook);
}

void Component::RestUpdate() {
    if (gameObject_) gameObject_->scene().RestHook(this, Scene::kUpdate);
}
void Component::WakeUpdate() {
    if (gameObject_) gameObject_->scene().WakeHook(this, Scene::kUpdate);
}
void Component::RestLateUpdate() {
    if (gameObject_) gameObject_->scene().RestHook(this, Scene::kLateUpdate);
}
void Component::WakeLateUpdate() {
    if (gameObject_) gameObject_->scene().WakeHook(this, Scene::kLateUpdate);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only the flag changes while the object is inactive; the object hands its components to the
    // scene when it turns active.
    if (!gameObject_ || destroyed_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        gameObject_->scene().ActivateComponent(this);
    else
        gameObject_->scene().DeactivateComponent(this, false);
}

} // namespace Quillon::Platform
