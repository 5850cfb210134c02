#include "platform/engine/Component.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace Quillon::Platform {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

Game& Component::game() const { return gameObject_->game(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || destroyed_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        gameObject_->scene().ActivateComponent(this);
    else
        gameObject_->scene().DeactivateComponent(this, false);
}

} // namespace Quillon::Platform
