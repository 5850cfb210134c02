#pragma once
// Ray casts against the scene's box colliders: how a tap on the screen finds the thing in the
// world under the finger. Only active, enabled colliders on a layer of the mask are tested;
// a ray that starts inside a box does not hit that box.
#include "platform/scene/OrthoCamera.h"

#include <cstdint>
#include <limits>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quillon::Platform {

class BoxCollider;
class GameObject;
class Scene;

// One bit per layer: LayerMask(8) == 256.
constexpr std::uint32_t LayerMask(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

struct RayHit {
    BoxCollider* collider = nullptr;
    GameObject* gameObject = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f}; // outward face normal at the hit, unit length
    float distance = 0.0f;  // along the ray from its origin
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray within maxDistance, or nothing.
    static std::optional<RayHit> Raycast(const Scene& scene, const Ray& ray,
                                         std::uint32_t layerMask = kAllLayers, float maxDistance = kInfinity);
    // The same in the world that is running now.
    static std::optional<RayHit> Raycast(const Ray& ray, std::uint32_t layerMask = kAllLayers,
                                         float maxDistance = kInfinity);
    // The hit of one collider (ignoring its layer and whether it is active).
    static std::optional<RayHit> RaycastCollider(const BoxCollider& collider, const Ray& ray,
                                                 float maxDistance = kInfinity);

    // The ray through a screen point (drawable pixels from the top-left) from the main camera of
    // the running world; nothing when there is no main camera.
    static std::optional<Ray> ScreenPointToRay(const glm::vec2& screen);
};

} // namespace Quillon::Platform
