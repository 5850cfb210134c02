/*
 * Keeps navigation graphs by index, takes each from a cache file or builds it from outlines, and
 * answers path and snap queries. BuildGraph asks FromCache first and builds when that gives
 * nothing, so a refused cache file costs only time. Queries let ChooseGraph pick one graph by mask
 * and distance, then run on that graph alone.
 */
#include "platform/nav/NavSystem.h"

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/store/CheckedFile.h"

#include <limits>

namespace Quillon::Platform {

namespace {
constexpr CheckedFile::Kind kCacheKind{{'Q', 'N', 'A', 'V', 'M', 'E', 'S', 'H'}, 1};
} // namespace

NavSystem& NavSystem::Of(Game& game) {
    if (auto* existing = game.FindService<NavSystem>()) return *existing;
    game.SetService<NavSystem>(std::make_shared<NavSystem>());
    return *game.FindService<NavSystem>();
}

bool NavSystem::BuildGraph(int index, const WalkOutlines& walk, const WalkOutlines& blocked,
                           const NavBuildSettings& settings) {
    std::string error;
    // An empty key turns caching off for this call: both the read below and the write after a
    // build test it.
    const std::string key =
        cacheDirectory_.empty() ? std::string() : NavGraph::DataKey(walk, blocked, settings);
    std::unique_ptr<NavGraph> graph = key.empty() ? nullptr : FromCache(index, key, settings);
    if (!graph) {
        const std::vector<unsigned char> data = NavGraph::BuildData(walk, blocked, settings, error);
        if (!data.empty()) graph = NavGraph::FromData(data, settings, error);
        // Written only once FromData has accepted the data, so bytes that cannot be set up are not
        // kept. A failed write is just a warning, since the graph in memory is usable.
        if (graph && !key.empty() && !CheckedFile::Write(CachePath(index), kCacheKind, key, data, error))
            Log::Warning("navigation: graph " + std::to_string(index) +
                         " not kept for the next start: " + error);
    }
    if (!graph) {
        Log::Error("navigation graph " + std::to_string(index) + " not built: " + error);
        // A failed rebuild also drops the graph held before, so queries do not go on using the old
        // outlines.
        graphs_.erase(index);
        return false;
    }
    graphs_[index] = std::move(graph);
    return true;
}

std::string NavSystem::CachePath(int index) const {
    return cacheDirectory_ + "/nav-graph-" + std::to_string(index) + ".bin";
}

std::unique_ptr<NavGraph> NavSystem::FromCache(int index, const std::string& key,
                                               const NavBuildSettings& settings) const {
    const std::string path = CachePath(index);
    std::string refusal;
    const auto data = CheckedFile::Read(path, kCacheKind, key, refusal);
    std::unique_ptr<NavGraph> graph = data ? NavGraph::FromData(*data, settings, refusal) : nullptr;
    if (!graph && !refusal.empty())
        Log::Warning("navigation: cache " + path + " refused (" + refusal + "); building the graph instead");
    return graph;
}

const NavGraph* NavSystem::Graph(int index) const {
    auto it = graphs_.find(index);
    return it == graphs_.end() ? nullptr : it->second.get();
}

int NavSystem::ChooseGraph(int mask, const glm::vec3& start) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& [index, graph] : graphs_) {
        // Only bits 0 to 30 of the mask select graphs, which keeps the shift within a signed int.
        // Mask 5 (bits 0 and 2) admits graphs 0 and 2.
        if (index < 0 || index >= 31 || !(mask & (1 << index))) continue;
        const float d = graph->DistanceTo(start);
        // The map runs in ascending index order and the comparison is strict, so the lower index
        // wins a tie.
        if (best < 0 || d < bestDistance) {
            best = index;
            bestDistance = d;
        }
    }
    return best;
}

std::optional<NavPath> NavSystem::FindPath(int mask, const glm::vec3& start, const glm::vec3& end) const {
    ++queries_;
    const int index = ChooseGraph(mask, start);
    if (index < 0) return std::nullopt;
    return graphs_.at(index)->FindPath(start, end);
}

std::optional<glm::vec3> NavSystem::Snap(int mask, const glm::vec3& point) const {
    const int index = ChooseGraph(mask, point);
    if (index < 0) return std::nullopt;
    return graphs_.at(index)->Snap(point);
}

} // namespace Quillon::Platform
