#pragma once
// The screen layer that world markers (head markers, construction countdowns, build hints) are
// drawn on: a root canvas of its own, sorted under the panels' canvas so that every panel covers
// the markers. Each marker is an element of this layer that follows a point of the world through
// a WorldAnchor, and is shown only while the scene object it stands for is active.
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <glm/glm.hpp>
#include <string>

namespace Quillon::Platform {
class Image;
class Text;
} // namespace Quillon::Platform

namespace Quillon::Markers {

inline constexpr const char* kLayerName = "WorldMarkers";
inline constexpr int kLayerSortOrder = -10;

// The layer of the current world, created on first use.
Platform::GameObject* Layer(Platform::Scene& scene);

// A new marker element on the layer that follows `target` (offset in world units).
Platform::GameObject* NewMarker(Platform::Scene& scene, const std::string& name, Platform::GameObject* target,
                                const glm::vec3& worldOffset = glm::vec3(0.0f));

// Small builders for the markers' widgets; sizes in canvas units (1080×1920 reference).
Platform::GameObject* NewChild(Platform::GameObject* parent, const std::string& name, const glm::vec2& size,
                               const glm::vec2& position = glm::vec2(0.0f));
Platform::Image* AddImage(Platform::GameObject* object, const std::string& sprite,
                          const std::string& atlas = "UIAtlas");
Platform::Text* AddText(Platform::GameObject* object, float fontSize, const glm::vec4& colour);

// Shows the marker while its owner is active in the hierarchy and `wanted` holds.
void SyncVisible(const Platform::ObjectRef<Platform::GameObject>& marker, bool visible);
// Destroys the marker element when its owner goes.
void DestroyMarker(Platform::ObjectRef<Platform::GameObject>& marker);

} // namespace Quillon::Markers
