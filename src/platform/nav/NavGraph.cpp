/*
 * Turns flat outlines into a Detour navmesh and answers snapping and path queries on it. BuildData
 * triangulates and rasterises the walk area, cuts out the blocked parts, erodes the rest by the
 * agent radius and packs the resulting polygons into one byte block; FromData makes a mesh and a
 * query object from such a block. DataKey describes the same inputs through the same RasterConfig,
 * so key and build stay in step. Path queries first snap both ends through Nearest, then find a
 * corridor of polygons and pull it straight.
 */
#include "platform/nav/NavGraph.h"

#include "platform/nav/Triangulate.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace Quillon::Platform {

namespace {

constexpr float kCellHeight = 0.05f;
constexpr float kWalkableHeight = 0.5f;
constexpr float kWalkableClimb = 0.1f;
// A longer corridor is cut off at this length; FindPath then finds a last polygon other than the
// destination's and treats the path as partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxStraight = 256;
constexpr unsigned short kWalkFlag = 1;
constexpr float kNearEnough = 0.5f;

// Frees Recast's intermediate structures whichever way the build ends.
struct RecastScratch {
    rcHeightfield* heightfield = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    // The free functions accept null, so this also works when an allocation failed.
    ~RecastScratch() {
        rcFreeHeightField(heightfield);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// A triangle list in Recast's layout: three floats per vertex, three vertex indices per triangle.
struct Soup {
    std::vector<float> verts;
    std::vector<int> tris;
};

void AppendOutlines(const WalkOutlines& outlines, Soup& soup) {
    for (const auto& outline : outlines) {
        // Triangle indices count within their own outline, so they are shifted by the vertices
        // already stored. After a four-corner outline, triangle (0, 1, 2) is stored as (4, 6, 5).
        const int base = static_cast<int>(soup.verts.size() / 3);
        for (const glm::vec2& p : outline)
            soup.verts.insert(soup.verts.end(), {p.x, 0.0f, p.y});
        for (const auto& t : TriangulateOutline(outline))
            // Recast expects the walkable side up: (a, c, b) for counter-clockwise over (x, z).
            soup.tris.insert(soup.tris.end(), {base + t[0], base + t[2], base + t[1]});
    }
}

// Recast's parameters for the given settings; the bounds and grid size are the caller's.
rcConfig RasterConfig(const NavBuildSettings& settings) {
    // Zeroed first because DataKey copies the whole struct: an unset field would give equal inputs
    // different keys.
    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = kCellHeight;
    cfg.walkableSlopeAngle = 45.0f;
    // Recast wants heights in cells: 0.5 / 0.05 gives 10 for the clearance, and 0.1 / 0.05 gives 2
    // for the climb.
    cfg.walkableHeight = static_cast<int>(std::ceil(kWalkableHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(kWalkableClimb / cfg.ch));
    // Rounded up so that the margin never falls short of the radius: 0.15 / 0.1 becomes 2 cells,
    // or 0.2 units.
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Both areas count cells. At cell size 0.1, isolated regions below 4 cells (0.04 square units)
    // are dropped, and those below 400 (4 square units) are merged into neighbours where possible.
    cfg.minRegionArea = 4;
    cfg.mergeRegionArea = 400;
    // Six is Detour's own limit per polygon; dtCreateNavMeshData refuses more.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    return cfg;
}

} // namespace

NavGraph::NavGraph() = default;

NavGraph::~NavGraph() {
    // The query points at the mesh, so it goes first. Either may be null when FromData gave up
    // halfway.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavGraph> NavGraph::Build(const WalkOutlines& walk, const WalkOutlines& blocked,
                                          const NavBuildSettings& settings, std::string& error) {
    const std::vector<unsigned char> data = BuildData(walk, blocked, settings, error);
    if (data.empty()) return nullptr;
    return FromData(data, settings, error);
}

std::string NavGraph::DataKey(const WalkOutlines& walk, const WalkOutlines& blocked,
                              const NavBuildSettings& settings) {
    // Detour's block is a raw memory layout, so format version, pointer size and struct size lead
    // the key; data made under another layout then gets a different key.
    std::string key = "navmesh magic " + std::to_string(DT_NAVMESH_MAGIC) + " version " +
                      std::to_string(DT_NAVMESH_VERSION) + " pointer " + std::to_string(sizeof(void*)) +
                      " detail " + std::to_string(sizeof(dtPolyDetail)) + "\n";
    const auto bytes = [&key](const void* p, size_t n) { key.append(static_cast<const char*>(p), n); };
    // Both are made of 4-byte numbers only, so their bytes hold no padding.
    static_assert(sizeof(rcConfig) % 4 == 0 && sizeof(NavBuildSettings) == 3 * sizeof(float));
    const rcConfig cfg = RasterConfig(settings);
    bytes(&cfg, sizeof(cfg)); // bounds and grid size are zero here: they come from the outlines
    // The raw settings are needed besides the config, which rounds: radii 0.15 and 0.18 both
    // become 2 cells of 0.1, yet BuildData also writes the exact radius into the mesh.
    bytes(&settings, sizeof(settings));
    for (const WalkOutlines* outlines : {&walk, &blocked}) {
        // Counts go before the contents to mark the boundaries. Without them, two outlines of
        // three points and one of six could give the same bytes.
        const uint64_t count = outlines->size();
        bytes(&count, sizeof(count));
        for (const auto& outline : *outlines) {
            const uint64_t points = outline.size();
            bytes(&points, sizeof(points));
            bytes(outline.data(), points * sizeof(glm::vec2));
        }
    }
    return key;
}

std::vector<unsigned char> NavGraph::BuildData(const WalkOutlines& walk, const WalkOutlines& blocked,
                                               const NavBuildSettings& settings, std::string& error) {
    Soup soup;
    AppendOutlines(walk, soup);
    if (soup.tris.empty()) {
        error = "the walk area has no polygon with three corners or more";
        return {};
    }
    // X and Z start inverted so that the first vertex sets both ends; Y is a fixed band around the
    // ground at 0. Blocked outlines do not count, as they can only remove area.
    float bmin[3] = {FLT_MAX, -1.0f, FLT_MAX}, bmax[3] = {-FLT_MAX, 1.0f, -FLT_MAX};
    for (size_t i = 0; i < soup.verts.size(); i += 3) {
        bmin[0] = std::min(bmin[0], soup.verts[i]);
        bmin[2] = std::min(bmin[2], soup.verts[i + 2]);
        bmax[0] = std::max(bmax[0], soup.verts[i]);
        bmax[2] = std::max(bmax[2], soup.verts[i + 2]);
    }
    // Two spare cells on each side: an area 10 units wide at cell size 0.1 grows to 10.4 units,
    // which makes 104 cells.
    const float margin = settings.cellSize * 2.0f;
    bmin[0] -= margin, bmin[2] -= margin, bmax[0] += margin, bmax[2] += margin;

    rcConfig cfg = RasterConfig(settings);
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    RecastScratch s;
    s.heightfield = rcAllocHeightfield();
    s.compact = rcAllocCompactHeightfield();
    s.contours = rcAllocContourSet();
    s.polys = rcAllocPolyMesh();
    s.detail = rcAllocPolyMeshDetail();
    const int triCount = static_cast<int>(soup.tris.size() / 3);
    // Every triangle is declared walkable outright, the ground being flat, so no slope test runs
    // on them.
    std::vector<unsigned char> areas(triCount, RC_WALKABLE_AREA);
    // The chain stops at the first failure, so no stage runs on missing or half-built input.
    bool ok =
        s.heightfield && s.compact && s.contours && s.polys && s.detail &&
        rcCreateHeightfield(&ctx, *s.heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                            cfg.ch) &&
        rcRasterizeTriangles(&ctx, soup.verts.data(), static_cast<int>(soup.verts.size() / 3),
                             soup.tris.data(), areas.data(), triCount, *s.heightfield, cfg.walkableClimb) &&
        rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.heightfield, *s.compact);
    if (!ok) {
        error = "rasterising the walk area failed";
        return {};
    }
    // Blocked areas are cut out before the erosion so that agents keep their radius from them too.
    for (const auto& outline : blocked)
        for (const auto& t : TriangulateOutline(outline)) {
            // The marking call takes convex shapes only, so an outline that may be concave is cut
            // out triangle by triangle. Its height band of -1 to 1 encloses the ground.
            float tri[9];
            for (int k = 0; k < 3; ++k) {
                tri[k * 3] = outline[t[k]].x;
                tri[k * 3 + 1] = 0.0f;
                tri[k * 3 + 2] = outline[t[k]].y;
            }
            rcMarkConvexPolyArea(&ctx, tri, 3, -1.0f, 1.0f, RC_NULL_AREA, *s.compact);
        }
    // Each stage feeds on the one before: the distance field must see the eroded area, regions
    // grow from that field, contours trace the regions and polygons fill the contours. The border
    // size is 0 because the whole graph is a single tile.
    ok = rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.compact) &&
         rcBuildDistanceField(&ctx, *s.compact) &&
         rcBuildRegions(&ctx, *s.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
         rcBuildContours(&ctx, *s.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.contours) &&
         rcBuildPolyMesh(&ctx, *s.contours, cfg.maxVertsPerPoly, *s.polys) &&
         rcBuildPolyMeshDetail(&ctx, *s.polys, *s.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *s.detail);
    // All stages can succeed and still leave nothing: with a margin of 2 cells of 0.1 on each
    // side, a corridor 0.3 wide vanishes.
    if (!ok || s.polys->npolys == 0) {
        error = "the walk area is too narrow for an agent of radius " + std::to_string(settings.agentRadius);
        return {};
    }
    // Detour's default filter accepts only polygons that share a flag bit with it, so with flags
    // of 0 no query would find anything.
    for (int i = 0; i < s.polys->npolys; ++i)
        s.polys->flags[i] = kWalkFlag;

    // The parameters only borrow the scratch arrays. dtCreateNavMeshData copies them into its own
    // block, so the scratch may be freed on return.
    dtNavMeshCreateParams params{};
    params.verts = s.polys->verts;
    params.vertCount = s.polys->nverts;
    params.polys = s.polys->polys;
    params.polyAreas = s.polys->areas;
    params.polyFlags = s.polys->flags;
    params.polyCount = s.polys->npolys;
    params.nvp = s.polys->nvp;
    params.detailMeshes = s.detail->meshes;
    params.detailVerts = s.detail->verts;
    params.detailVertsCount = s.detail->nverts;
    params.detailTris = s.detail->tris;
    params.detailTriCount = s.detail->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = kWalkableHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = kWalkableClimb;
    rcVcopy(params.bmin, s.polys->bmin);
    rcVcopy(params.bmax, s.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "the navmesh data could not be made (too many polygons?)";
        return {};
    }
    // The block comes from Detour's allocator and has to go back through dtFree, so callers get an
    // ordinary vector instead.
    std::vector<unsigned char> built(data, data + dataSize);
    dtFree(data);
    return built;
}

std::unique_ptr<NavGraph> NavGraph::FromData(const std::vector<unsigned char>& data,
                                             const NavBuildSettings& settings, std::string& error) {
    // Detour frees the tile's data with the mesh, so it gets a copy of its own.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    if (!copy || data.empty()) {
        dtFree(copy);
        error = "the navmesh could not be set up";
        return nullptr;
    }
    std::memcpy(copy, data.data(), data.size());
    auto graph = std::make_unique<NavGraph>();
    graph->settings_ = settings;
    graph->mesh_ = dtAllocNavMesh();
    // The mesh owns the copy only once init has succeeded, so the failure branch frees it here.
    // Later failures leave that to the graph's destructor. Init also rejects data with a different
    // magic number or version.
    if (!graph->mesh_ ||
        dtStatusFailed(graph->mesh_->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
        dtFree(copy);
        error = "the navmesh could not be set up";
        return nullptr;
    }
    graph->query_ = dtAllocNavMeshQuery();
    // 4096 caps the search nodes. A search that runs out of them returns its best partial path.
    if (!graph->query_ || dtStatusFailed(graph->query_->init(graph->mesh_, 4096))) {
        error = "the navmesh query could not be set up";
        return nullptr;
    }
    return graph;
}

int NavGraph::PolygonCount() const {
    const dtNavMesh* mesh = mesh_;
    // The graph is set up as a single tile, so tile 0 holds all its polygons.
    const dtMeshTile* tile = mesh ? mesh->getTile(0) : nullptr;
    return tile && tile->header ? tile->header->polyCount : 0;
}

bool NavGraph::Nearest(const glm::vec3& point, unsigned int& ref, glm::vec3& nearest) const {
    dtQueryFilter filter;
    const float center[3] = {point.x, 0.0f, point.z};
    // Widen the search box until a polygon turns up, so far-off points still snap cheaply.
    for (float half = 1.0f;; half *= 4.0f) {
        const float extents[3] = {std::min(half, settings_.maxSnapDistance), 2.0f,
                                  std::min(half, settings_.maxSnapDistance)};
        dtPolyRef found = 0;
        float at[3];
        if (dtStatusSucceed(query_->findNearestPoly(center, extents, &filter, &found, at)) && found) {
            ref = found;
            nearest = {at[0], at[1], at[2]};
            return true;
        }
        if (half >= settings_.maxSnapDistance) return false;
    }
}

std::optional<glm::vec3> NavGraph::Snap(const glm::vec3& point) const {
    unsigned int ref = 0;
    glm::vec3 nearest;
    if (!Nearest(point, ref, nearest)) return std::nullopt;
    // The caller's height is kept; only X and Z move.
    return glm::vec3(nearest.x, point.y, nearest.z);
}

float NavGraph::DistanceTo(const glm::vec3& point) const {
    auto snapped = Snap(point);
    if (!snapped) return std::numeric_limits<float>::infinity();
    return std::hypot(snapped->x - point.x, snapped->z - point.z);
}

std::optional<NavPath> NavGraph::FindPath(const glm::vec3& start, const glm::vec3& end) const {
    unsigned int startRef = 0, endRef = 0;
    glm::vec3 from, to;
    // Without a polygon for both ends there is nothing to search between, so the result is empty
    // rather than a partial path.
    if (!Nearest(start, startRef, from) || !Nearest(end, endRef, to)) return std::nullopt;
    dtQueryFilter filter;
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus status =
        query_->findPath(startRef, endRef, &from.x, &to.x, &filter, polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return std::nullopt;
    NavPath path;
    // Two conditions, because a corridor can stop early and Detour can also flag the result as
    // partial.
    path.complete = polys[polyCount - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    glm::vec3 target = to;
    if (!path.complete) {
        // Head for the point of the last reached polygon nearest the destination.
        float closest[3];
        // The destination is projected onto the last polygon reached, so the straightening below
        // has an end inside its corridor. A target 0.4 units short still counts as complete, one
        // 0.6 short does not.
        if (dtStatusSucceed(query_->closestPointOnPoly(polys[polyCount - 1], &to.x, closest, nullptr)))
            target = {closest[0], closest[1], closest[2]};
        // A sliver of walk area cut off by the erosion is no real barrier: ending within an
        // agent's stride of the destination counts as getting there.
        if (std::hypot(target.x - to.x, target.z - to.z) <= kNearEnough) path.complete = true;
    }
    float straight[kMaxStraight * 3];
    int straightCount = 0;
    // Pulls the corridor tight, leaving points only where the path starts, bends or ends. The
    // vectors are passed as three consecutive floats.
    if (dtStatusFailed(query_->findStraightPath(&from.x, &target.x, polys, polyCount, straight, nullptr,
                                                nullptr, &straightCount, kMaxStraight)))
        return std::nullopt;
    for (int i = 0; i < straightCount; ++i)
        path.corners.emplace_back(straight[i * 3], 0.0f, straight[i * 3 + 2]);
    path.end = {target.x, 0.0f, target.z};
    return path;
}

} // namespace Quillon::Platform
