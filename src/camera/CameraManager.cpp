/*
 * Drives the main camera: flights to buildings and back, the home view, following an object, and
 * the limits of touch panning and zooming. An outgoing flight first stores the present view under
 * a new token, in one map for position and one for zoom, and the caller hands that token to
 * Back4Building to return. Both directions go through Travel, with touch off on the way and on
 * again at arrival. A return in progress is kept in _returning, so a flight that interrupts it can
 * inherit its goal. Setup must come first, because it finds the components, sets the home view and
 * installs the hooks.
 */
#include "camera/CameraManager.h"

#include "camera/DialogCamera.h"

#include "camera/CameraTouchControl.h"
#include "core/EnumNames.h"
#include "core/GameEntry.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/TouchCamera.h"
#include "platform/scene/TouchInputController.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WorldAnchor.h"
#include "progression/GameManager.h"

#include <glm/geometric.hpp>

#include <limits>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace Quillon {

using Platform::Ease;

CameraManager* GameEntry::Camera() {
    return CameraManager::Instance();
}

namespace {
// Used as the camera's height when Back4Building is given a position, whose own y is ignored.
constexpr float kReturnHeight = 40.0f;
// Added to a building's unlock viewpoint on return: (10, 40, 20) becomes (17.5, 40, 12.5).
constexpr glm::vec3 kUnlockReturnShift{7.5f, 0.0f, -7.5f};
} // namespace

void CameraManager::OnSingletonInit() {
    Platform::GameObject* self = gameObject();
    _camera = self->GetComponent<Platform::Camera>();
    // A camera already on the object keeps its own position and zoom; the start values apply only
    // to one added here.
    if (!_camera) {
        _camera = self->AddComponent<Platform::Camera>();
        transform().SetPosition(kStartPosition);
        _camera->orthographicSize = kStartSize;
    }
    // Read after the start values are applied, so home matches the view the camera really starts
    // with.
    SetHome(transform().position(), _camera->orthographicSize);
    _camera->isMain = true;
    // A controller assigned beforehand wins, then one found on the object; a new one is added
    // last.
    if (!TouchInputController) TouchInputController = self->GetComponent<Platform::TouchInputController>();
    if (!TouchInputController) TouchInputController = self->AddComponent<Platform::TouchInputController>();
    _cameraTouch = self->GetComponent<Platform::TouchCamera>();
    if (!_cameraTouch) _cameraTouch = self->AddComponent<Platform::TouchCamera>();
    _cameraPos.clear();
    _cameraFOV.clear();
    AttachDialogCamera();
    InstallHooks();
}

// The auxiliary camera rides on the main one (same position and angle) and follows its zoom;
// its ear, in front of it, moves in and out with the zoom.
void CameraManager::AttachDialogCamera() {
    Platform::GameObject* self = gameObject();
    // The child's name marks the work as done, so a second call adds no second camera or ear.
    if (self->FindChild(kDialogCameraName)) return;
    Platform::GameObject* child = game().scene().CreateGameObject(kDialogCameraName, self);
    auto* camera = child->AddComponent<Platform::Camera>();
    camera->isMain = false;
    camera->orthographicSize = _camera->orthographicSize;
    auto* dialog = child->AddComponent<DialogCamera>();
    Platform::GameObject* ear = game().scene().CreateGameObject("Ear", child);
    ear->transform().localPosition = {0.0f, 0.0f, DialogCamera::EarDepth(camera->orthographicSize)};
    dialog->Ear.Reset(ear);
}

void CameraManager::InstallHooks() {
    // The hooks outlive this call, so they hold an object reference, not a bare pointer. Once the
    // director is gone they report touch as off, ignore switching and give no screen position.
    Platform::ObjectRef<CameraManager> self(this);
    // Panels switch camera touch through this; it is the director's own switch.
    CameraTouchControl& touch = CameraTouchControl::Of(game());
    touch.isEnabled = [self] {
        CameraManager* manager = self.Get();
        return manager && manager->IsEnableCameraTouch();
    };
    touch.setEnabled = [self](bool on) {
        if (CameraManager* manager = self.Get()) manager->EnableCameraTouch(on);
    };
    // Markers over the world follow what the main camera shows.
    Platform::UiScreen::Of(game()).worldToScreen =
        [self](const glm::vec3& world) -> std::optional<glm::vec2> {
        CameraManager* manager = self.Get();
        Platform::Camera* camera = manager ? manager->_camera : nullptr;
        if (!camera) return std::nullopt;
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        // A point nearer than the near plane, or behind the camera, has no usable place on the
        // screen, so its marker gets no position.
        if (screen.z < camera->nearClipPlane) return std::nullopt;
        return glm::vec2(screen.x, screen.y);
    };
}

bool CameraManager::ShowUI() const {
    GameManager* gm = GameEntry::GM();
    // Without a game manager the UI counts as shown, so flights run normally.
    return gm ? gm->ShowUI : true;
}

std::string CameraManager::NewGuid() {
    // Version-4 layout from the world's generator, so that seeded runs repeat their tokens.
    static constexpr char kHex[] = "0123456789abcdef";
    Platform::Random& random = game().random();
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        // Dashes go in before digits 8, 12, 16 and 20, giving groups of 8, 4, 4, 4 and 12 digits,
        // 36 characters in all.
        if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
        // Drawn even for digit 12, where it is then replaced, so a token takes 32 draws whatever
        // its content. Changing that number shifts every later random result of a seeded run.
        int digit = random.Range(0, 16);
        if (i == 12) digit = 4;
        // Keeps the two low bits and sets the top one, so this digit is 8, 9, a or b: a draw of 13
        // gives 8 | 1 = 9.
        if (i == 16) digit = 8 | (digit & 3);
        guid += kHex[digit];
    }
    return guid;
}

// Stores the view to come back to and returns its token. It must run before StopMotion, which
// clears _returning.
std::string CameraManager::Remember() {
    std::string token = NewGuid();
    // A repeated token would overwrite a view some other caller still has to return to.
    while (_cameraPos.count(token))
        token = NewGuid();
    // Example: the camera is halfway back to view A when a new flight starts. The new token stores
    // A, not the halfway point, so closing the new panel still ends at A.
    if (_returning) {
        // The return is abandoned for this flight: its token is spent, its goal is inherited.
        _cameraPos[token] = _returning->pos;
        _cameraFOV[token] = _returning->size;
        _cameraPos.erase(_returning->token);
        _cameraFOV.erase(_returning->token);
        _returning.reset();
        return token;
    }
    _cameraPos[token] = transform().position();
    _cameraFOV[token] = _camera ? _camera->orthographicSize : Size;
    return token;
}

// Position and zoom are separate tweens, one on the transform and one on the camera, so both have
// to be killed or the other would run on.
void CameraManager::StopMotion() {
    _returning.reset();
    Platform::DOKill(transform());
    if (_camera) Platform::DOKill(*static_cast<Platform::Component*>(_camera));
}

// Also sets Size, the zoom that the next Fly travels to. The first entry with the name wins; an
// unknown name is logged and leaves Size as it was.
std::optional<BuildingPos> CameraManager::GetBuildingPos(const std::string& id) {
    for (const BuildingPos& pos : BuildingPosList) {
        if (EnumName(pos.ID) == id) {
            Size = pos.ScaleSize;
            return pos;
        }
    }
    Platform::Log::Error("找不到ID为<color=red>" + id + "</color>的相机位置");
    return std::nullopt;
}

std::optional<BuildingPos> CameraManager::GetBuildingPos(BuildingID id) {
    return GetBuildingPos(std::string(EnumName(id)));
}

std::string CameraManager::Move2Building(const std::string& buildingID, CameraMoveType cameraMoveType,
                                         std::function<void()> onReach) {
    _curMoveType = cameraMoveType;
    if (lookUpBuilding) lookUpBuilding(buildingID);
    // Looked up before the move because the lookup sets the zoom for it.
    const std::optional<BuildingPos> view = GetBuildingPos(buildingID);
    // Without a viewpoint the camera stays where it is; the caller still gets its token and
    // its arrival, so the panel it waits for opens.
    const glm::vec3 target = !view                                       ? transform().position()
                             : cameraMoveType == CameraMoveType::LevelUp ? view->LevelUpPos
                                                                         : view->UnlockPos;
    return Move2Pos(target, std::move(onReach));
}

std::string CameraManager::Move2Building(BuildingID buildingID, CameraMoveType cameraMoveType,
                                         std::function<void()> onReach) {
    return Move2Building(std::string(EnumName(buildingID)), cameraMoveType, std::move(onReach));
}

std::string CameraManager::Move2Pos(const glm::vec3& pos, std::function<void()> onReach) {
    // With the UI hidden there is no flight, but the token is still issued and onReach is called
    // at once. It runs before this method returns, so it can't count on the caller having the
    // token yet.
    if (!ShowUI()) {
        std::string token = Remember();
        StopMotion();
        if (onReach) onReach();
        return token;
    }
    return Fly(pos, std::move(onReach));
}

// Flies even when the UI is hidden, unlike Move2Pos.
std::string CameraManager::JustMove2Pos(const glm::vec3& pos, std::function<void()> onReach) {
    return Fly(pos, std::move(onReach));
}

std::string CameraManager::Fly(const glm::vec3& pos, std::function<void()> onReach) {
    // Taken first, while the view and any unfinished return are still there to be recorded.
    std::string token = Remember();
    StopMotion();
    EnableCameraTouch(false);
    Travel(pos, Size, true, std::move(onReach));
    return token;
}

void CameraManager::Travel(const glm::vec3& pos, float size, bool realtime, std::function<void()> done) {
    const float distance = glm::distance(transform().position(), pos);
    // The move is given a speed and the zoom a duration, so the duration is worked out for both to
    // end together: 30 units at speed 15 take 2 seconds. A speed of zero or less makes the zoom
    // take no time and the move practically none.
    const double seconds = _moveSpeed > 0.0f ? distance / _moveSpeed : 0.0;
    if (_camera) {
        Platform::DOFloat(
            _camera, [](Platform::Camera& c) { return c.orthographicSize; },
            [](Platform::Camera& c, float v) { c.orthographicSize = v; }, size, seconds)
            ->SetEase(Ease::InOutQuad)
            .SetUpdate(realtime);
    }
    Platform::ObjectRef<CameraManager> self(this);
    Platform::DOMove(transform(), pos, _moveSpeed > 0.0f ? _moveSpeed : 1e9f)
        ->SetSpeedBased()
        .SetEase(Ease::InOutQuad)
        .SetUpdate(realtime)
        .OnComplete([self, done = std::move(done)] {
            // Touch comes back before the callback, so a callback that switches it off has the
            // last word.
            if (CameraManager* manager = self.Get()) manager->EnableCameraTouch(true);
            if (done) done();
        });
}

// The token must still be remembered: its callers check that first, because reading the zoom with
// [] would otherwise create an entry of size 0.
void CameraManager::ReturnTo(const std::string& Guid, const glm::vec3& pos, std::function<void()> action) {
    const float size = _cameraFOV[Guid];
    EnableCameraTouch(false);
    StopMotion();
    // A return that replaces another return keeps the earlier one's token remembered, as before.
    _returning = Return{Guid, pos, size};
    Platform::ObjectRef<CameraManager> self(this);
    Travel(pos, size, false, [self, Guid, action = std::move(action)] {
        // The token is spent only on arrival. Until then an interrupting flight can still take
        // over its goal.
        if (CameraManager* manager = self.Get()) {
            manager->_cameraPos.erase(Guid);
            manager->_cameraFOV.erase(Guid);
            // Compared by token so that the end of one return doesn't clear the record of another.
            if (manager->_returning && manager->_returning->token == Guid) manager->_returning.reset();
        }
        if (action) action();
    });
}

void CameraManager::Back4Building(const std::string& Guid, std::function<void()> action) {
    auto it = _cameraPos.find(Guid);
    if (it == _cameraPos.end()) {
        // Never issued or already handed back: the camera stays, but the caller's close goes on.
        if (action) action();
        return;
    }
    ReturnTo(Guid, it->second, std::move(action));
}

void CameraManager::Back4Building(const std::string& Guid, const glm::vec3& BuildingPos,
                                  std::function<void()> action) {
    if (!ShowUI()) {
        EnableCameraTouch(true);
        return;
    }
    if (!_cameraPos.count(Guid)) {
        if (action) action();
        return;
    }
    // Only the position is replaced; the zoom still comes from the one stored under the token.
    const glm::vec3 target{BuildingPos.x + BuildingOffset.x, kReturnHeight, BuildingPos.z + BuildingOffset.z};
    ReturnTo(Guid, target, std::move(action));
}

void CameraManager::Back4Building(const std::string& Guid, BuildingID building) {
    if (!_cameraPos.count(Guid)) return;
    const std::optional<BuildingPos> view = GetBuildingPos(building);
    // Without a viewpoint for the building, the camera goes back to where the token says it was.
    const glm::vec3 target = view ? view->UnlockPos + kUnlockReturnShift : _cameraPos[Guid];
    ReturnTo(Guid, target, {});
}

void CameraManager::EnableCameraTouch(bool enable) {
    if (_cameraTouch) _cameraTouch->SetEnabled(enable);
    if (TouchInputController) TouchInputController->SetEnabled(enable);
}

bool CameraManager::IsEnableCameraTouch() const {
    // One component answers for both, since EnableCameraTouch switches them together.
    return _cameraTouch && _cameraTouch->enabled();
}

void CameraManager::BigSize() {
    if (!_cameraTouch) return;
    _cameraTouch->SetZoomLimits(2.0f, 150.0f);
    _cameraTouch->SetBounds({-1000.0f, -1000.0f}, {1000.0f, 1000.0f});
}

// With building viewpoints the limits are worked out from them; the fixed numbers serve a map that
// has none.
void CameraManager::ResetSize() {
    if (!_cameraTouch) return;
    if (!BuildingPosList.empty()) {
        FitTouchToMap();
        return;
    }
    _cameraTouch->SetZoomLimits(10.0f, 20.0f);
    _cameraTouch->SetBounds({-120.0f, -100.0f}, {100.0f, 120.0f});
}

void CameraManager::FitTouchToMap() {
    if (!_cameraTouch || BuildingPosList.empty()) return;
    // Starts inside out, so the first point sets both corners.
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    for (const BuildingPos& view : BuildingPosList)
        for (const glm::vec3& p : {view.LevelUpPos, view.UnlockPos}) {
            low = glm::min(low, glm::vec2(p.x, p.z));
            high = glm::max(high, glm::vec2(p.x, p.z));
        }
    // Bounds are pairs of ground x and z. Home is included so that it stays within reach: with
    // viewpoints from x = -20 to 35 and home at 50, the range is -20 to 50 before the margin.
    const glm::vec2 home{_homePos.x, _homePos.z};
    low = glm::min(low, home) - kPlayMargin;
    high = glm::max(high, home) + kPlayMargin;
    _cameraTouch->SetBounds(low, high);
    // The far limit is raised to the home zoom when needed, or touch could not zoom out to the
    // home view.
    _cameraTouch->SetZoomLimits(kNearSize, std::max(kFarSize, _homeSize));
}

void CameraManager::SetHome(const glm::vec3& position, float size) {
    _homePos = position;
    _homeSize = size;
}

namespace {
struct ScreenBox {
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    glm::vec2 Centre() const { return (low + high) * 0.5f; }
};
// Leaves the camera at the probed position; the caller has to put it back.
ScreenBox BoxSeenFrom(Platform::Camera& camera, const glm::vec3& eye, const std::vector<glm::vec3>& points) {
    camera.transform().SetPosition(eye);
    ScreenBox box;
    for (const glm::vec3& p : points) {
        const glm::vec3 s = camera.WorldToScreenPoint(p);
        box.low = glm::min(box.low, glm::vec2(s));
        box.high = glm::max(box.high, glm::vec2(s));
    }
    return box;
}
} // namespace

// Moves the home view, not the camera, so that the points' box is centred between the top and
// bottom bands.
void CameraManager::FrameHome(const std::vector<glm::vec3>& points, float topBand, float bottomBand) {
    if (!_camera || points.empty()) return;
    const glm::vec2 pixels(_camera->pixelSize);
    if (pixels.x <= 0.0f || pixels.y <= 0.0f) return;
    // The bands are canvas units; the canvas matches the screen's width and height half-way.
    const float scale = Platform::Canvas::ScaleFactorFor(pixels, {1080.0f, 1920.0f}, 0.5f);
    // Example: on 1080 by 1920 pixels the scale is 1, and bands of 200 and 400 leave 200 to 1520
    // free, so the wanted centre is (540, 860).
    const glm::vec2 wanted(pixels.x * 0.5f, (topBand * scale + pixels.y - bottomBand * scale) * 0.5f);
    // Orthographic: the picture moves linearly with the camera over the ground, so two probes
    // give the ground move that puts the box's centre where it is wanted.
    const float size = _camera->orthographicSize;
    // Pixels per ground unit depend on the zoom, so the probes use the home zoom. The present zoom
    // and position are restored afterwards, before any return that follows.
    _camera->orthographicSize = _homeSize;
    const glm::vec3 was = transform().position();
    const glm::vec2 at = BoxSeenFrom(*_camera, _homePos, points).Centre();
    const glm::vec2 perX = BoxSeenFrom(*_camera, _homePos + glm::vec3(1, 0, 0), points).Centre() - at;
    const glm::vec2 perZ = BoxSeenFrom(*_camera, _homePos + glm::vec3(0, 0, 1), points).Centre() - at;
    transform().SetPosition(was);
    _camera->orthographicSize = size;
    const glm::mat2 move(perX, perZ);
    // If both ground moves shift the picture along the same line, or hardly at all, there is no
    // single answer and home stays as it is.
    if (std::abs(glm::determinant(move)) < 1e-6f) return;
    // Example: with perX (-10, 5) and perZ (10, 5), a needed shift of (40, 0) pixels gives a
    // ground move of x -2 and z 2.
    const glm::vec2 ground = glm::inverse(move) * (wanted - at);
    SetHome(_homePos + glm::vec3(ground.x, 0.0f, ground.y), _homeSize);
    // Home is part of the touch bounds, so they are worked out again after it moves.
    FitTouchToMap();
}

void CameraManager::JumpHome() {
    // Running tweens would otherwise pull the camera away again after the jump.
    StopMotion();
    transform().SetPosition(_homePos);
    if (_camera) _camera->orthographicSize = _homeSize;
}

// Issues no token, so there is no way back to the view left behind. Travel turns touch on again at
// home.
void CameraManager::GoHome() {
    StopMotion();
    EnableCameraTouch(false);
    Travel(_homePos, _homeSize, true, {});
}

bool CameraManager::IsAwayFromHome() const {
    const glm::vec3 p = transform().position();
    const float size = _camera ? _camera->orthographicSize : _homeSize;
    // Height is ignored and the thresholds grow with the home zoom: at a home size of 20, away
    // means more than 12 units over the ground, or a zoom below 14 or above 26.
    return glm::distance(glm::vec2(p.x, p.z), glm::vec2(_homePos.x, _homePos.z)) > _homeSize * 0.6f ||
           std::abs(size - _homeSize) > _homeSize * 0.3f;
}

// A null target switches following off.
void CameraManager::GuideAlongWithJeep(Platform::GameObject* OutTarget) {
    TarGet = Platform::ObjectRef<Platform::GameObject>(OutTarget);
    IsGuideAlong = OutTarget != nullptr;
}

void CameraManager::StopGuideAlong() {
    TarGet = {};
    IsGuideAlong = false;
}

void CameraManager::GuideReset() {
    if (_camera) {
        Platform::DOFloat(
            _camera, [](Platform::Camera& c) { return c.orthographicSize; },
            [](Platform::Camera& c, float v) { c.orthographicSize = v; }, kGuideResetSize, 0.0)
            ->SetEase(Ease::InOutQuad)
            .SetUpdate(true);
    }
    EnableCameraTouch(false);
    // Touch ends up on, whatever its state was before.
    EnableCameraTouch(true);
}

void CameraManager::LateUpdate() {
    if (!IsGuideAlong) return;
    Platform::GameObject* target = TarGet.Get();
    if (!target) {
        // The followed object is gone: nothing left to follow.
        StopGuideAlong();
        return;
    }
    const glm::vec3 at = target->transform().position();
    // Zoom and position are written outright on each update while following, so a drag or a tween
    // can't hold the camera elsewhere.
    if (_camera) _camera->orthographicSize = kFollowSize;
    // Only x and z follow the target. The height is fixed, so a target going uphill doesn't lift
    // the camera.
    transform().SetPosition({at.x + kFollowOffset.x, kFollowOffset.y, at.z + kFollowOffset.z});
}

} // namespace Quillon
