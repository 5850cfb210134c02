#include "visitors/DoggyModel.h"

#include "platform/engine/Scene.h"
#include "platform/scene/MeshBuilder.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/ParticleSystem.h"

#include <memory>
#include <mutex>

namespace Quillon::DoggyModel {

namespace {

using glm::vec3;
using glm::vec4;
using Platform::MeshBuilder;

struct Coat {
    const char* name;
    vec4 fur;   // back, head, tail
    vec4 belly; // underside, muzzle
    vec4 ears;
    vec4 legs;
    vec4 spots; // alpha 0: no spots
};

// Visibly different coats; coat 5 is the tutorial dog's.
const std::array<Coat, 8> kCoats = {{
    {"Golden",
     {0.86f, 0.63f, 0.30f, 1},
     {0.97f, 0.86f, 0.62f, 1},
     {0.74f, 0.50f, 0.22f, 1},
     {0.86f, 0.63f, 0.30f, 1},
     {0, 0, 0, 0}},
    {"BlackTan",
     {0.13f, 0.11f, 0.11f, 1},
     {0.72f, 0.46f, 0.20f, 1},
     {0.10f, 0.09f, 0.09f, 1},
     {0.72f, 0.46f, 0.20f, 1},
     {0, 0, 0, 0}},
    {"Dalmatian",
     {0.96f, 0.96f, 0.94f, 1},
     {0.98f, 0.98f, 0.97f, 1},
     {0.10f, 0.10f, 0.10f, 1},
     {0.96f, 0.96f, 0.94f, 1},
     {0.08f, 0.08f, 0.08f, 1}},
    {"Chocolate",
     {0.40f, 0.24f, 0.14f, 1},
     {0.52f, 0.34f, 0.22f, 1},
     {0.30f, 0.17f, 0.10f, 1},
     {0.40f, 0.24f, 0.14f, 1},
     {0, 0, 0, 0}},
    {"Husky",
     {0.50f, 0.53f, 0.58f, 1},
     {0.97f, 0.97f, 0.97f, 1},
     {0.38f, 0.40f, 0.45f, 1},
     {0.95f, 0.95f, 0.95f, 1},
     {0, 0, 0, 0}},
    {"Corgi",
     {0.93f, 0.52f, 0.20f, 1},
     {1.00f, 0.98f, 0.94f, 1},
     {0.88f, 0.45f, 0.16f, 1},
     {1.00f, 0.98f, 0.94f, 1},
     {0, 0, 0, 0}},
    {"Beagle",
     {0.98f, 0.96f, 0.92f, 1},
     {0.98f, 0.96f, 0.92f, 1},
     {0.62f, 0.36f, 0.16f, 1},
     {0.98f, 0.96f, 0.92f, 1},
     {0.16f, 0.12f, 0.10f, 1}},
    {"Cream",
     {0.96f, 0.91f, 0.80f, 1},
     {1.00f, 0.97f, 0.90f, 1},
     {0.90f, 0.82f, 0.68f, 1},
     {0.96f, 0.91f, 0.80f, 1},
     {0, 0, 0, 0}},
}};

const std::array<vec3, 7> kPivots = {{
    {0.0f, 0.40f, 0.0f},     // Body: the middle of the trunk
    {0.0f, 0.52f, 0.27f},    // Head: the neck
    {0.0f, 0.50f, -0.30f},   // Tail: its root
    {0.10f, 0.30f, 0.20f},   // LegFL: hips and shoulders
    {-0.10f, 0.30f, 0.20f},  // LegFR
    {0.10f, 0.30f, -0.20f},  // LegBL
    {-0.10f, 0.30f, -0.20f}, // LegBR
}};

const vec4 kDark{0.06f, 0.05f, 0.05f, 1};

std::shared_ptr<const Platform::MeshData> BuildPart(const Coat& c, size_t part) {
    MeshBuilder b;
    switch (part) {
    case 0: // Body, around its pivot
        b.Box({0.30f, 0.24f, 0.58f}, c.fur, MeshBuilder::Trs({0, 0.02f, 0}));
        b.Box({0.26f, 0.06f, 0.50f}, c.belly, MeshBuilder::Trs({0, -0.11f, 0}));
        if (c.spots.a > 0) {
            b.Box({0.12f, 0.02f, 0.12f}, c.spots, MeshBuilder::Trs({0.04f, 0.14f, 0.10f}));
            b.Box({0.10f, 0.02f, 0.09f}, c.spots, MeshBuilder::Trs({-0.07f, 0.14f, -0.14f}));
            b.Box({0.02f, 0.08f, 0.08f}, c.spots, MeshBuilder::Trs({0.155f, 0.04f, -0.02f}));
            b.Box({0.02f, 0.07f, 0.09f}, c.spots, MeshBuilder::Trs({-0.155f, 0.0f, 0.16f}));
        }
        break;
    case 1: // Head: skull, muzzle, nose, eyes, ears; forward of the neck
        b.Box({0.24f, 0.22f, 0.22f}, c.fur, MeshBuilder::Trs({0, 0.10f, 0.08f}));
        b.Box({0.14f, 0.11f, 0.14f}, c.belly, MeshBuilder::Trs({0, 0.04f, 0.24f}));
        b.Box({0.06f, 0.05f, 0.04f}, kDark, MeshBuilder::Trs({0, 0.08f, 0.31f}));
        b.Box({0.04f, 0.04f, 0.02f}, kDark, MeshBuilder::Trs({0.06f, 0.15f, 0.19f}));
        b.Box({0.04f, 0.04f, 0.02f}, kDark, MeshBuilder::Trs({-0.06f, 0.15f, 0.19f}));
        b.Box({0.06f, 0.14f, 0.05f}, c.ears, MeshBuilder::Trs({0.13f, 0.12f, 0.04f}, {0, 0, -20}));
        b.Box({0.06f, 0.14f, 0.05f}, c.ears, MeshBuilder::Trs({-0.13f, 0.12f, 0.04f}, {0, 0, 20}));
        break;
    case 2: // Tail, rising backwards from its root; its tip is inside the ball, so left open
        b.Cylinder(0.035f, 0.02f, 0.22f, 6, c.fur, MeshBuilder::Trs({0, 0.07f, -0.08f}, {-45, 0, 0}),
                   MeshBuilder::Caps::Bottom);
        b.Sphere(0.03f, 3, 6, c.belly, MeshBuilder::Trs({0, 0.15f, -0.16f}));
        break;
    default: // Legs hang from their pivot; a paw at the bottom. The leg's ends are inside the
             // belly and the paw however it swings, so they are left open: fewer triangles for
             // the software renderer to set up, the same picture.
        b.Cylinder(0.045f, 0.04f, 0.26f, 6, c.legs, MeshBuilder::Trs({0, -0.15f, 0}),
                   MeshBuilder::Caps::None);
        b.Box({0.08f, 0.04f, 0.10f}, c.belly, MeshBuilder::Trs({0, -0.28f, 0.015f}));
        break;
    }
    return std::make_shared<const Platform::MeshData>(b.Build());
}

// Meshes are immutable and shared by every dog of a coat, across worlds.
const std::shared_ptr<const Platform::MeshData>& PartMesh(int coat, size_t part) {
    static std::once_flag once;
    static std::array<std::array<std::shared_ptr<const Platform::MeshData>, 7>, kCoats.size()> meshes;
    std::call_once(once, [] {
        for (size_t c = 0; c < kCoats.size(); ++c)
            for (size_t p = 0; p < kParts.size(); ++p)
                meshes[c][p] = BuildPart(kCoats[c], p);
    });
    return meshes[coat][part];
}

std::shared_ptr<const Platform::MeshData> ShadowMesh() {
    // Only its top is ever seen (a see-through disc lying on the ground), so it is a flat disc
    // where the top of a thin cylinder was.
    static const auto mesh = std::make_shared<const Platform::MeshData>(
        MeshBuilder().Disc(0.30f, 14, {0, 0, 0, 1}, MeshBuilder::Trs({0, 0.005f, 0})).Build());
    return mesh;
}

void AddEffect(Platform::Scene& scene, Platform::GameObject* vfx, const char* name, const vec3& at,
               const Platform::ParticleSettings& settings) {
    Platform::GameObject* o = scene.CreateGameObject(name, vfx);
    o->transform().localPosition = at;
    auto* ps = o->AddComponent<Platform::ParticleSystem>();
    ps->settings = settings;
    o->SetActive(false);
}

} // namespace

glm::vec3 PartPivot(size_t part) {
    return kPivots[part];
}

void ApplyCoat(Platform::GameObject* rig, int coat) {
    if (!rig || coat < 0 || coat >= CoatCount()) return;
    for (size_t p = 0; p < kParts.size() && p < rig->children().size(); ++p)
        if (auto* renderer = rig->children()[p]->GetComponent<Platform::MeshRenderer>())
            renderer->SetMesh(PartMesh(coat, p));
}

int CoatCount() {
    return static_cast<int>(kCoats.size());
}

glm::vec4 CoatColour(int coat) {
    return coat >= 0 && coat < CoatCount() ? kCoats[static_cast<size_t>(coat)].fur : glm::vec4(0.5f);
}

const char* CoatName(int coat) {
    return coat >= 0 && coat < CoatCount() ? kCoats[coat].name : "?";
}

Parts Build(Platform::Scene& scene, Platform::GameObject* root) {
    Parts parts;
    parts.doggyObj = scene.CreateGameObject("DoggyObj", root);
    parts.rig = scene.CreateGameObject("Rig", parts.doggyObj);
    for (size_t p = 0; p < kParts.size(); ++p) {
        Platform::GameObject* part = scene.CreateGameObject(kParts[p], parts.rig);
        part->transform().localPosition = kPivots[p];
        part->AddComponent<Platform::MeshRenderer>()->SetMesh(PartMesh(0, p));
    }
    parts.skins = scene.CreateGameObject("Skins", parts.doggyObj);
    for (int c = 0; c < CoatCount(); ++c) {
        Platform::GameObject* coat = scene.CreateGameObject(std::string("Coat_") + CoatName(c), parts.skins);
        coat->SetActive(false);
        parts.coats.push_back(coat);
    }
    parts.shadow = scene.CreateGameObject("Shadow", root);
    parts.shadow->transform().localPosition = {0, 0.01f, 0};
    parts.shadow->transform().localScale = {1.0f, 1.0f, 1.4f};
    auto* shadow = parts.shadow->AddComponent<Platform::MeshRenderer>();
    shadow->SetMesh(ShadowMesh());
    shadow->tint = {1, 1, 1, 0.28f};

    parts.vfx = scene.CreateGameObject("VFX", root);
    Platform::ParticleSettings sparkle; // 0: check-up and the success pose
    sparkle.rate = 14;
    sparkle.lifetime = 0.8f;
    sparkle.velocity = {0, 0.6f, 0};
    sparkle.emitRadius = 0.3f;
    sparkle.startSize = 0.07f;
    AddEffect(scene, parts.vfx, "0", {0, 0.7f, 0.1f}, sparkle);
    Platform::ParticleSettings sleep; // 1: zzz over the sleeping dog
    sleep.rate = 2.5f;
    sleep.lifetime = 1.6f;
    sleep.velocity = {0.15f, 0.35f, 0};
    sleep.velocitySpread = 0.05f;
    sleep.startSize = 0.09f;
    sleep.endSize = 0.14f;
    sleep.startColour = {0.75f, 0.85f, 1.0f, 1.0f};
    sleep.endColour = {0.75f, 0.85f, 1.0f, 0.0f};
    AddEffect(scene, parts.vfx, "1", {0.1f, 0.65f, 0.2f}, sleep);
    Platform::ParticleSettings burst; // 2: the completion burst
    burst.loop = false;
    burst.rate = 0;
    burst.burst = 16;
    burst.duration = 0.6f;
    burst.lifetime = 0.6f;
    burst.velocity = {0, 1.2f, 0};
    burst.velocitySpread = 1.0f;
    burst.gravity = {0, -2.0f, 0};
    burst.startColour = {1.0f, 0.85f, 0.2f, 1.0f};
    AddEffect(scene, parts.vfx, "2", {0, 0.5f, 0}, burst);
    return parts;
}

} // namespace Quillon::DoggyModel
