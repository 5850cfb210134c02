#pragma once
// The registry of the centre's buildings, on the map object: finds them by ID, by table index or
// by name, initialises them at start-up, keeps the single construction slot and turns a tap on a
// building into the panel that belongs to it (upgrade, vault or unlock).
//
// Taps are told from camera drags by how far the pointer travelled between press and release:
// less than TapSlop() pixels is a tap. The ray cast, the camera flight, the "pointer over the
// interface" test and the panel opening go through small function slots: by default the ray is
// cast from the main camera against the colliders and the camera director flies; until a panel
// system fills OpenPanel a tap records (RequestPanel) and logs which panel it would open.
//
// Init also hands the map's content to the systems that need it: the two walk areas become the
// navigation graphs 0 and 1, and the buildings' viewpoints go to the camera director.
#include "camera/CameraManager.h"
#include "core/Component_Ex.h"
#include "core/ManagerSingleton.h"
#include "data/DataIDs.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace Quillon {

class BuildingBase;
class BuildingData;
class SpecialBuildingBase;

class MapManager : public ManagerSingleton<MapManager, Component_Ex> {
public:
    static constexpr const char* kSingletonName = "MapManager";
    static constexpr int kBuildingLayer = 8;
    static constexpr int kBuildingLayerMask = 1 << kBuildingLayer;

    std::vector<BuildingBase*> AllBuilding;
    std::vector<SpecialBuildingBase*> AllSpecialBuilding; // never filled: special buildings stay inert
    BuildingBase* CurSelectBuilding = nullptr;

    void OnSingletonInit() override;
    void OnDestroy() override; // the income's station counter then counts no stations
    // Initialises every building in order; called once by start-up after the map exists.
    void Init();

    BuildingBase* GetBuilding(BuildingID id);
    BuildingBase* GetBuilding(const std::string& id);
    // The building whose record this is (the station counter of the centre's income).
    BuildingBase* BuildingOf(const BuildingData& record);
    BuildingBase* GetBuilding(int index);

    const std::vector<BuildingData*>& BuildingList() const { return _workerInBuilding; }
    // Takes the construction slot for `building`; false (and the queue-full panel) when it is taken.
    bool SetWorker(BuildingData* building);
    void RecycleWorker(BuildingData* building);
    BuildingBase* GetMinTimerWorkdingBuilding();

    // The "you can build" hints over locked lots wait while the first-run guide greets the
    // player (its own pointer leads then); the guide lets them show when it asks for a building.
    void HoldBuildHints(bool hold) { _buildHintsHeld = hold; }
    bool BuildHintsHeld() const { return _buildHintsHeld; }

    // The corners of the lots the opening view should show: every building already built and
    // every locked one whose prerequisite is met (the next thing to build).
    std::vector<glm::vec3> OpeningViewPoints() const;

    // --- tap handling ---
    void Update() override;
    // A press at a screen position (drawable pixels) and its release.
    void OnPointerDown(glm::vec2 screenPosition);
    void OnPointerUp(glm::vec2 screenPosition);
    // The locked building whose build hint ("+" and arrow) is drawn at a screen position: the
    // hint floats over its lot, so a tap on it counts as a tap on the lot.
    BuildingBase* HintedBuildingAt(glm::vec2 screenPosition) const;
    // Pixels the pointer may travel between press and release for the press to count as a tap.
    float TapSlop() const;
    bool IsPressingBuilding() const { return _isHitBuilding; }
    const std::string& CameraMoveGuid() const { return _cameraMoveGuid; }

    // The collider's object hit by a ray through a screen position, tested against a layer mask;
    // nullptr when nothing is hit. Empty: from the main camera against the scene's colliders.
    using Raycaster = std::function<Platform::GameObject*(glm::vec2 screenPosition, int layerMask)>;
    // Flies the camera to a building and calls onReach on arrival; returns the move's token.
    // Empty: the camera director's flight.
    using CameraMover =
        std::function<std::string(BuildingBase*, CameraMoveType, std::function<void()> onReach)>;
    // Opens a panel at the pop-up level with a building and a camera token.
    using PanelOpener =
        std::function<void(const std::string& panel, BuildingBase*, const std::string& token)>;
    Raycaster Raycast;
    CameraMover MoveCamera;
    PanelOpener OpenPanel;
    std::function<bool()> IsPointerOverUI;

    // The panel a tap on this building opens.
    static std::string PanelFor(const BuildingBase& building);

private:
    void BuildNavigation();
    void HandViewpointsToCamera();
    static Platform::GameObject* CastFromMainCamera(glm::vec2 screenPosition, int layerMask);
    static std::string FlyCamera(BuildingBase* building, CameraMoveType type, std::function<void()> onReach);
    void OpenPanelFor(const std::string& panel, BuildingBase* building, const std::string& token);
    void TapBuilding(BuildingBase* building);

    std::vector<BuildingData*> _workerInBuilding;
    std::string _cameraMoveGuid;
    bool _buildHintsHeld = false;
    bool _isHitBuilding = false;
    glm::vec2 _clickPos{0.0f};
};

} // namespace Quillon
