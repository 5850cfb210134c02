// Path queries per second on a centre-sized walk area (30 × 54 units): corridors joining rooms,
// as dogs ask for a path at each walk. Uses the shipped map's walk areas when it has them, else a
// synthetic layout of the same size. Also the build time of one graph.
#include "platform/nav/NavGraph.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>

namespace {

using namespace Quillon::Platform;

std::vector<glm::vec2> Rect(float x0, float z0, float x1, float z1) {
    return {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
}

WalkOutlines ShippedOrSyntheticArea() {
    std::ifstream in(std::string(QUILLON_CONTENT_DIR) + "/Map/Map.json");
    if (in) {
        auto json = nlohmann::json::parse(in, nullptr, false);
        if (!json.is_discarded() && json.contains("walkAreas")) {
            WalkOutlines all;
            for (auto& [name, polygons] : json["walkAreas"].items())
                for (auto& polygon : polygons) {
                    std::vector<glm::vec2> outline;
                    for (auto& p : polygon)
                        outline.emplace_back(p[0].get<float>(), p[1].get<float>());
                    all.push_back(outline);
                }
            if (!all.empty()) return all;
        }
    }
    WalkOutlines area;
    area.push_back(Rect(-1.5f, -36, 1.5f, 18)); // the spine
    for (int row = 0; row < 6; ++row) {
        const float z = -33 + row * 8.5f;
        area.push_back(Rect(-15, z, -4, z + 6)); // rooms on both sides
        area.push_back(Rect(4, z, 15, z + 6));
        area.push_back(Rect(-4.5f, z + 2, 4.5f, z + 3.5f)); // their doors onto the spine
    }
    return area;
}

std::unique_ptr<NavGraph> BuildGraph() {
    std::string error;
    return NavGraph::Build(ShippedOrSyntheticArea(), {}, NavBuildSettings{}, error);
}

void BM_NavPathQuery(benchmark::State& state) {
    auto graph = BuildGraph();
    if (!graph) {
        state.SkipWithError("no graph");
        return;
    }
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-15, 15), z(-36, 18);
    std::vector<std::pair<glm::vec3, glm::vec3>> queries;
    for (int i = 0; i < 1024; ++i)
        queries.push_back({{x(rng), 0, z(rng)}, {x(rng), 0, z(rng)}});
    size_t i = 0;
    for (auto _ : state) {
        const auto& [a, b] = queries[i++ & 1023];
        benchmark::DoNotOptimize(graph->FindPath(a, b));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["polygons"] = graph->PolygonCount();
}
BENCHMARK(BM_NavPathQuery);

void BM_NavGraphBuild(benchmark::State& state) {
    const WalkOutlines area = ShippedOrSyntheticArea();
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(NavGraph::Build(area, {}, NavBuildSettings{}, error));
    }
}
BENCHMARK(BM_NavGraphBuild)->Unit(benchmark::kMillisecond);

} // namespace
