#pragma once
// The centre's low-poly models, built from primitives with vertex colours: the ground, each
// building's look per rank (every rank adds visible detail), its lock, scaffold, decoration
// stages and effects, and the stations' looks per staff level. Meshes are built once per kind
// and shared by every object that shows them.
#include "platform/scene/MeshData.h"
#include "platform/scene/ParticleSystem.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace Quillon {

struct MapLayout;

namespace WorldModels {

using Mesh = std::shared_ptr<const Platform::MeshData>;

// Grass, paths over the yard, the outer fence and the entrance gate (map axes).
Mesh Ground(const MapLayout& layout);
// The building `id` at rank 1..5, on a footprint of `size` (its own axes, door at +z).
Mesh BuildingRank(const std::string& id, glm::vec2 size, int rank);
// The locked look: a roped-off plot in the building's colour with a padlock sign.
Mesh Lock(const std::string& id, glm::vec2 size);
// The construction scaffold.
Mesh Scaffold(glm::vec2 size);
// Decoration stage 1..5 around a footprint.
Mesh EnvStage(glm::vec2 size, int stage);
// Effect bursts over a footprint: 0 the item upgrade sparkle, 1 the level and staff burst.
Platform::ParticleSettings EffectSettings(int kind, glm::vec2 size);
// A station of class `cls` at staff model 0..4.
Mesh Station(const std::string& cls, int model);

// The frisbee launcher's throwing arm and one disc (props animated during a throw).
Mesh FrisbeeBarrel();
Mesh FrisbeeDisc(int colour);

// The rank shown for a building level: levels map evenly onto ranks 1..5.
int RankForLevel(int level, int maxLevel);

} // namespace WorldModels
} // namespace Quillon
