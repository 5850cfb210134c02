#pragma once
// A building's camera viewpoints: where the camera goes to show a built building (LevelUpPos)
// or a locked one (UnlockPos), and the orthographic size it zooms to. Read from the map content
// and kept by the camera director, which looks them up by building ID.
#include "data/DataIDs.h"

#include <glm/vec3.hpp>

namespace Quillon {

struct BuildingPos {
    BuildingID ID = BuildingID::None;
    glm::vec3 LevelUpPos{0.0f};
    glm::vec3 UnlockPos{0.0f};
    float ScaleSize = 15.0f;
};

} // namespace Quillon
