#pragma once
// A building's two camera viewpoints and the zoom to show it at, as the map's content gives
// them; the camera director keeps one per building.
#include "data/DataIDs.h"

#include <glm/vec3.hpp>

namespace Quillon {

struct BuildingPos {
    BuildingID ID = BuildingID::None;
    glm::vec3 LevelUpPos{0.0f}; // where the camera goes to show a built building
    glm::vec3 UnlockPos{0.0f};  // where it goes to show a locked one
    float ScaleSize = 15.0f;    // orthographic size there
};

} // namespace Quillon
