#pragma once
// Registry of the map's way points: every position a dog walks to is found by name here.
// Lookups are cached, because the visitors resolve a name at every walk they start and only the
// first lookup of a name should scan the points. It also keeps the walk areas of the two ranges.
#include "core/ManagerSingleton.h"
#include "world/PathRange.h"
#include "world/PointNode.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quillon {

class PointManager : public ManagerSingleton<PointManager> {
public:
    static constexpr const char* kSingletonName = "PointManager";

    // Drawing size and colour of the point markers in a debug view.
    float Size = 1.0f;
    glm::vec4 Color{1.0f, 0.3f, 0.3f, 1.0f};

    // The active points below this manager, collected on first use and whenever empty.
    const std::vector<PointNode*>& Nodes();
    // The first point of that exact name in hierarchy order, or nullptr with an error.
    PointNode* FindNode(const std::string& name);

    // Walk areas as outlines in the world XZ plane (x, z), one list per range; each outline is a
    // simple polygon, counter-clockwise seen from above. Outlines of a range may overlap: the
    // area is their union.
    using Outline = std::vector<glm::vec2>;
    const std::vector<Outline>& WalkOutlines(PathRange range) const;
    void SetWalkOutlines(PathRange range, std::vector<Outline> outlines);
    // Whether a world position lies inside the walk area of a range (x and z only).
    bool IsInWalkArea(PathRange range, const glm::vec3& worldPosition) const;

private:
    std::vector<PointNode*> _nodes;
    std::unordered_map<std::string, PointNode*> _cache;
    std::vector<Outline> walkAreas_[2];
};

} // namespace Quillon
