#pragma once
// The world's navigation graphs by index (the map uses 0 for the outer area and 1 for the
// indoor one) and path queries limited by a graph mask. A world service: NavSystem::Of(game).
#include "platform/nav/NavGraph.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Quillon::Platform {

class Game;

class NavSystem {
public:
    static NavSystem& Of(Game& game);

    // Builds (or rebuilds) graph `index` from walk outlines over (x, z); false with the reason
    // logged when nothing walkable comes out of them. With a cache directory, a graph built from
    // the same outlines and settings before is set up from its file instead (a file that does
    // not match is refused with one line in the log, and the graph is built and kept again).
    bool BuildGraph(int index, const WalkOutlines& walk, const WalkOutlines& blocked = {},
                    const NavBuildSettings& settings = {});
    // Where built graphs are kept for the next start (empty: every graph is built).
    void SetCacheDirectory(std::string directory) { cacheDirectory_ = std::move(directory); }
    // The file graph `index` is kept in.
    std::string CachePath(int index) const;
    void RemoveGraph(int index) { graphs_.erase(index); }
    const NavGraph* Graph(int index) const;
    bool HasGraphs() const { return !graphs_.empty(); }

    // Among the graphs whose bit is set in `mask`, the one nearest to `start` (-1 when none).
    int ChooseGraph(int mask, const glm::vec3& start) const;
    // The path from start to end on the chosen graph of the mask.
    std::optional<NavPath> FindPath(int mask, const glm::vec3& start, const glm::vec3& end) const;
    std::optional<glm::vec3> Snap(int mask, const glm::vec3& point) const;

    // Path queries answered so far (for reports and benchmarks).
    uint64_t QueryCount() const { return queries_; }

private:
    std::unique_ptr<NavGraph> FromCache(int index, const std::string& key,
                                        const NavBuildSettings& settings) const;

    std::map<int, std::unique_ptr<NavGraph>> graphs_;
    std::string cacheDirectory_;
    mutable uint64_t queries_ = 0;
};

} // namespace Quillon::Platform
