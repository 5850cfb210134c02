#pragma once
// The map's content as read from Map/Map.json: the turn of the whole map towards the fixed
// camera, the ground, every way point, every building with its footprint, door side, stations
// and viewpoint focus, and the walk areas of the two ranges. All positions in the file are in
// the map's own axes: as in the world (left-handed, seen from above), x to the right and +z away
// from the viewer; "south" is the side towards the viewer. The map root turns them by `yaw` so
// that they line up with the fixed camera.
#include "camera/BuildingPos.h"
#include "world/PathRange.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Quillon {

struct MapStationLayout {
    std::string cls;
    int index = 0;
    glm::vec3 pos{0.0f}; // relative to the building's centre, map axes
    float yaw = 0.0f;    // degrees, map axes
    bool unlocked = false;
};

struct MapBuildingLayout {
    std::string id;
    std::string cls;
    glm::vec3 pos{0.0f};
    glm::vec2 size{1.0f}; // footprint along map x and z
    std::string door = "south";
    std::vector<MapStationLayout> stations;
    glm::vec3 focus{0.0f}; // what the camera looks at, map axes
    float scaleSize = 15.0f;

    // Turn of the building about Y so that its own +z faces its door.
    float DoorYaw() const;
    // The footprint in the building's own axes (width along its x, depth along its z).
    glm::vec2 LocalSize() const;
};

struct MapPointLayout {
    std::string name;
    glm::vec3 pos{0.0f};
};

struct MapLayout {
    float yaw = 0.0f;
    glm::vec2 groundMin{-10.0f}, groundMax{10.0f};
    std::vector<MapBuildingLayout> buildings;
    std::vector<MapPointLayout> points;
    std::vector<std::vector<glm::vec2>> walkAreas[2]; // map axes, per PathRange

    // The fixed camera's offset from what it looks at: up and back over the map's near corner.
    static constexpr glm::vec3 kCameraOffset{-23.18f, 30.0f, 25.75f};

    // Reads a layout; nothing (with the reason in `error`) when the file is missing or broken.
    static std::optional<MapLayout> Parse(const std::string& jsonText, std::string* error);
    static std::optional<MapLayout> Load(const std::string& path, std::string* error);
    // Map/Map.json under the running world's content folder, cached per path.
    static const MapLayout* ForCurrentWorld();

    // From map axes to the world, for a map root at the origin.
    glm::vec3 ToWorld(const glm::vec3& mapPosition) const;
    // The walk outlines of a range in the world XZ plane (x, z), as the navigation builder
    // takes them.
    std::vector<std::vector<glm::vec2>> WorldWalkOutlines(PathRange range) const;
    // The camera viewpoints of every building, in world coordinates (camera positions).
    std::vector<BuildingPos> BuildingPositions() const;
    const MapBuildingLayout* FindBuilding(const std::string& id) const;
};

} // namespace Quillon
