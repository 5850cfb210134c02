/*
 * Turns a scene's mesh renderers into world submissions, keeping GPU meshes in a cache between
 * frames. Submit advances a frame counter, sends every enabled renderer through the cache, then
 * drops stale entries and sets the view. The counter stamps each entry on use, which is what the
 * later sweep measures age by. The cache holds weak references, so it never keeps a mesh alive
 * itself. The world renderer must outlive this object, because the destructor still destroys
 * meshes through it.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace Quillon::Platform {

SceneRenderer::~SceneRenderer() {
    ReleaseAll();
}

void SceneRenderer::ApplyCamera(Camera& camera, OrthoCamera& view, const glm::ivec2& drawable) {
    // A drawable of 0x0 becomes 1x1, so the view is never asked for at a zero size.
    camera.pixelSize = glm::max(drawable, glm::ivec2(1));
    view = camera.View();
}

bool SceneRenderer::Submit(const Scene& scene, OrthoCamera& view, const glm::ivec2& drawable) {
    scene.game().MarkPresented(); // from now on the world keeps what is seen up to date
    ++frame_;
    stats_ = {};
    for (const MeshRenderer* renderer : scene.FindObjectsOfType<MeshRenderer>()) {
        if (renderer->enabled()) SubmitRenderer(*renderer);
    }
    // Runs after the submissions, so meshes used this frame already carry the current stamp.
    // Submissions and the sweep happen even when there is no main camera.
    ReleaseUnused();
    stats_.cachedMeshes = static_cast<int>(cache_.size());
    Camera* camera = Camera::Main(scene);
    if (!camera) return false;
    ApplyCamera(*camera, view, drawable);
    return true;
}

MeshId SceneRenderer::MeshFor(const std::shared_ptr<const MeshData>& mesh) {
    auto it = cache_.find(mesh.get());
    // An address alone proves nothing, since a freed mesh's address can be reused; the weak
    // reference must still lead to this very mesh.
    if (it != cache_.end() && it->second.source.lock() == mesh) {
        it->second.lastUsed = frame_;
        return it->second.id;
    }
    if (it != cache_.end()) {
        // The old mesh at this address is gone; this is a different one.
        world_.DestroyMesh(it->second.id);
        cache_.erase(it);
    }
    const MeshId id = world_.CreateMesh(*mesh);
    // A failed upload is not cached, so the next frame tries again.
    if (id == kNoMesh) return kNoMesh;
    cache_[mesh.get()] = {mesh, id, frame_};
    ++stats_.uploads;
    return id;
}

void SceneRenderer::SubmitRenderer(const MeshRenderer& renderer) {
    const Transform& t = renderer.transform();
    if (renderer.mesh && !renderer.mesh->Empty()) {
        const MeshId id = MeshFor(renderer.mesh);
        if (id != kNoMesh) {
            world_.Submit(id, t.LocalToWorldMatrix(), renderer.tint, renderer.greyscale);
            ++stats_.renderers;
        }
    }
    const BlobShadow& shadow = renderer.shadow;
    if (!shadow.enabled) return;
    const glm::vec3 position = t.position();
    // A mirrored object has a negative scale, which must not give the shadow a negative radius.
    const glm::vec3 scale = glm::abs(t.lossyScale());
    const glm::vec3 right = t.right();
    // The turn about +Y that carries +X to the object's own right, as the shadow quad expects.
    const float yaw = glm::degrees(std::atan2(-right.z, right.x));
    world_.SubmitShadow({position.x, world_.Ground().height, position.z}, shadow.radiusX * scale.x,
                        shadow.radiusZ * scale.z, yaw, shadow.strength);
    ++stats_.shadows;
}

void SceneRenderer::ReleaseUnused() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        const bool gone = it->second.source.expired();
        // A mesh last used in frame 10 survives frame 310, at a difference of 300, and goes in
        // frame 311.
        if (gone || frame_ - it->second.lastUsed > kReleaseAfterFrames) {
            world_.DestroyMesh(it->second.id);
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = cache_.erase(it);
            ++stats_.released;
        } else {
            ++it;
        }
    }
}

void SceneRenderer::ReleaseAll() {
    for (auto& [mesh, cached] : cache_)
        world_.DestroyMesh(cached.id);
    cache_.clear();
}

} // namespace Quillon::Platform
