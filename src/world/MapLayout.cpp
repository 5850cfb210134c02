/*
 * Turns the map's JSON text into a MapLayout and converts its positions from map axes to world
 * axes. ForCurrentWorld picks the path and caches the result, Load reads the file, and Parse
 * builds the layout through the small helpers above it. The helpers report bad input by throwing;
 * Parse catches this and returns nothing, so a caller gets a complete layout or none. The later
 * methods apply the map's yaw when they hand out walk outlines and camera viewpoints, while the
 * stored fields stay in map axes.
 */
#include "world/MapLayout.h"

#include "core/AppPaths.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Quillon {

namespace {
using nlohmann::json;

glm::vec3 Vec3(const json& j) {
    // Elements after the third are ignored; an element that is not a number makes get throw, which
    // Parse catches as well.
    if (!j.is_array() || j.size() < 3) throw std::runtime_error("expected [x, y, z]");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

glm::vec2 Vec2(const json& j) {
    if (!j.is_array() || j.size() < 2) throw std::runtime_error("expected [x, z]");
    return {j[0].get<float>(), j[1].get<float>()};
}

std::vector<std::vector<glm::vec2>> Outlines(const json& j) {
    std::vector<std::vector<glm::vec2>> result;
    for (const json& poly : j) {
        std::vector<glm::vec2> outline;
        for (const json& corner : poly)
            outline.push_back(Vec2(corner));
        // Two corners enclose no area, so one such outline rejects the whole layout.
        if (outline.size() < 3) throw std::runtime_error("walk outline with fewer than 3 corners");
        result.push_back(std::move(outline));
    }
    return result;
}

MapBuildingLayout Building(const json& j) {
    MapBuildingLayout b;
    b.id = j.at("id").get<std::string>();
    b.cls = j.at("class").get<std::string>();
    b.pos = Vec3(j.at("pos"));
    b.size = Vec2(j.at("size"));
    // Fields read with value() may be missing and take the default given here; those read with
    // at() are required and throw when absent.
    b.door = j.value("door", std::string("south"));
    for (const json& s : j.value("stations", json::array())) {
        MapStationLayout station;
        station.cls = s.at("class").get<std::string>();
        station.index = s.value("index", 0);
        station.pos = Vec3(s.at("pos"));
        station.yaw = s.value("yaw", 0.0f);
        station.unlocked = s.value("unlocked", false);
        b.stations.push_back(station);
    }
    const json& view = j.at("view");
    b.focus = Vec3(view.at("focus"));
    b.scaleSize = view.value("ScaleSize", 15.0f);
    return b;
}
} // namespace

// South is map -z, so a half turn brings the building's own +z there; east is +x, a quarter turn
// of 90 degrees. An unknown door name is treated as south.
float MapBuildingLayout::DoorYaw() const {
    if (door == "south") return 180.0f;
    if (door == "north") return 0.0f;
    if (door == "east") return 90.0f;
    if (door == "west") return -90.0f;
    return 180.0f;
}

glm::vec2 MapBuildingLayout::LocalSize() const {
    // A quarter turn swaps the axes: a footprint of 8 by 5 with an east door is 5 wide and 8 deep
    // in the building's own axes.
    return door == "east" || door == "west" ? glm::vec2(size.y, size.x) : size;
}

std::optional<MapLayout> MapLayout::Parse(const std::string& jsonText, std::string* error) {
    try {
        const json j = json::parse(jsonText);
        MapLayout layout;
        layout.yaw = j.value("yaw", 0.0f);
        // A file without a ground entry keeps the default square from -10 to 10; an entry that is
        // present needs both min and max.
        if (j.contains("ground")) {
            layout.groundMin = Vec2(j["ground"].at("min"));
            layout.groundMax = Vec2(j["ground"].at("max"));
        }
        for (const json& b : j.at("buildings"))
            layout.buildings.push_back(Building(b));
        for (const json& p : j.at("points"))
            layout.points.push_back({p.at("name").get<std::string>(), Vec3(p.at("pos"))});
        const json& walk = j.at("walkAreas");
        // Index 0 holds the 外围 outlines and index 1 the 室内 ones; WorldWalkOutlines relies on this
        // order.
        layout.walkAreas[0] = Outlines(walk.at(std::string(EnumName(PathRange::外围))));
        layout.walkAreas[1] = Outlines(walk.at(std::string(EnumName(PathRange::室内))));
        return layout;
    } catch (const std::exception& e) {
        // The half-filled layout is dropped here, and error may be null when the caller does not
        // want the reason.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<MapLayout> MapLayout::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

const MapLayout* MapLayout::ForCurrentWorld() {
    // A failed read is cached too, so a broken file is logged once per path and not read again.
    // Entries are never removed and map nodes do not move, so the returned pointer stays valid
    // while the program runs.
    static std::map<std::string, std::optional<MapLayout>> cache;
    Platform::Game* game = Platform::Game::Current();
    const AppPaths* paths = game ? game->FindService<AppPaths>() : nullptr;
    const std::string root = paths && !paths->contentDir.empty() ? paths->contentDir : std::string("content");
    const std::string path = root + "/Map/Map.json";
    auto it = cache.find(path);
    if (it == cache.end()) {
        std::string error;
        std::optional<MapLayout> layout = Load(path, &error);
        if (!layout) Platform::Log::Error("地图配置读取失败: " + path + ": " + error);
        it = cache.emplace(path, std::move(layout)).first;
    }
    return it->second ? &*it->second : nullptr;
}

glm::vec3 MapLayout::ToWorld(const glm::vec3& mapPosition) const {
    // With yaw 90, map point (1, 0, 0) becomes world (0, 0, -1); the height y is unchanged.
    const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(yaw), glm::vec3(0, 1, 0));
    return glm::vec3(turn * glm::vec4(mapPosition, 1.0f));
}

std::vector<std::vector<glm::vec2>> MapLayout::WorldWalkOutlines(PathRange range) const {
    std::vector<std::vector<glm::vec2>> result;
    for (const auto& outline : walkAreas[static_cast<int>(range) == 0 ? 0 : 1]) {
        std::vector<glm::vec2> world;
        for (const glm::vec2& c : outline) {
            const glm::vec3 w = ToWorld({c.x, 0.0f, c.y});
            world.emplace_back(w.x, w.z);
        }
        // A turn about Y keeps the winding; keep every outline counter-clockwise seen from above
        // (+Y), which in (x, z) coordinates is a negative signed area.
        double area = 0.0;
        // Sums twice the signed area, with k as the corner before i and the last corner before the
        // first. The square (0,0), (1,0), (1,1), (0,1) gives 2, so it is reversed.
        for (size_t i = 0, k = world.size() - 1; i < world.size(); k = i++)
            area += double(world[k].x) * world[i].y - double(world[i].x) * world[k].y;
        if (area > 0.0) std::reverse(world.begin(), world.end());
        result.push_back(std::move(world));
    }
    return result;
}

std::vector<BuildingPos> MapLayout::BuildingPositions() const {
    std::vector<BuildingPos> result;
    // Panels cover the lower part of the screen: look a little nearer than the building so that
    // it shows in the upper part.
    const glm::vec3 towardsViewer = glm::normalize(glm::vec3(kCameraOffset.x, 0.0f, kCameraOffset.z));
    for (const MapBuildingLayout& b : buildings) {
        BuildingPos pos;
        // An ID that names no building still yields an entry, under None.
        pos.ID = EnumFromName<BuildingID>(b.id).value_or(BuildingID::None);
        const glm::vec3 focus = ToWorld(b.focus);
        // For a focus at the origin the direction is about (-0.67, 0, 0.74), so three units of it
        // plus the camera offset give about (-25.19, 30, 27.98).
        pos.LevelUpPos = focus + towardsViewer * 3.0f + kCameraOffset;
        pos.UnlockPos = focus + towardsViewer * 2.5f + kCameraOffset;
        pos.ScaleSize = b.scaleSize;
        result.push_back(pos);
    }
    return result;
}

// The pointer refers into the buildings vector and becomes invalid when that vector grows or is
// replaced.
const MapBuildingLayout* MapLayout::FindBuilding(const std::string& id) const {
    for (const MapBuildingLayout& b : buildings)
        if (b.id == id) return &b;
    return nullptr;
}

} // namespace Quillon
