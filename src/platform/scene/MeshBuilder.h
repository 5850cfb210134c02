#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/MeshData.h"

namespace Quillon::Platform {

// Builds the game's low-poly models (dogs, furniture, buildings) out of primitives. Each part has
// its own colour and local transform; all parts are merged into one flat-shaded mesh, so a whole
// model is drawn as one instance. Primitives are centred on the origin, axis along +Y, before
// the part's transform is applied.
class MeshBuilder {
public:
    // A part's local transform from position, Euler rotation in degrees (applied Z, X, then Y,
    // the map's convention) and scale.
    static glm::mat4 Trs(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
                         const glm::vec3& scale = glm::vec3(1.0f));

    MeshBuilder& Box(const glm::vec3& size, const glm::vec4& colour,
                     const glm::mat4& local = glm::mat4(1.0f));
    // Which ends of a cylinder are closed; an end hidden inside another part can be left open.
    enum class Caps { Both, Top, Bottom, None };
    // A cylinder of height `height` from y = -height/2 to height/2; different radii make a
    // truncated cone (a bowl, a tapered leg).
    MeshBuilder& Cylinder(float radiusBottom, float radiusTop, float height, int segments,
                          const glm::vec4& colour, const glm::mat4& local = glm::mat4(1.0f),
                          Caps caps = Caps::Both);
    // A flat round disc in the XZ plane facing +Y (a shadow on the ground, a plate).
    MeshBuilder& Disc(float radius, int segments, const glm::vec4& colour,
                      const glm::mat4& local = glm::mat4(1.0f));
    // A cone standing on its base, tip at y = height/2.
    MeshBuilder& Cone(float radius, float height, int segments, const glm::vec4& colour,
                      const glm::mat4& local = glm::mat4(1.0f));
    // A low-poly UV sphere: `rings` bands from pole to pole, `segments` around.
    MeshBuilder& Sphere(float radius, int rings, int segments, const glm::vec4& colour,
                        const glm::mat4& local = glm::mat4(1.0f));
    // A flat rectangle in the XZ plane facing +Y (floors, the ground, rugs).
    MeshBuilder& Plane(float sizeX, float sizeZ, const glm::vec4& colour,
                       const glm::mat4& local = glm::mat4(1.0f));
    // Another mesh as a part; its colours are multiplied by `tint`.
    MeshBuilder& Append(const MeshData& mesh, const glm::mat4& local = glm::mat4(1.0f),
                        const glm::vec4& tint = glm::vec4(1.0f));

    const MeshData& Mesh() const { return mesh_; }
    MeshData Build() const { return mesh_; }
    void Clear() { mesh_ = {}; }

private:
    // Adds one planar polygon (corners in order, seen from outside counter-clockwise in a
    // right-handed sense) as a triangle fan with its face normal.
    void Face(const std::vector<glm::vec3>& corners, const glm::vec4& colour, const glm::mat4& local);

    MeshData mesh_;
};

} // namespace Quillon::Platform
