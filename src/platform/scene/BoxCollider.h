#pragma once
// A box that rays can hit, for tapping things in the world. The box is centred at `center` in
// the object's local space and turns and scales with the object. Only colliders whose layer is
// in a ray's layer mask are tested (buildings are on layer 8).
#include "platform/engine/Component.h"

#include <glm/vec3.hpp>

namespace Quillon::Platform {

class BoxCollider : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    int layer = 0; // 0..31
};

} // namespace Quillon::Platform
