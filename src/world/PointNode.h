#pragma once
// A named way point of the map. Its identity is its scene object's name; dogs walk to its world
// position.
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

#include <glm/vec3.hpp>

namespace Quillon {

class PointNode : public Platform::Component {
public:
    glm::vec3 Position() const { return transform().position(); }
};

} // namespace Quillon
