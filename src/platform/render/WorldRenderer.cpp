#include "platform/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/render/RenderLog.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/GlHeaders.h"
#include "platform/scene/MeshBuilder.h"

namespace Quillon::Platform {

namespace {

// Lighting is done per vertex: every corner of a face carries the face normal, so this is exact
// flat shading and leaves the fragment stage (the costly one on software GL) a single copy.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 iWorld0;
layout(location = 4) in vec4 iWorld1;
layout(location = 5) in vec4 iWorld2;
layout(location = 6) in vec4 iWorld3;
layout(location = 7) in vec4 iTint;
layout(location = 8) in vec4 iParams;
uniform mat4 uViewProj;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec4 uFloorClip; // world-space plane: what lies below it is cut away while clipping is on
flat out vec4 vColour;
void main() {
    mat4 world = mat4(iWorld0, iWorld1, iWorld2, iWorld3);
    mat3 m = mat3(world);
    // The cofactor matrix is the inverse transpose up to its determinant: right for any scale.
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float det = dot(m[0], cofactor[0]);
    vec3 n = normalize(cofactor * aNormal) * (det < 0.0 ? -1.0 : 1.0);
    float diffuse = max(dot(n, uToLight), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec4 albedo = aColour * iTint;
    vec3 lit = albedo.rgb * (ambient + uLightColour * diffuse);
    float grey = dot(lit, vec3(0.299, 0.587, 0.114));
    vColour = vec4(mix(lit, vec3(grey), iParams.x), albedo.a);
    vec4 position = world * vec4(aPosition, 1.0);
    gl_ClipDistance[0] = dot(position, uFloorClip);
    gl_Position = uViewProj * position;
}
)";

constexpr const char* kMeshFragment = R"(
flat in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCentreYaw;
layout(location = 2) in vec4 iShape;
uniform mat4 uViewProj;
out vec2 vLocal;
out float vStrength;
void main() {
    float c = cos(iCentreYaw.w);
    float s = sin(iCentreYaw.w);
    vec2 p = aCorner * iShape.xy;
    vec3 offset = vec3(p.x * c + p.y * s, 0.0, -p.x * s + p.y * c);
    vLocal = aCorner;
    vStrength = iShape.z;
    gl_Position = uViewProj * vec4(iCentreYaw.xyz + offset, 1.0);
}
)";

constexpr const char* kShadowFragment = R"(
in vec2 vLocal;
in float vStrength;
uniform vec4 uShadowColour;
out vec4 fragColour;
void main() {
    float r = length(vLocal);
    float a = uShadowColour.a * vStrength * (1.0 - smoothstep(0.25, 1.0, r));
    if (a <= 0.002) discard;
    fragColour = vec4(uShadowColour.rgb, a);
}
)";

// Shadows float a hair above the ground so they never fight it for depth.
constexpr float kShadowLift = 0.02f;
// How far below the floor a face may lie and still be drawn when the floor is the clear colour.
// A face lying on the floor shows over it, as when the floor is drawn (see DrawBatches); so do
// ground layers laid a couple of centimetres under it (the park's lawn around the yard), which a
// drawn floor covered only in part, in stripes where the two depths round alike.
constexpr float kFloorClipSlack = 0.05f;

void InstanceAttributes(GLsizeiptr baseOffset) {
    constexpr GLsizei stride = sizeof(glm::mat4) + 2 * sizeof(glm::vec4);
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(3 + i);
        glVertexAttribPointer(
            3 + i, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(baseOffset + static_cast<GLsizeiptr>(i * sizeof(glm::vec4))));
        glVertexAttribDivisor(3 + i, 1);
    }
}

} // namespace

struct WorldRenderer::GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;

    ~GpuMesh() {
        if (vao) glDeleteVertexArrays(1, &vao);
        if (vertices) glDeleteBuffers(1, &vertices);
        if (indices) glDeleteBuffers(1, &indices);
    }
};

WorldRenderer::WorldRenderer() = default;

WorldRenderer::~WorldRenderer() {
    meshes_.clear();
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (shadowBuffer_) glDeleteBuffers(1, &shadowBuffer_);
    if (shadowQuad_) glDeleteBuffers(1, &shadowQuad_);
    if (shadowVao_) glDeleteVertexArrays(1, &shadowVao_);
}

bool WorldRenderer::Init() {
    if (ready_) return true;
    if (!meshShader_.Build("world mesh", kMeshVertex, kMeshFragment) ||
        !shadowShader_.Build("blob shadow", kShadowVertex, kShadowFragment)) {
        return false;
    }
    glGenBuffers(1, &instanceBuffer_);

    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &shadowVao_);
    glBindVertexArray(shadowVao_);
    glGenBuffers(1, &shadowQuad_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowQuad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glGenBuffers(1, &shadowBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
    for (GLuint i = 0; i < 2; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, sizeof(ShadowInstance),
                              reinterpret_cast<const void*>(static_cast<GLsizeiptr>(i * sizeof(glm::vec4))));
        glVertexAttribDivisor(1 + i, 1);
    }
    glBindVertexArray(0);
    ready_ = true;

    groundMesh_ = CreateMesh(MeshBuilder().Plane(1.0f, 1.0f, glm::vec4(1.0f)).Build());
    return groundMesh_ != kNoMesh;
}

MeshId WorldRenderer::CreateMesh(const MeshData& mesh) {
    if (!ready_) {
        RenderLog::Error("render: mesh created before the world renderer was initialised");
        return kNoMesh;
    }
    meshes_.push_back(std::make_unique<GpuMesh>());
    const auto id = static_cast<MeshId>(meshes_.size());
    if (!UpdateMesh(id, mesh)) {
        meshes_.back().reset();
        return kNoMesh;
    }
    return id;
}

bool WorldRenderer::UpdateMesh(MeshId id, const MeshData& mesh) {
    GpuMesh* gpu = Find(id);
    if (!gpu) return false;
    for (std::uint32_t index : mesh.indices) {
        if (index >= mesh.vertices.size()) {
            RenderLog::Error("render: mesh {} refers to vertex {} of {}", id, index, mesh.vertices.size());
            return false;
        }
    }
    if (!gpu->vao) {
        glGenVertexArrays(1, &gpu->vao);
        glGenBuffers(1, &gpu->vertices);
        glGenBuffers(1, &gpu->indices);
    }
    glBindVertexArray(gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, colour)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    gpu->indexCount = static_cast<GLsizei>(mesh.indices.size());

    const glm::vec3 lo = mesh.BoundsMin(), hi = mesh.BoundsMax();
    gpu->centre = (lo + hi) * 0.5f;
    gpu->radius = glm::length(hi - lo) * 0.5f;
    return true;
}

void WorldRenderer::DestroyMesh(MeshId id) {
    if (Find(id) && id != groundMesh_) meshes_[id - 1].reset();
}

bool WorldRenderer::HasMesh(MeshId id) const {
    return id != kNoMesh && id <= meshes_.size() && meshes_[id - 1] != nullptr;
}

WorldRenderer::GpuMesh* WorldRenderer::Find(MeshId id) {
    return HasMesh(id) ? meshes_[id - 1].get() : nullptr;
}

void WorldRenderer::BeginFrame() {
    for (auto& batch : opaque_)
        batch.clear();
    for (auto& batch : transparent_)
        batch.clear();
    shadows_.clear();
}

void WorldRenderer::Submit(MeshId mesh, const glm::mat4& world, const glm::vec4& tint, bool greyscale) {
    if (!HasMesh(mesh)) {
        if (reportedUnknown_.insert(mesh).second)
            RenderLog::Error("render: instance of unknown mesh {} ignored", mesh);
        return;
    }
    auto& batches = tint.a < 0.999f ? transparent_ : opaque_;
    if (batches.size() < meshes_.size()) batches.resize(meshes_.size());
    batches[mesh - 1].push_back({world, tint, glm::vec4(greyscale ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f)});
}

void WorldRenderer::SubmitShadow(const glm::vec3& centre, float radiusX, float radiusZ, float yawDegrees,
                                 float strength) {
    if (radiusX <= 0.0f || radiusZ <= 0.0f || strength <= 0.0f) return;
    shadows_.push_back({glm::vec4(centre + glm::vec3(0.0f, kShadowLift, 0.0f), glm::radians(yawDegrees)),
                        glm::vec4(radiusX, radiusZ, std::min(strength, 1.0f), 0.0f)});
}

bool WorldRenderer::InView(const OrthoCamera& camera, const GpuMesh& mesh, const glm::mat4& world) const {
    const glm::vec3 centre = glm::vec3(world * glm::vec4(mesh.centre, 1.0f));
    const float scale = std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                                  glm::length(glm::vec3(world[2]))});
    const float r = mesh.radius * scale;
    const glm::vec3 rel = centre - camera.Position();
    const float halfH = camera.OrthoSize();
    const float halfW = halfH * camera.Aspect();
    const float depth = glm::dot(rel, camera.Forward());
    return std::abs(glm::dot(rel, camera.Right())) <= halfW + r &&
           std::abs(glm::dot(rel, camera.Up())) <= halfH + r && depth >= camera.NearPlane() - r &&
           depth <= camera.FarPlane() + r;
}

void WorldRenderer::SetUniforms(const OrthoCamera& camera) {
    meshShader_.Use();
    meshShader_.Set(meshShader_.Uniform("uViewProj"), camera.ViewProjection());
    const glm::vec3 toLight = -glm::normalize(light_.direction);
    meshShader_.Set(meshShader_.Uniform("uToLight"), toLight);
    meshShader_.Set(meshShader_.Uniform("uLightColour"), light_.colour * light_.intensity);
    meshShader_.Set(meshShader_.Uniform("uSkyAmbient"), light_.skyAmbient);
    meshShader_.Set(meshShader_.Uniform("uGroundAmbient"), light_.groundAmbient);
}

glm::vec3 WorldRenderer::LitFloorColour() const {
    // The mesh shader's lighting for an upward face of the floor's colour, done the same way:
    // the floor is flat, so every pixel of it has this one colour.
    const glm::vec3 toLight = -glm::normalize(light_.direction);
    const float diffuse = std::max(toLight.y, 0.0f);
    return glm::vec3(ground_.colour) * (light_.skyAmbient + (light_.colour * light_.intensity) * diffuse);
}

bool WorldRenderer::FloorFillsView(const OrthoCamera& camera) const {
    if (!ground_.visible || ground_.colour.a < 0.999f) return false;
    const glm::vec2 size(camera.Viewport());
    const glm::vec3 centre(camera.Target().x, ground_.height, camera.Target().z);
    const float half = ground_.size * 0.5f;
    for (const glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(size.x, 0.0f), glm::vec2(0.0f, size.y), size}) {
        const Ray ray = camera.ScreenToWorldRay(corner);
        if (ray.direction.y > -1e-4f || ray.origin.y <= ground_.height) return false;
        const float t = (ground_.height - ray.origin.y) / ray.direction.y;
        if (t > camera.FarPlane() - camera.NearPlane()) return false;
        const glm::vec3 hit = ray.At(t);
        if (std::abs(hit.x - centre.x) > half || std::abs(hit.z - centre.z) > half) return false;
    }
    return true;
}

void WorldRenderer::Render(const OrthoCamera& camera) {
    stats_ = {};
    sinceFlush_ = 0;
    const glm::ivec2 viewport = camera.Viewport();
    // Where the floor reaches every corner of the view, it is drawn as the clear colour and what
    // lies below it is clipped away: the same picture without shading every pixel once more for
    // a floor that mostly lies under other things, nor anything it would hide.
    const bool floorFills = ready_ && FloorFillsView(camera);
    const glm::vec4 clear = floorFills ? glm::vec4(LitFloorColour(), 1.0f) : clearColour_;
    if (ready_) {
        target_.Begin(viewport);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, viewport.x, viewport.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!ready_) return;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Faces are wound so cross(b - a, c - a) points out; in a left-handed world seen through a
    // left-handed view that shows on screen as clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    SetUniforms(camera);
    if (floorFills) {
        glEnable(GL_CLIP_DISTANCE0);
        meshShader_.Set(meshShader_.Uniform("uFloorClip"),
                        glm::vec4(0.0f, 1.0f, 0.0f, kFloorClipSlack - ground_.height));
    }
    std::optional<Instance> ground;
    if (ground_.visible && !floorFills) {
        // The floor follows the camera, so it never ends however far the view pans.
        const glm::vec3 centre(camera.Target().x, ground_.height, camera.Target().z);
        const glm::mat4 world =
            glm::scale(glm::translate(glm::mat4(1.0f), centre), glm::vec3(ground_.size, 1.0f, ground_.size));
        ground = Instance{world, ground_.colour, glm::vec4(0.0f)};
    }
    DrawBatches(camera, opaque_, ground);
    // The shadow shader writes no clip distance, so clipping is off while it draws.
    if (floorFills) glDisable(GL_CLIP_DISTANCE0);
    DrawShadows(camera);
    if (floorFills) glEnable(GL_CLIP_DISTANCE0);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    meshShader_.Use();
    DrawBatches(camera, transparent_, std::nullopt);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CLIP_DISTANCE0);
    glBindVertexArray(0);
    target_.Finish();
    // The rasteriser starts on the world now, while the caller prepares and draws the UI.
    glFlush();
}

void WorldRenderer::DrawBatches(const OrthoCamera& camera, const std::vector<std::vector<Instance>>& batches,
                                const std::optional<Instance>& ground) {
    // Gather the visible instances mesh by mesh into one buffer; each mesh then draws its run.
    staging_.clear();
    runs_.clear();
    for (size_t m = 0; m < batches.size() && m < meshes_.size(); ++m) {
        if (batches[m].empty() || !meshes_[m]) continue;
        const GpuMesh& mesh = *meshes_[m];
        const size_t first = staging_.size();
        for (const Instance& instance : batches[m]) {
            if (InView(camera, mesh, instance.world)) {
                staging_.push_back(instance);
            } else {
                ++stats_.culled;
            }
        }
        if (staging_.size() > first) runs_.push_back({m, first, staging_.size() - first});
    }
    // The floor goes last, so that the depth test skips it wherever something stands on it. It
    // wins only where it is strictly nearer: a face lying exactly on it shows as when the floor
    // was drawn first and the face over it, so the picture is the same.
    if (ground) {
        runs_.push_back({groundMesh_ - 1, staging_.size(), 1, true});
        staging_.push_back(*ground);
    }
    if (staging_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Re-specifying the whole store each frame lets the driver hand out fresh memory instead of
    // waiting for the previous frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(Instance)),
                 staging_.data(), GL_STREAM_DRAW);
    for (const Run& run : runs_) {
        if (run.floor) glDepthFunc(GL_LESS);
        DrawRun(run);
        if (run.floor) glDepthFunc(GL_LEQUAL);
        ++stats_.drawCalls;
        stats_.instances += static_cast<int>(run.count);
    }
}

void WorldRenderer::DrawRun(const Run& run) {
    const GpuMesh& mesh = *meshes_[run.mesh];
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::int64_t triangles = mesh.indexCount / 3;
    // A run larger than a flush's worth is drawn in pieces, in the same order, each handed to the
    // rasteriser as soon as it is set up: many instances a few at a time, one big mesh (the map's
    // ground) a range of its triangles at a time.
    const std::int64_t piece = flushEvery_ > 0 ? flushEvery_ : std::numeric_limits<std::int64_t>::max();
    const auto perPiece =
        static_cast<size_t>(std::max<std::int64_t>(1, piece / std::max<std::int64_t>(triangles, 1)));
    for (size_t first = 0; first < run.count; first += perPiece) {
        const size_t count = std::min(perPiece, run.count - first);
        InstanceAttributes(static_cast<GLsizeiptr>((run.first + first) * sizeof(Instance)));
        const std::int64_t step = count == 1 ? std::min(piece, triangles) : triangles;
        for (std::int64_t t = 0; t < triangles; t += step) {
            const std::int64_t drawn = std::min(step, triangles - t);
            glDrawElementsInstanced(
                GL_TRIANGLES, static_cast<GLsizei>(drawn * 3), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<GLsizeiptr>(t * 3 * sizeof(std::uint32_t))),
                static_cast<GLsizei>(count));
            Drew(drawn * static_cast<std::int64_t>(count));
        }
    }
}

void WorldRenderer::Drew(std::int64_t triangles) {
    stats_.triangles += triangles;
    sinceFlush_ += triangles;
    if (flushEvery_ > 0 && sinceFlush_ >= flushEvery_) {
        glFlush();
        sinceFlush_ = 0;
    }
}

void WorldRenderer::DrawShadows(const OrthoCamera& camera) {
    if (shadows_.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    shadowShader_.Use();
    shadowShader_.Set(shadowShader_.Uniform("uViewProj"), camera.ViewProjection());
    shadowShader_.Set(shadowShader_.Uniform("uShadowColour"), shadowColour_);
    glBindVertexArray(shadowVao_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shadows_.size() * sizeof(ShadowInstance)),
                 shadows_.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(shadows_.size()));
    stats_.shadows = static_cast<int>(shadows_.size());
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

} // namespace Quillon::Platform
