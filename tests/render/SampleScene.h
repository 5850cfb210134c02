#pragma once

// A small piece of the centre for render tests and the renderer benchmark: a lawn with paths,
// a kennel house, trees, bowls and dogs built from primitives, plus a sample UI panel.
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/Renderer.h"
#include "platform/scene/MeshData.h"

namespace Quillon::Platform::Sample {

// A dog about 1.1 units long, nose towards +Z, standing on y = 0: eleven primitive parts.
MeshData DogMesh(const glm::vec4& coat, const glm::vec4& patch);
MeshData TreeMesh();
MeshData HouseMesh();
MeshData BowlMesh();
MeshData PathTileMesh();

struct SceneMeshes {
    MeshId dogs[4] = {};
    MeshId tree = kNoMesh, house = kNoMesh, bowl = kNoMesh, path = kNoMesh;
};

SceneMeshes Upload(WorldRenderer& world);

// Submits the little yard (house, trees, bowls, path, a few dogs with shadows); `time` moves the dogs.
void SubmitYard(WorldRenderer& world, const SceneMeshes& meshes, float time);

// Where the sample panel sits on a screen of the given size.
UiRect PanelRect(const glm::vec2& screen);
// A rounded panel with a title and lines in English and Chinese, as the game's dialogs look.
void DrawPanel(UiRenderer& ui, const glm::vec2& screen);

// The texts the sample panel shows (its font corpus).
const char* PanelCorpus();

} // namespace Quillon::Platform::Sample
