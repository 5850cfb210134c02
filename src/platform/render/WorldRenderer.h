#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/ShaderProgram.h"
#include "platform/render/WorldTarget.h"
#include "platform/scene/MeshData.h"
#include "platform/scene/OrthoCamera.h"

namespace Quillon::Platform {

// Names a mesh uploaded to the world renderer; 0 is no mesh.
using MeshId = std::uint32_t;
inline constexpr MeshId kNoMesh = 0;

// One directional light and a two-colour ambient (sky from above, bounce from below).
struct LightSettings {
    glm::vec3 direction{0.3f, -1.0f, 0.62f}; // the way the light travels; need not be unit length
    glm::vec3 colour{1.0f, 0.96f, 0.9f};
    float intensity = 0.5f;
    glm::vec3 skyAmbient{0.66f, 0.68f, 0.75f};
    glm::vec3 groundAmbient{0.5f, 0.46f, 0.43f};
};

// The endless floor under the centre.
struct GroundSettings {
    bool visible = true;
    glm::vec4 colour{0.69f, 0.82f, 0.6f, 1.0f};
    float height = 0.0f;
    float size = 400.0f;
};

// What the last Render drew, for the debug panel and the benchmark.
struct WorldStats {
    int drawCalls = 0;
    int instances = 0; // drawn after culling
    int culled = 0;    // submitted but outside the view
    int shadows = 0;
    std::int64_t triangles = 0;
};

// Draws the 3D world: flat-shaded vertex-coloured meshes lit by one directional light, soft blob
// shadows on the ground and the ground plane itself. Callers upload meshes once, then every frame
// submit instances (mesh, world matrix, tint, greyscale) and shadows; Render batches instances per
// mesh into one instanced draw each, opaque first, then shadows, then see-through instances.
class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Creates the GPU objects; needs a current GL context. False (with a logged error) on failure.
    bool Init();

    MeshId CreateMesh(const MeshData& mesh);
    bool UpdateMesh(MeshId id, const MeshData& mesh);
    void DestroyMesh(MeshId id);
    bool HasMesh(MeshId id) const;

    void SetLight(const LightSettings& light) { light_ = light; }
    const LightSettings& Light() const { return light_; }
    void SetGround(const GroundSettings& ground) { ground_ = ground; }
    const GroundSettings& Ground() const { return ground_; }
    void SetClearColour(const glm::vec4& colour) { clearColour_ = colour; }
    // Samples a pixel of the world's edges from the next Render on (0: no smoothing).
    void SetSamples(int samples) { target_.SetSamples(samples); }
    const WorldTarget& Target() const { return target_; }
    // Hands the drawing to the GPU after about this many triangles (0: only at the end of the
    // world). On a software renderer the rasteriser threads then draw the first part of the
    // world while this thread still prepares the rest, instead of waiting for the whole frame.
    void SetFlushEvery(std::int64_t triangles) { flushEvery_ = triangles; }
    // Colour and darkness of blob shadows (alpha is the darkness at full strength).
    void SetShadowColour(const glm::vec4& colour) { shadowColour_ = colour; }

    // Forgets what was submitted for the previous frame.
    void BeginFrame();
    // An instance of a mesh this frame. A tint alpha below 1 draws it see-through.
    void Submit(MeshId mesh, const glm::mat4& world, const glm::vec4& tint = glm::vec4(1.0f),
                bool greyscale = false);
    // A soft dark ellipse lying on the ground at `centre`, radii along the object's own X and Z
    // after turning it by `yawDegrees`; strength 0..1 scales the darkness.
    void SubmitShadow(const glm::vec3& centre, float radiusX, float radiusZ, float yawDegrees = 0.0f,
                      float strength = 1.0f);

    // Clears the frame and draws everything submitted, seen through `camera`, into the viewport
    // the camera names (drawable pixels), multisampled as set, and brings it into the window's
    // back buffer; the window's framebuffer is bound when it returns.
    void Render(const OrthoCamera& camera);
    const WorldStats& Stats() const { return stats_; }

private:
    struct Instance {
        glm::mat4 world;
        glm::vec4 tint;
        glm::vec4 params; // x: greyscale amount
    };
    struct ShadowInstance {
        glm::vec4 centreYaw; // xyz centre, w yaw in radians
        glm::vec4 shape;     // x, y radii, z strength
    };
    struct GpuMesh;
    struct Run {
        size_t mesh; // index into meshes_
        size_t first;
        size_t count;
        bool floor = false; // the ground: drawn last, where nothing nearer stands
    };

    GpuMesh* Find(MeshId id);
    void DrawBatches(const OrthoCamera& camera, const std::vector<std::vector<Instance>>& batches,
                     const std::optional<Instance>& ground);
    void DrawRun(const Run& run);
    // Counts triangles just drawn and hands the drawing to the GPU every flushEvery_ of them.
    void Drew(std::int64_t triangles);
    void DrawShadows(const OrthoCamera& camera);
    void SetUniforms(const OrthoCamera& camera);
    // Whether the floor covers every pixel of the view (it is opaque, lies below the camera and
    // reaches past each corner), and the one colour the lighting gives it.
    bool FloorFillsView(const OrthoCamera& camera) const;
    glm::vec3 LitFloorColour() const;
    bool InView(const OrthoCamera& camera, const GpuMesh& mesh, const glm::mat4& world) const;

    std::vector<std::unique_ptr<GpuMesh>> meshes_;   // index = id - 1
    std::vector<std::vector<Instance>> opaque_;      // per mesh index
    std::vector<std::vector<Instance>> transparent_; // per mesh index
    std::vector<ShadowInstance> shadows_;
    std::vector<Instance> staging_;
    std::vector<Run> runs_;
    std::unordered_set<MeshId> reportedUnknown_;

    WorldTarget target_;
    ShaderProgram meshShader_;
    ShaderProgram shadowShader_;
    unsigned instanceBuffer_ = 0;
    unsigned shadowVao_ = 0, shadowQuad_ = 0, shadowBuffer_ = 0;
    MeshId groundMesh_ = kNoMesh;
    bool ready_ = false;

    LightSettings light_;
    GroundSettings ground_;
    glm::vec4 clearColour_{0.78f, 0.87f, 0.93f, 1.0f};
    glm::vec4 shadowColour_{0.16f, 0.18f, 0.3f, 0.42f};
    WorldStats stats_;
    std::int64_t flushEvery_ = 0;
    std::int64_t sinceFlush_ = 0; // triangles drawn since the last flush
};

} // namespace Quillon::Platform
