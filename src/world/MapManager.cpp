/*
 * Sets up the map and turns taps on it into building panels. Init registers the station counter,
 * builds the walk graphs, gives the camera its viewpoints and then initialises the buildings
 * collected in OnSingletonInit. During play, Update passes the first pointer's events on: a press
 * remembers a building, and a release close to it starts a camera flight that ends with a panel.
 * The manager also looks buildings up by ID, index or record and keeps the list of buildings that
 * hold a worker. Function members such as OpenPanel, Raycast and MoveCamera replace the built-in
 * behaviour when set.
 */
#include "world/MapManager.h"

#include "core/GameEntry.h"
#include "core/PanelRequests.h"
#include "data/BuildingData.h"
#include "data/DataManager.h"
#include "data/GuideProgress.h"
#include "data/Progress.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/Physics.h"
#include "platform/ui/EventSystem.h"
#include "world/BuildingBase.h"
#include "world/MapLayout.h"
#include "world/PointManager.h"
#include "world/markers/BuildTips.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Quillon {

MapManager* GameEntry::Map() {
    return MapManager::Instance();
}

namespace {
// A finger that wobbles a few pixels still taps; a camera pan travels much further. 1/30 of the
// shorter screen side is 24 px in a 720-pixel-wide window (about 8 dp on a phone's screen).
constexpr float kTapSlopFraction = 1.0f / 30.0f;
} // namespace

void MapManager::OnSingletonInit() {
    // Inactive buildings are included, so the lookups and Init reach them too.
    AllBuilding = gameObject()->GetComponentsInChildren<BuildingBase>(true);
}

void MapManager::OnDestroy() {
    // The station count depends on this map, so it is marked as changed when the map goes away.
    DataManager::NoteStationsChanged();
    ManagerSingleton::OnDestroy();
}

void MapManager::Init() {
    // The centre's income counts every unlocked station of a built building.
    if (DataManager* data = GameEntry::Data()) {
        // The counter can outlive the map, so it holds a reference that is checked on each call
        // and counts 0 once the map is gone.
        Platform::ObjectRef<MapManager> self(this);
        data->SetStationCounter([self](const BuildingData& record) {
            MapManager* map = self.Get();
            BuildingBase* building = map ? map->BuildingOf(record) : nullptr;
            return building ? building->UnlockEquipsNum() : 0;
        });
    }
    // A new player's first-run guide leads with its own pointer: the build hints wait for it.
    _buildHintsHeld = !GuideProgress::IsComplete();
    BuildNavigation();
    HandViewpointsToCamera();
    for (BuildingBase* building : AllBuilding)
        building->Init();
}

void MapManager::BuildNavigation() {
    PointManager* points = GameEntry::Point();
    if (!points) return;
    Platform::NavSystem& nav = Platform::NavSystem::Of(game());
    // The map's narrowest walkable features (doors, lanes) are 1 m wide or more: a 0.2 m grid keeps
    // them and builds the two graphs four times faster than the default resolution.
    Platform::NavBuildSettings settings;
    // A door 1 m wide is five cells across at this size.
    settings.cellSize = 0.2f;
    for (PathRange range : {PathRange::外围, PathRange::室内}) {
        // The range's integer value is the graph's number. A range without outlines is logged and
        // skipped, and the other one is still built.
        const auto& outlines = points->WalkOutlines(range);
        if (outlines.empty()) {
            Platform::Log::Error("地图没有行走区域: " + std::string(EnumName(range)));
            continue;
        }
        nav.BuildGraph(static_cast<int>(range), outlines, {}, settings);
    }
}

void MapManager::HandViewpointsToCamera() {
    CameraManager* camera = GameEntry::Camera();
    const MapLayout* layout = MapLayout::ForCurrentWorld();
    if (!camera || !layout) return;
    camera->BuildingPosList = layout->BuildingPositions();
    camera->FitTouchToMap();
    Platform::ObjectRef<MapManager> self(this);
    // The building found is not passed on; what the call adds here is the error log for an unknown
    // ID.
    camera->lookUpBuilding = [self](const std::string& id) {
        if (MapManager* map = self.Get()) map->GetBuilding(id);
    };
}

// Returns null both when the position gives no ray and when the ray hits nothing on the given
// layers.
Platform::GameObject* MapManager::CastFromMainCamera(glm::vec2 screenPosition, int layerMask) {
    const std::optional<Platform::Ray> ray = Platform::Physics::ScreenPointToRay(screenPosition);
    if (!ray) return nullptr;
    const auto hit = Platform::Physics::Raycast(*ray, static_cast<std::uint32_t>(layerMask));
    return hit ? hit->gameObject : nullptr;
}

std::string MapManager::FlyCamera(BuildingBase* building, CameraMoveType type,
                                  std::function<void()> onReach) {
    CameraManager* camera = GameEntry::Camera();
    if (!camera) {
        // Without a camera the flight counts as finished at once, before the empty token is
        // returned; TapBuilding is written to cope with that order.
        if (onReach) onReach();
        return {};
    }
    return camera->Move2Building(std::string(EnumName(building->ID)), type, std::move(onReach));
}

BuildingBase* MapManager::GetBuilding(BuildingID id) {
    for (BuildingBase* building : AllBuilding)
        if (building->ID == id) return building;
    return GetBuilding(std::string(EnumName(id))); // not there: logged by name
}

BuildingBase* MapManager::GetBuilding(const std::string& id) {
    for (BuildingBase* building : AllBuilding)
        if (EnumName(building->ID) == id) return building;
    Platform::Log::Error("找不到ID为<color=green>" + id + "</color>的建筑");
    return nullptr;
}

// The HUD asks every frame for every building: found by its record first (a pointer compare),
// by ID as GetBuilding does for a building whose record is not bound yet.
BuildingBase* MapManager::BuildingOf(const BuildingData& record) {
    // This overload matches the Index of the building's record, not its position in AllBuilding.
    for (BuildingBase* building : AllBuilding)
        if (building->Data == &record) return building;
    return GetBuilding(record.ID);
}

BuildingBase* MapManager::GetBuilding(int index) {
    for (BuildingBase* building : AllBuilding)
        if (building->Data && building->Data->Index == index) return building;
    Platform::Log::Error("找不到Index为<color=green>" + std::to_string(index) + "</color>的建筑");
    return nullptr;
}

// One worker is available: the first building gets it, and further requests are refused with a
// panel until RecycleWorker empties the list. The list does not check for repeats, so a second
// request for the same building is refused too.
bool MapManager::SetWorker(BuildingData* building) {
    if (_workerInBuilding.size() < 1) {
        _workerInBuilding.push_back(building);
        return true;
    }
    OpenPanelFor("Page_UnLockBuilding_QueueIsFull", GetMinTimerWorkdingBuilding(), "");
    return false;
}

void MapManager::RecycleWorker(BuildingData* building) {
    auto it = std::find(_workerInBuilding.begin(), _workerInBuilding.end(), building);
    // A record that holds no worker is ignored, so releasing twice does no harm.
    if (it != _workerInBuilding.end()) _workerInBuilding.erase(it);
}

BuildingBase* MapManager::GetMinTimerWorkdingBuilding() {
    if (_workerInBuilding.empty()) return nullptr;
    BuildingData* best = _workerInBuilding.front();
    int bestTime = best->RemainingTime();
    for (BuildingData* record : _workerInBuilding) {
        const int remaining = record->RemainingTime();
        // On equal times the earlier entry stays: 40, 25, 25 picks the second.
        if (remaining < bestTime) {
            best = record;
            bestTime = remaining;
        }
    }
    return GetBuilding(best->ID);
}

std::string MapManager::PanelFor(const BuildingBase& building) {
    // A building without a record counts as locked, so 金库 also gets the unlock panel until it has
    // a level.
    const bool unlocked = building.Data && building.Data->Level() > 0;
    if (!unlocked) return "Page_UnLockBuilding";
    return building.ID == BuildingID::金库 ? "Page_Treasury" : "Page_LevelUp";
}

void MapManager::OpenPanelFor(const std::string& panel, BuildingBase* building, const std::string& token) {
    if (OpenPanel) {
        OpenPanel(panel, building, token);
        return;
    }
    // Recorded for the run's report and logged until the panels are wired.
    std::string detail = building ? std::string(EnumName(building->ID)) : std::string();
    if (!token.empty()) detail += " " + token;
    RequestPanel(panel, UILevel::PopUp, detail);
}

float MapManager::TapSlop() const {
    const Platform::Input* input = game().FindService<Platform::Input>();
    const glm::vec2 screen = input ? input->screenSize : glm::vec2(720.0f, 1280.0f);
    // Worked out on each call, so it follows a resized window: 1080 by 1920 allows 36 pixels. The
    // fixed size is used only without an input service.
    return std::min(screen.x, screen.y) * kTapSlopFraction;
}

void MapManager::Update() {
    Platform::Input* input = game().FindService<Platform::Input>();
    if (!input) return;
    for (const Platform::PointerEvent& e : input->Events()) {
        // Other fingers are ignored, so a second touch can neither change the pressed building nor
        // finish the tap. Events are handled in order, so a press and release within one frame
        // still count as a tap.
        if (e.pointerId != 0) continue;
        if (e.phase == Platform::PointerPhase::Down)
            OnPointerDown(e.position);
        else if (e.phase == Platform::PointerPhase::Up)
            OnPointerUp(e.position);
    }
}

void MapManager::OnPointerDown(glm::vec2 screenPosition) {
    // Unset, the world's UI event system tells whether a panel is under the finger: it is asked
    // about this very position, since its own pointer state may still be the previous frame's.
    const Platform::EventSystem* ui = game().FindService<Platform::EventSystem>();
    // A set IsPointerOverUI decides alone, and the event system is asked only when it is unset.
    if (IsPointerOverUI ? IsPointerOverUI() : ui && ui->Raycast(screenPosition) != nullptr) return;
    // Hints are tested before the ray, so tapping a hint selects its own building even where the
    // ray would hit another one behind it.
    BuildingBase* building = HintedBuildingAt(screenPosition);
    if (!building) {
        Platform::GameObject* hit = Raycast ? Raycast(screenPosition, kBuildingLayerMask)
                                            : CastFromMainCamera(screenPosition, kBuildingLayerMask);
        // The component is looked for on the hit object itself, so a building's collider has to
        // sit on the same object as its BuildingBase.
        building = hit ? hit->GetComponent<BuildingBase>() : nullptr;
    }
    if (!building) return;
    CurSelectBuilding = building;
    _isHitBuilding = true;
    _clickPos = screenPosition;
}

// Collects the ground corners of the lots that are unlocked, under construction or next to be
// built. Buildings without a record or a box collider add nothing, so the result can be empty.
std::vector<glm::vec3> MapManager::OpeningViewPoints() const {
    std::vector<glm::vec3> corners;
    for (const BuildingBase* building : AllBuilding) {
        const BuildingData* data = building ? building->Data : nullptr;
        if (!data) continue;
        const auto& needs = data->BuildDependy.dependyDatas;
        // A locked building counts as next when it has no requirements or its first one is met;
        // later requirements are not looked at.
        const bool next =
            !data->IsUnlocked() && !data->InBuilding() && (needs.empty() || needs.front().IsAchieved());
        if (!data->IsUnlocked() && !data->InBuilding() && !next) continue;
        const auto* lot = building->gameObject()->GetComponent<Platform::BoxCollider>();
        if (!lot) continue;
        const glm::mat4 toWorld = lot->transform().LocalToWorldMatrix();
        const glm::vec3 half = lot->size * 0.5f;
        // Takes the four bottom corners: a lot of size (8, 4, 6) centred at its origin gives (±4,
        // -2, ±3) before the transform to world space.
        for (float x : {-half.x, half.x})
            for (float z : {-half.z, half.z})
                corners.emplace_back(toWorld * glm::vec4(lot->center + glm::vec3(x, -half.y, z), 1.0f));
    }
    return corners;
}

BuildingBase* MapManager::HintedBuildingAt(glm::vec2 screenPosition) const {
    for (BuildingBase* building : AllBuilding) {
        // Unlocked buildings are left to the ray test. Where hints overlap, the first building in
        // AllBuilding wins.
        if (!building || !building->Data || building->Data->IsUnlocked()) continue;
        const auto* hint = building->gameObject()->GetComponentInChildren<BuildTips>();
        if (hint && hint->TappableAt(screenPosition)) return building;
    }
    return nullptr;
}

void MapManager::OnPointerUp(glm::vec2 screenPosition) {
    const bool pressed = _isHitBuilding;
    const glm::vec2 start = _clickPos;
    // The press is cleared before the checks below, so each press gives at most one tap and a
    // release without a press on a building does nothing.
    _isHitBuilding = false;
    _clickPos = glm::vec2(0.0f);
    if (!pressed || !CurSelectBuilding) return;
    if (glm::distance(screenPosition, start) >= TapSlop()) return; // a camera drag
    TapBuilding(CurSelectBuilding);
}

void MapManager::TapBuilding(BuildingBase* building) {
    Progress::PlaySound("TX_Sn_btn");
    const bool unlocked = building->Data && building->Data->Level() > 0;
    // The panel is chosen at the tap, so a level change during the flight does not alter it.
    const std::string panel = PanelFor(*building);
    Platform::ObjectRef<BuildingBase> target(building);
    Platform::ObjectRef<MapManager> self(this);
    // The panel gets the token of the flight; a camera that arrives at once (before the token
    // is returned) opens the panel right after.
    struct Flight {
        bool tokenKnown = false;
        bool arrived = false;
    };
    // Shared ownership, because onReach may run after this function has returned.
    auto flight = std::make_shared<Flight>();
    auto open = [self, target, panel]() {
        MapManager* map = self.Get();
        BuildingBase* b = target.Get();
        // The token is read from the map when the panel opens, so this must not run before the
        // assignment of _cameraMoveGuid below.
        if (map && b) map->OpenPanelFor(panel, b, map->_cameraMoveGuid);
    };
    const CameraMoveType type = unlocked ? CameraMoveType::LevelUp : CameraMoveType::Unlock;
    auto onReach = [flight, open]() {
        if (flight->tokenKnown)
            open();
        else
            flight->arrived = true;
    };
    // With no camera, FlyCamera calls onReach first: tokenKnown is still false, so only arrived is
    // set. The empty token is then stored and the last line opens the panel. In a normal flight
    // arrived is still false there, and onReach opens the panel later.
    _cameraMoveGuid = MoveCamera ? MoveCamera(building, type, onReach) : FlyCamera(building, type, onReach);
    flight->tokenKnown = true;
    if (flight->arrived) open();
}

} // namespace Quillon
