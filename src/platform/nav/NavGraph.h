#pragma once
// One navigation graph: a Recast navmesh built from walk outlines in the XZ plane (ground at
// y = 0) and queried with Detour. Built once at load time; queries are main-thread only (the
// query object keeps its search nodes between calls).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace Quillon::Platform {

using WalkOutlines = std::vector<std::vector<glm::vec2>>; // polygons over (x, z)

struct NavBuildSettings {
    float cellSize = 0.1f;         // XZ resolution of the rasterisation
    float agentRadius = 0.15f;     // kept free from the edges of the walk area
    float maxSnapDistance = 60.0f; // farthest a point is moved onto the graph
};

struct NavPath {
    std::vector<glm::vec3> corners; // the straight path, from the snapped start to the end
    glm::vec3 end{0.0f};            // where it ends (the destination snapped onto the graph)
    bool complete = false;          // false when the destination cannot be reached: it ends nearest it
};

class NavGraph {
public:
    NavGraph();
    ~NavGraph();
    NavGraph(const NavGraph&) = delete;
    NavGraph& operator=(const NavGraph&) = delete;

    // Builds from the union of `walk` minus `blocked`; nullptr with the reason when nothing walkable
    // comes out of it.
    static std::unique_ptr<NavGraph> Build(const WalkOutlines& walk, const WalkOutlines& blocked,
                                           const NavBuildSettings& settings, std::string& error);
    // The same in two steps, so the navmesh can be kept between runs: Detour's data of the graph
    // (empty with the reason on failure), and a graph set up from such data.
    static std::vector<unsigned char> BuildData(const WalkOutlines& walk, const WalkOutlines& blocked,
                                                const NavBuildSettings& settings, std::string& error);
    static std::unique_ptr<NavGraph> FromData(const std::vector<unsigned char>& data,
                                              const NavBuildSettings& settings, std::string& error);
    // Everything BuildData's result depends on, as bytes: the outlines, the settings, the
    // rasterisation's parameters and Detour's data version. Equal keys make equal data.
    static std::string DataKey(const WalkOutlines& walk, const WalkOutlines& blocked,
                               const NavBuildSettings& settings);

    // The nearest point of the graph to `point` (nothing when farther than the snap distance).
    std::optional<glm::vec3> Snap(const glm::vec3& point) const;
    // Distance in the XZ plane from `point` to the graph (infinity when out of snap range).
    float DistanceTo(const glm::vec3& point) const;
    // The straight path from start to end, both snapped onto the graph first.
    std::optional<NavPath> FindPath(const glm::vec3& start, const glm::vec3& end) const;

    int PolygonCount() const;

private:
    bool Nearest(const glm::vec3& point, unsigned int& ref, glm::vec3& nearest) const;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    NavBuildSettings settings_;
};

} // namespace Quillon::Platform
