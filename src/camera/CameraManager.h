#pragma once
// The camera director: it sits on the main camera beside the touch camera and takes over when
// the game wants to show something. A flight to a building (or a position) returns a token
// under which the view from before the flight is remembered; handing the token back flies the
// camera home and forgets it. Flights run on real time and returns on the game's time; touch
// control is off from the start of a motion to its end, and a new motion abandons the one
// before it (its arrival action never runs). Follow mode keeps the camera on a moving object.
#include "camera/BuildingPos.h"
#include "core/Component_Ex.h"
#include "core/ManagerSingleton.h"
#include "platform/engine/Object.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace Quillon {

namespace Platform {
class Camera;
class GameObject;
class TouchCamera;
class TouchInputController;
class Transform;
} // namespace Platform

enum class CameraMoveType { Unlock = 0, LevelUp = 1, JustMove = 2 };

class CameraManager : public ManagerSingleton<CameraManager, Component_Ex> {
public:
    static constexpr const char* kSingletonName = "Main Camera";
    // The follow mode's fixed view of its target.
    static constexpr glm::vec3 kFollowOffset{-23.18f, 30.0f, 25.75f};
    static constexpr float kFollowSize = 10.0f;
    static constexpr float kGuideResetSize = 11.9f;
    // Where the camera starts when the scene has no camera of its own: the follow view of the origin.
    static constexpr glm::vec3 kStartPosition = kFollowOffset;
    // Its zoom: wide enough on a portrait phone for the entrance, the front hall and the first
    // row of buildings with a little of the park around them.
    static constexpr float kStartSize = 20.0f;
    static constexpr const char* kDialogCameraName = "DialogCamera";

    std::vector<BuildingPos> BuildingPosList;
    float Size = 15.0f;
    glm::vec3 BuildingOffset{0.0f};
    bool IsGuideAlong = false;
    Platform::ObjectRef<Platform::GameObject> TarGet;
    Platform::TouchInputController* TouchInputController = nullptr;

    // Asked by the ID flight for the building, which logs when there is none; the map sets it.
    std::function<void(const std::string& buildingID)> lookUpBuilding;

    // Takes the camera, the touch camera and its input part from this object (adding them when
    // the object has none, as a bare world does) and makes the camera the main one.
    void OnSingletonInit() override;
    void LateUpdate() override;

    std::string Move2Building(const std::string& buildingID, CameraMoveType cameraMoveType,
                              std::function<void()> onReach = {});
    std::string Move2Building(BuildingID buildingID, CameraMoveType cameraMoveType,
                              std::function<void()> onReach = {});
    // Skipped while the interface is hidden (onReach runs at once, the camera stays).
    std::string Move2Pos(const glm::vec3& pos, std::function<void()> onReach = {});
    // The same, also while the interface is hidden.
    std::string JustMove2Pos(const glm::vec3& pos, std::function<void()> onReach = {});

    void Back4Building(const std::string& Guid, std::function<void()> action = {});
    // To BuildingPos + BuildingOffset on the ground axes at height 40, with the remembered zoom.
    void Back4Building(const std::string& Guid, const glm::vec3& BuildingPos, std::function<void()> action);
    // To the building's unlock viewpoint shifted by (+7.5, 0, -7.5), with the remembered zoom.
    void Back4Building(const std::string& Guid, BuildingID building);

    void EnableCameraTouch(bool enable);
    bool IsEnableCameraTouch() const;
    bool IsEnableCameraMove() const { return IsEnableCameraTouch(); }

    // Looks up a viewpoint and takes its zoom into Size; nothing (and an error) when absent.
    std::optional<BuildingPos> GetBuildingPos(BuildingID id);
    std::optional<BuildingPos> GetBuildingPos(const std::string& id);

    // Wide touch limits (debug) and the normal ones.
    void BigSize();
    void ResetSize();

    // The player's pan stays over the centre: the box of every building's viewpoints plus this
    // margin (camera positions, ground axes). Zooming in goes down to kNearSize, where a dog is
    // a good thumb's width on a phone.
    static constexpr float kPlayMargin = 14.0f;
    static constexpr float kNearSize = 7.0f;
    static constexpr float kFarSize = 20.0f;
    // Fits the touch limits to BuildingPosList (the map sets the list, then calls this).
    void FitTouchToMap();
    // The view the game opened on; the HUD's recentre button flies back to it.
    void SetHome(const glm::vec3& position, float size);
    // Moves the home view over the ground (same height and zoom) so that the box around these
    // world points sits in the middle of the screen between the HUD's top and bottom bands
    // (canvas units of the 1080x1920 reference); a box taller than that space is centred on it.
    void FrameHome(const std::vector<glm::vec3>& points, float topBand, float bottomBand);
    const glm::vec3& HomePosition() const { return _homePos; }
    void GoHome();
    // The same at once, without a flight (the game's first frame).
    void JumpHome();
    // The camera is far enough from the home view that the way back is worth a button.
    bool IsAwayFromHome() const;
    void ChangeSpeed(float speed) { _moveSpeed = speed; }
    float MoveSpeed() const { return _moveSpeed; }

    void GuideAlongWithJeep(Platform::GameObject* OutTarget);
    void StopGuideAlong();
    void GuideReset();

    Platform::Camera* MainCamera() const { return _camera; }
    Platform::TouchCamera* TouchCamera() const { return _cameraTouch; }
    // Tokens whose view is still remembered.
    bool Remembers(const std::string& Guid) const { return _cameraPos.count(Guid) != 0; }
    CameraMoveType CurMoveType() const { return _curMoveType; }

private:
    void AttachDialogCamera();
    void InstallHooks();
    std::string Remember();
    std::string Fly(const glm::vec3& pos, std::function<void()> onReach);
    // Moves to `pos` at `_moveSpeed` and zooms to `size` in the same time; then touch comes back
    // on and `done` runs.
    void Travel(const glm::vec3& pos, float size, bool realtime, std::function<void()> done);
    void ReturnTo(const std::string& Guid, const glm::vec3& pos, std::function<void()> action);
    void StopMotion();
    bool ShowUI() const;
    std::string NewGuid();

    float _moveSpeed = 150.0f;
    CameraMoveType _curMoveType = CameraMoveType::Unlock;
    Platform::Camera* _camera = nullptr;
    std::map<std::string, glm::vec3> _cameraPos;
    std::map<std::string, float> _cameraFOV;
    Platform::TouchCamera* _cameraTouch = nullptr;
    // The return under way, if any: a flight that cuts it short (a panel closed and sent the
    // player on to another building) remembers where that return was going, so the last close
    // of a chain lands where the player was before the first flight.
    struct Return {
        std::string token;
        glm::vec3 pos{0.0f};
        float size = 0.0f;
    };
    std::optional<Return> _returning;
    glm::vec3 _homePos = kStartPosition;
    float _homeSize = kStartSize;
};

} // namespace Quillon
