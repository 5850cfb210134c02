#pragma once
// The dog's body, built from primitives: a model child "DoggyObj" with the posable parts under
// "Rig" (body, head, tail and four legs, pivoting where they join the body) and one marker
// object per coat under "Skins" (all hidden; the dog shows one and dresses the rig in its
// meshes), a "Shadow" disc on the ground and a "VFX" node with the three effects (0 sparkles,
// 1 sleep, 2 completion burst). One rig for all coats keeps a dog to a handful of components.
#include "platform/engine/GameObject.h"

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Quillon {

namespace DoggyModel {

// Names of the posable parts of a coat, in the order DoggyAnimator reads them.
inline constexpr std::array<const char*, 7> kParts = {"Body",  "Head",  "Tail", "LegFL",
                                                      "LegFR", "LegBL", "LegBR"};
// Where each part's pivot sits in the model (dog facing +Z, feet on y = 0).
glm::vec3 PartPivot(size_t part);

int CoatCount();
const char* CoatName(int coat);
// The coat's main fur colour (the album's swatch).
glm::vec4 CoatColour(int coat);

struct Parts {
    Platform::GameObject* doggyObj = nullptr;
    Platform::GameObject* skins = nullptr;
    Platform::GameObject* rig = nullptr;
    std::vector<Platform::GameObject*> coats;
    Platform::GameObject* shadow = nullptr;
    Platform::GameObject* vfx = nullptr;
};

// Dresses the rig's parts in a coat's meshes.
void ApplyCoat(Platform::GameObject* rig, int coat);

// Builds the model under `root` and returns its pieces.
Parts Build(Platform::Scene& scene, Platform::GameObject* root);

} // namespace DoggyModel

} // namespace Quillon
