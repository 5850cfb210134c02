#include "platform/scene/Physics.h"

#include "platform/engine/Game.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/Camera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Quillon::Platform {

namespace {

struct SlabResult {
    float enter = 0.0f;
    int axis = 0;
    float side = 0.0f; // -1: entered through the min face, +1: the max face
};

// Slab test of a ray (any direction length; t is measured in that parameter) against the box
// [lo, hi]. Nothing when it misses, when the box is behind, or when the origin is inside.
std::optional<SlabResult> EnterBox(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& lo,
                                   const glm::vec3& hi) {
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    SlabResult result;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(dir[i]) < 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t0 = (lo[i] - origin[i]) / dir[i];
        float t1 = (hi[i] - origin[i]) / dir[i];
        float side = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            side = 1.0f;
        }
        if (t0 > tEnter) {
            tEnter = t0;
            result.axis = i;
            result.side = side;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return std::nullopt;
    }
    if (tEnter < 0.0f) return std::nullopt; // behind the origin, or the origin is inside
    result.enter = tEnter;
    return result;
}

} // namespace

std::optional<RayHit> Physics::RaycastCollider(const BoxCollider& collider, const Ray& ray,
                                               float maxDistance) {
    if (!collider.gameObject()) return std::nullopt;
    const glm::mat4 toWorld = collider.transform().LocalToWorldMatrix();
    const float det = glm::determinant(glm::mat3(toWorld));
    if (std::abs(det) < 1e-12f) return std::nullopt; // flattened to nothing: cannot be hit
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // An affine map keeps the ray parameter: t in local space is the same t in world space,
    // and with a unit world direction that is the distance.
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 dir = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 half = glm::abs(collider.size) * 0.5f;
    const auto slab = EnterBox(origin, dir, collider.center - half, collider.center + half);
    if (!slab) return std::nullopt;
    const float distance = slab->enter * glm::length(ray.direction);
    if (distance > maxDistance) return std::nullopt;

    glm::vec3 localNormal(0.0f);
    localNormal[slab->axis] = slab->side;
    // Normals go through the inverse transpose so that non-uniform scale keeps them upright.
    const glm::vec3 normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);

    RayHit hit;
    hit.collider = const_cast<BoxCollider*>(&collider);
    hit.gameObject = collider.gameObject();
    hit.distance = distance;
    hit.point = ray.origin + ray.direction * slab->enter;
    hit.normal = normal;
    return hit;
}

std::optional<RayHit> Physics::Raycast(const Scene& scene, const Ray& ray, std::uint32_t layerMask,
                                       float maxDistance) {
    std::optional<RayHit> nearest;
    for (BoxCollider* collider : scene.FindObjectsOfType<BoxCollider>()) {
        if (!collider->enabled() || (LayerMask(collider->layer) & layerMask) == 0) continue;
        const float limit = nearest ? nearest->distance : maxDistance;
        if (auto hit = RaycastCollider(*collider, ray, limit);
            hit && (!nearest || hit->distance < nearest->distance))
            nearest = hit;
    }
    return nearest;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, std::uint32_t layerMask, float maxDistance) {
    Game* game = Game::Current();
    if (!game) return std::nullopt;
    return Raycast(game->scene(), ray, layerMask, maxDistance);
}

std::optional<Ray> Physics::ScreenPointToRay(const glm::vec2& screen) {
    Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return camera->ScreenPointToRay(screen);
}

} // namespace Quillon::Platform
