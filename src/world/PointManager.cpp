/*
 * Finds way points by name and tells whether a world position lies in a walk area. FindNode tries
 * the cache, then scans the list that Nodes collects, and remembers a hit. The outlines have to be
 * set first: without them no position is inside.
 */
#include "world/PointManager.h"

#include "core/GameEntry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Quillon {

PointManager* GameEntry::Point() {
    return PointManager::Instance();
}

const std::vector<PointNode*>& PointManager::Nodes() {
    // Once filled, the list is kept, so points have to exist and be active before the first
    // lookup.
    if (_nodes.empty()) _nodes = gameObject()->GetComponentsInChildren<PointNode>(false);
    return _nodes;
}

PointNode* PointManager::FindNode(const std::string& name) {
    if (auto it = _cache.find(name); it != _cache.end()) return it->second;
    for (PointNode* node : Nodes()) {
        if (node->gameObject()->name == name) {
            _cache.emplace(name, node);
            return node;
        }
    }
    // A miss is not cached; asking again scans and logs again.
    Platform::Log::Error("找不到名为:<color=red>" + name + "</color>的路径节点");
    return nullptr;
}

const std::vector<PointManager::Outline>& PointManager::WalkOutlines(PathRange range) const {
    return walkAreas_[static_cast<int>(range) == 0 ? 0 : 1];
}

void PointManager::SetWalkOutlines(PathRange range, std::vector<Outline> outlines) {
    walkAreas_[static_cast<int>(range) == 0 ? 0 : 1] = std::move(outlines);
}

namespace {
// Even-odd ray crossing; points exactly on an edge may fall either way.
bool InsidePolygon(const std::vector<glm::vec2>& poly, glm::vec2 p) {
    bool inside = false;
    // j trails i and starts at the last corner, which closes the polygon.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2 a = poly[i], b = poly[j];
        // The first test skips horizontal edges, so the division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}
} // namespace

bool PointManager::IsInWalkArea(PathRange range, const glm::vec3& worldPosition) const {
    const glm::vec2 p(worldPosition.x, worldPosition.z);
    for (const Outline& outline : WalkOutlines(range))
        if (outline.size() >= 3 && InsidePolygon(outline, p)) return true;
    return false;
}

} // namespace Quillon
