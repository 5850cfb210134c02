#pragma once
// Makes an object visible in the 3D world: a shared low-poly mesh drawn at the object's world
// transform, with a tint (alpha below 1 draws it see-through), a grey look for locked things,
// and an optional blob shadow on the ground. The window's renderer collects every active
// MeshRenderer each frame; headless runs simply never draw them.
#include "platform/engine/Component.h"
#include "platform/scene/MeshData.h"

#include <glm/vec4.hpp>
#include <memory>

namespace Quillon::Platform {

struct BlobShadow {
    bool enabled = false;
    float radiusX = 0.5f; // along the object's own X, in world units
    float radiusZ = 0.5f;
    float strength = 1.0f;
};

class MeshRenderer : public Component {
public:
    // Meshes are built once and shared by every object that shows them (all dogs of one coat,
    // all beds); the renderer uploads each distinct mesh once.
    std::shared_ptr<const MeshData> mesh;
    glm::vec4 tint{1.0f};
    bool greyscale = false;
    BlobShadow shadow;

    void SetMesh(std::shared_ptr<const MeshData> value) { mesh = std::move(value); }
};

} // namespace Quillon::Platform
