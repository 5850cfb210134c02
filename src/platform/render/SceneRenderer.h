#pragma once
// Draws a scene's 3D objects: every frame it collects the active MeshRenderers, uploads each
// distinct mesh once (meshes are shared, so the cache is keyed by the mesh itself), submits one
// instance per object at its world matrix with its blob shadow, and sets the view from the
// scene's main camera for the drawable size. Meshes no object has shown for a while are
// released from the GPU.
#include "platform/render/WorldRenderer.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glm/vec2.hpp>

namespace Quillon::Platform {

class Camera;
class MeshRenderer;
class Scene;

struct SceneStats {
    int renderers = 0; // submitted this frame
    int shadows = 0;
    int cachedMeshes = 0;
    int uploads = 0; // meshes uploaded this frame
    int released = 0;
};

class SceneRenderer {
public:
    // Frames a mesh may go unseen before its GPU copy is released (pooled objects come back).
    static constexpr std::int64_t kReleaseAfterFrames = 300;

    explicit SceneRenderer(WorldRenderer& world) : world_(world) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Submits the scene's objects to the world renderer (between its BeginFrame and Render) and
    // points `view` along the main camera; false when the scene has no main camera (the view
    // is left as it was).
    bool Submit(const Scene& scene, OrthoCamera& view, const glm::ivec2& drawable);

    // The view of one camera at a drawable size; also tells the camera that size.
    static void ApplyCamera(Camera& camera, OrthoCamera& view, const glm::ivec2& drawable);

    const SceneStats& Stats() const { return stats_; }
    // Drops every cached mesh (before the GL context goes).
    void ReleaseAll();

private:
    struct CachedMesh {
        std::weak_ptr<const MeshData> source; // tells a freed mesh from a new one at the same address
        MeshId id = kNoMesh;
        std::int64_t lastUsed = 0;
    };
    MeshId MeshFor(const std::shared_ptr<const MeshData>& mesh);
    void SubmitRenderer(const MeshRenderer& renderer);
    void ReleaseUnused();

    WorldRenderer& world_;
    std::unordered_map<const MeshData*, CachedMesh> cache_;
    std::int64_t frame_ = 0;
    SceneStats stats_;
};

} // namespace Quillon::Platform
