/*
 * Builds the map as a tree of game objects from the layout of the current world. BuildMap makes
 * the root, its managers, the ground and the way points, then calls BuildBuilding for each
 * building in the layout, which in turn calls BuildStation for its stations. The layout names the
 * classes as text, and two lookup tables turn those names into components; an unknown name is
 * logged and that one entry skipped. Objects are placed in the axes of their parent, so a parent
 * has to exist before its children, and station poses are converted from map axes first.
 */
#include "world/MapTemplate.h"

#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "platform/assets/Templates.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/ParticleSystem.h"
#include "world/Buildings.h"
#include "world/ChangeByLevel.h"
#include "world/Equipments.h"
#include "world/MapLayout.h"
#include "world/MapManager.h"
#include "world/MapObj.h"
#include "world/PointManager.h"
#include "world/PropAnimation.h"
#include "world/WorldModels.h"
#include "world/markers/BuildTips.h"
#include "world/markers/BuiltBurst.h"
#include "world/markers/LotSign.h"
#include "world/markers/UICdItem.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace Quillon {

namespace {
using Platform::GameObject;
using Platform::Scene;

// Number of models under every station, named Model0 to Model4; the number in the name is also the
// index passed to WorldModels::Station.
constexpr int kStationModels = 5;
// Full height of a building's tap box. BuildBuilding puts the centre at half of it, 1.25, so the
// box stands on the building's origin plane instead of sinking halfway below it.
constexpr float kColliderHeight = 2.5f;
constexpr float kCountdownHeight = 3.6f;
constexpr float kBuildTipsHeight = 3.3f;
constexpr float kSignHeight = 1.7f; // the board of the lock's sign

using BuildingMaker = std::function<BuildingBase*(GameObject*)>;
using StationMaker = std::function<EquipmentBase*(GameObject*)>;

// Gives every building class the same signature, so that one table can hold them all; the pointer
// to the concrete class converts to BuildingBase on return.
template <class T> BuildingBase* MakeBuilding(GameObject* o) {
    return o->AddComponent<T>();
}
template <class T> EquipmentBase* MakeStation(GameObject* o) {
    return o->AddComponent<T>();
}

// Keys have to match the layout's class text exactly. A new building class needs a row here, or
// BuildBuilding logs an error and leaves the building out. The table is built on the first call
// and shared from then on.
const std::map<std::string, BuildingMaker>& BuildingClasses() {
    static const std::map<std::string, BuildingMaker> table = {
        {"Building_前厅", MakeBuilding<Building_前厅>},
        {"Building_休息处", MakeBuilding<Building_休息处>},
        {"Building_喂食区", MakeBuilding<Building_喂食区>},
        {"Building_体检处", MakeBuilding<Building_体检处>},
        {"Building_游乐园区_绕桩", MakeBuilding<Building_游乐园区_绕桩>},
        {"Building_游乐园区_跨栏", MakeBuilding<Building_游乐园区_跨栏>},
        {"Building_游乐园区_A型障碍", MakeBuilding<Building_游乐园区_A型障碍>},
        {"Building_游乐园区_独木桥", MakeBuilding<Building_游乐园区_独木桥>},
        {"Building_游乐园区_游泳", MakeBuilding<Building_游乐园区_游泳>},
        {"Building_游乐园区_隧道", MakeBuilding<Building_游乐园区_隧道>},
        {"Building_游乐园区_飞盘", MakeBuilding<Building_游乐园区_飞盘>},
        {"Building_金库", MakeBuilding<Building_金库>},
    };
    return table;
}

// The same lookup for stations. The concrete type is lost behind EquipmentBase here, which is why
// BuildStation casts back for the one class that needs extra props.
const std::map<std::string, StationMaker>& StationClasses() {
    static const std::map<std::string, StationMaker> table = {
        {"Equipment_前台", MakeStation<Equipment_前台>},
        {"Equipment_床", MakeStation<Equipment_床>},
        {"Equipment_检查床", MakeStation<Equipment_检查床>},
        {"Equipment_食盆", MakeStation<Equipment_食盆>},
        {"Equipment_绕桩设备", MakeStation<Equipment_绕桩设备>},
        {"Equipment_跨栏设备", MakeStation<Equipment_跨栏设备>},
        {"Equipment_A型障碍设备", MakeStation<Equipment_A型障碍设备>},
        {"Equipment_独木桥设备", MakeStation<Equipment_独木桥设备>},
        {"Equipment_游泳设备", MakeStation<Equipment_游泳设备>},
        {"Equipment_隧道设备", MakeStation<Equipment_隧道设备>},
        {"Equipment_飞盘设备", MakeStation<Equipment_飞盘设备>},
        {"Equipment_Test", MakeStation<Equipment_Test>},
    };
    return table;
}

// The position is local to the parent: moving or turning the parent carries the child along.
GameObject* Child(Scene& scene, GameObject* parent, const std::string& name,
                  glm::vec3 position = glm::vec3(0.0f)) {
    GameObject* o = scene.CreateGameObject(name, parent);
    o->transform().localPosition = position;
    return o;
}

// Takes the mesh by value and moves it into the renderer, so passing a temporary costs no extra
// copy here.
GameObject* Shown(Scene& scene, GameObject* parent, const std::string& name, WorldModels::Mesh mesh,
                  glm::vec3 position = glm::vec3(0.0f)) {
    GameObject* o = Child(scene, parent, name, position);
    o->AddComponent<Platform::MeshRenderer>()->SetMesh(std::move(mesh));
    return o;
}

// The fourth component is 0, so the vector is turned as a direction and never shifted. A positive
// yaw swings +z towards +x: (0, 0, 1) turned by 90 degrees gives (1, 0, 0).
glm::vec3 Turn(const glm::vec3& v, float yawDegrees) {
    return glm::vec3(glm::rotate(glm::mat4(1.0f), glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
                     glm::vec4(v, 0.0f));
}

// Falls back to 5 when there is no data manager, no record for the ID or no positive maximum, so
// the model loop in BuildBuilding makes at least one level.
int MaxLevelOf(const std::string& id) {
    DataManager* data = GameEntry::Data();
    const BuildingData* record = data ? data->GetBuildingData(id) : nullptr;
    return record && record->MaxLevel > 0 ? record->MaxLevel : 5;
}

// The launcher's arm and the discs it throws: one disc at building level 1, two at level 2,
// three from level 3 on. Every disc also flies on the development key.
void BuildFrisbeeProps(Scene& scene, GameObject* o, Equipment_飞盘设备& station) {
    GameObject* arm = Shown(scene, o, "Launcher", WorldModels::FrisbeeBarrel(), {0.0f, 0.85f, -0.2f});
    // The tilt has to be in place before the first Play, because PropAnimation captures its rest
    // pose there and adds the recoil to it.
    arm->transform().SetLocalEulerAngles({-30.0f, 0.0f, 0.0f});
    station.Anim_飞盘 = arm->AddComponent<PropAnimation>();
    station.Anim_飞盘->defaultClip = "Shoot";
    station.Anim_飞盘->reach = 1.0f;
    station.AllAnimList.push_back(station.Anim_飞盘);
    GameObject* discs = Child(scene, o, "Discs");
    // The discs stand side by side at x = -0.3, 0 and 0.3, and their flights reach 3.0, 3.8 and
    // 4.6. They keep the default clip, "Frisbee"; the arm above was switched to "Shoot".
    for (int i = 0; i < 3; ++i) {
        GameObject* disc = Shown(scene, discs, "Disc" + std::to_string(i + 1), WorldModels::FrisbeeDisc(i),
                                 {0.3f * (i - 1), 1.0f, 0.2f});
        auto* flight = disc->AddComponent<PropAnimation>();
        flight->reach = 3.0f + 0.8f * static_cast<float>(i);
        station.AllAnimList.push_back(flight);
        station.AlObjAll.push_back(disc);
        // The lists are cumulative: disc 1 goes into all of them, disc 2 skips AlObj1, and disc 3
        // lands just in AlObj3 and AlObjAll.
        if (i < 1) station.AlObj1.push_back(disc);
        if (i < 2) station.AlObj2.push_back(disc);
        station.AlObj3.push_back(disc);
    }
}

void BuildStation(Scene& scene, GameObject* stations, const MapBuildingLayout& b, const MapStationLayout& s) {
    auto maker = StationClasses().find(s.cls);
    // Checked before any object is created, so an unknown class leaves no empty station behind and
    // the building's other stations are still built.
    if (maker == StationClasses().end()) {
        Platform::Log::Error("地图: 未知的设备类型 " + s.cls + " (" + b.id + ")");
        return;
    }
    // The layout gives station offsets and yaws in map axes, but the station hangs under a
    // building already turned by this yaw, so both are turned back first. With a door yaw of 90,
    // an offset of (1, 0, 0) is stored as (0, 0, 1), which the building's turn brings back to (1,
    // 0, 0); a station yaw of 90 becomes 0.
    const float yaw = b.DoorYaw();
    GameObject* o = Child(scene, stations, s.cls + std::to_string(s.index), Turn(s.pos, -yaw));
    o->transform().SetLocalEulerAngles({0.0f, s.yaw - yaw, 0.0f});
    EquipmentBase* station = maker->second(o);
    station->Index = s.index;
    station->SetUnlocked(s.unlocked);
    // Every model is created switched on; nothing here picks the one to show.
    for (int m = 0; m < kStationModels; ++m) {
        GameObject* model = Shown(scene, o, "Model" + std::to_string(m), WorldModels::Station(s.cls, m));
        auto* renderer = model->GetComponent<Platform::MeshRenderer>();
        renderer->shadow = {true, 0.7f, 0.9f, 0.6f};
    }
    GameObject* vfx = Child(scene, o, "VFX", {0.0f, 1.2f, 0.0f});
    (void)vfx;
    if (auto* launcher = dynamic_cast<Equipment_飞盘设备*>(station)) BuildFrisbeeProps(scene, o, *launcher);
}

void BuildBuilding(Scene& scene, GameObject* parent, const MapBuildingLayout& b) {
    auto maker = BuildingClasses().find(b.cls);
    if (maker == BuildingClasses().end()) {
        Platform::Log::Error("地图: 未知的建筑类型 " + b.cls);
        return;
    }
    // Measured in the building's own axes, before the door yaw. Its y is the depth and becomes z
    // in the collider.
    const glm::vec2 size = b.LocalSize();
    GameObject* o = Child(scene, parent, b.cls, b.pos);
    o->transform().SetLocalEulerAngles({0.0f, b.DoorYaw(), 0.0f});
    // The object and its collider get the same layer, the one behind kBuildingLayerMask (1 << 8 =
    // 256). A tap's ray is tested against a layer mask, so the two must stay in step with
    // MapManager.
    o->layer = MapManager::kBuildingLayer;
    auto* collider = o->AddComponent<Platform::BoxCollider>();
    collider->center = {0.0f, kColliderHeight * 0.5f, 0.0f};
    collider->size = {size.x, kColliderHeight, size.y};
    collider->layer = MapManager::kBuildingLayer;
    // The component is added before the children below exist, so it cannot look up its models,
    // lock or stations at this moment.
    maker->second(o);

    GameObject* model = Child(scene, o, "Model");
    model->AddComponent<ChangeByLevel>();
    // Gives one child per level, Lv1 up to the maximum. RankForLevel chooses the look, so the
    // number of children follows the data and not the number of ranks.
    const int maxLevel = MaxLevelOf(b.id);
    for (int level = 1; level <= maxLevel; ++level)
        Shown(scene, model, "Lv" + std::to_string(level),
              WorldModels::BuildingRank(b.id, size, WorldModels::RankForLevel(level, maxLevel)));

    GameObject* lock = Shown(scene, o, "Lock", WorldModels::Lock(b.id, size));
    Child(scene, lock, "BuildTips", {0.0f, kBuildTipsHeight, 0.0f})->AddComponent<BuildTips>();
    Child(scene, lock, "LotSign", {0.0f, kSignHeight, 0.0f})->AddComponent<LotSign>();
    // The scaffold is the one part switched off at creation; the models, lock and decoration
    // stages are left on.
    Shown(scene, o, "ObjBuilder", WorldModels::Scaffold(size))->SetActive(false);
    GameObject* vfx = Child(scene, o, "VFX");
    // The effects are named "0" and "1", the same number that selects their settings, so name and
    // kind must change together.
    for (int kind = 0; kind < 2; ++kind) {
        GameObject* effect = Child(scene, vfx, std::to_string(kind), {0.0f, 1.5f, 0.0f});
        effect->AddComponent<Platform::ParticleSystem>()->settings = WorldModels::EffectSettings(kind, size);
    }
    // Looping: a service's clip carries on while dogs keep the building busy.
    Child(scene, o, "Audio")->AddComponent<Platform::AudioSource>()->loop = true;
    GameObject* env = Child(scene, o, "Env");
    // The five decoration stages are fixed and do not follow the building's maximum level.
    for (int stage = 1; stage <= 5; ++stage)
        Shown(scene, env, "Lv" + std::to_string(stage), WorldModels::EnvStage(size, stage));
    Child(scene, o, "Countdown", {0.0f, kCountdownHeight, 0.0f})->AddComponent<UICdItem>();
    Child(scene, o, "BuiltBurst", {0.0f, kCountdownHeight, 0.0f})->AddComponent<BuiltBurst>();

    GameObject* stations = Child(scene, o, "Stations");
    for (const MapStationLayout& s : b.stations)
        BuildStation(scene, stations, b, s);
}

GameObject* BuildMap(Scene& scene, GameObject* parent) {
    const MapLayout* layout = MapLayout::ForCurrentWorld();
    // Returns before anything is created, so a world without a layout leaves no half-built root in
    // the scene.
    if (!layout) return nullptr;
    GameObject* root = scene.CreateGameObject("Map", parent);
    // Turns everything below the root at once; positions in the layout therefore stay free of this
    // yaw.
    root->transform().SetLocalEulerAngles({0.0f, layout->yaw, 0.0f});
    root->AddComponent<MapObj>();
    root->AddComponent<MapManager>();

    Shown(scene, root, "Ground", WorldModels::Ground(*layout));

    GameObject* points = Child(scene, root, "Points");
    auto* pointManager = points->AddComponent<PointManager>();
    // The points may be added after their manager because it collects them on first use. Nothing
    // should ask it for a point inside this loop: a partly filled list would be kept.
    for (const MapPointLayout& p : layout->points)
        Child(scene, points, p.name, p.pos)->AddComponent<PointNode>();
    // The outlines are handed on in world axes, for a map whose root sits at the world origin.
    pointManager->SetWalkOutlines(PathRange::外围, layout->WorldWalkOutlines(PathRange::外围));
    pointManager->SetWalkOutlines(PathRange::室内, layout->WorldWalkOutlines(PathRange::室内));

    GameObject* buildings = Child(scene, root, "Buildings");
    for (const MapBuildingLayout& b : layout->buildings)
        BuildBuilding(scene, buildings, b);
    return root;
}
} // namespace

// Hands over the builder function, not a finished map; it must run before the "Map" template is
// first requested.
void RegisterWorldTemplates() {
    Platform::Templates::Register("Map", BuildMap);
}

} // namespace Quillon
