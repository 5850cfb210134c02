#pragma once
// The hint over a locked building that says "you can build this now": a "+" that breathes and a
// gold arrow that bobs and spins over it while the building is affordable and its prerequisites
// are met; a small still "+" while it is not. It sits on the building's lock, so it goes with the
// lock once the construction starts. The widgets are drawn on the world-marker layer over the
// hint's own object.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenBase.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Quillon::Platform {
class Image;
class Transform;
} // namespace Quillon::Platform

namespace Quillon {

class BuildingData;

class BuildTips : public Platform::Component {
public:
    static constexpr float kPulseScale = 0.75f;
    static constexpr float kIdleScale = 0.5f;
    static constexpr double kPulseSeconds = 1.0;
    static constexpr double kSettleSeconds = 0.1;
    // The arrow bobs between these heights over the "+", in metres of the hint's own space,
    // drawn at kCanvasUnitsPerMetre on the marker layer.
    static constexpr float kArrowLowZ = 3.3f;
    static constexpr float kArrowHighZ = 5.0f;
    static constexpr float kCanvasUnitsPerMetre = 22.0f;
    static constexpr float kSpinDegreesPerSecond = 180.0f;
    static constexpr const char* kParkingItem = "停车位";

    bool IsCarTips = false;
    BuildingData* data = nullptr;
    bool _isPlay = false;
    Platform::GameObject* objRoot = nullptr;
    Platform::Transform* transAdd = nullptr;
    Platform::Transform* transArrow = nullptr;
    std::vector<Platform::GameObject*> KuangList;
    std::vector<Platform::Transform*> KuangMovePos;
    std::vector<Platform::Transform*> KuangMovePosOut;
    std::vector<Platform::Transform*> KuangMovePosIn;
    bool IsHappy = false;

    bool HintShown() const;
    bool ArrowShown() const;
    float AddScale() const;
    // The arrow's spin so far, degrees (it reads as a turn about its upright axis).
    float ArrowSpin() const { return _spin; }
    Platform::GameObject* Marker() const { return _marker.Get(); }
    // The "+" (or the arrow over it) is drawn at this screen point (drawable pixels) and can be
    // seen there: shown, on the screen and not faded out under the HUD's bands.
    bool TappableAt(const glm::vec2& screen) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    void FindRecord();
    void StartPulse();
    // Stops the pulse (when running) and settles the "+" at `scale`; the arrow is hidden when
    // `hideArrow`.
    void StopPulse(float scale, bool hideArrow);
    void KillPulse();
    void Refresh();
    bool LockedHintMayPulse() const;
    bool CarHintMayPulse() const;
    void ApplySpin();

    Platform::ObjectRef<Platform::GameObject> _marker;
    Platform::Image* _imgAdd = nullptr;
    Platform::TweenHandle _addTween, _arrowMove, _arrowSpin;
    float _spin = 0.0f;
    bool _hiddenForGood = false;
};

} // namespace Quillon
