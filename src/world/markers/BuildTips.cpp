/*
 * Re-evaluates a lot's build hint every frame and moves it between hidden, still and pulsing.
 * Awake creates the widgets; LateUpdate then finds the building's record, mirrors the owner's
 * activity onto the marker and lets Refresh pick the state from the record, the wallet and the
 * map's hold. Refresh repeats its StartPulse or StopPulse call each frame while the answer stays
 * the same, so `_isPlay` keeps those calls from restarting tweens. The spin tween writes only an
 * angle, which ApplySpin turns into the arrow's scale.
 */
#include "world/markers/BuildTips.h"

#include "core/GameEntry.h"
#include "data/BuildingData.h"
#include "data/BuildingItemData.h"
#include "data/DataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WorldAnchor.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"
#include "world/markers/MarkerLayer.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

using Platform::GameObject;

namespace {
constexpr float kAddSize = 150.0f;
constexpr float kArrowSize = 100.0f;
constexpr float kLiftOverSign = 56.0f; // canvas units
} // namespace

void BuildTips::Awake() {
    Build();
}

void BuildTips::Build() {
    if (_marker.Get()) return;
    GameObject* marker = Markers::NewMarker(gameObject()->scene(), "BuildTips", gameObject());
    // Lifted clear of the name plate on the lot's sign board below it, at every zoom.
    marker->GetComponent<Platform::WorldAnchor>()->screenOffset = {0.0f, kLiftOverSign};
    _marker.Reset(marker);
    objRoot = Markers::NewChild(marker, "Hint", {kAddSize, kAddSize});
    GameObject* add = Markers::NewChild(objRoot, "Add", {kAddSize, kAddSize});
    _imgAdd = Markers::AddImage(add, "Plus");
    _imgAdd->type = Platform::ImageType::Simple;
    transAdd = &add->transform();
    GameObject* arrow = Markers::NewChild(objRoot, "Arrow", {kArrowSize, kArrowSize},
                                          {0.0f, kArrowLowZ * kCanvasUnitsPerMetre});
    Markers::AddImage(arrow, "Build_Arrow")->type = Platform::ImageType::Simple;
    transArrow = &arrow->transform();
    arrow->SetActive(false);
    // The idle size has to be set here, because StopPulse settles the scale only after a pulse has
    // run.
    transAdd->localScale = glm::vec3(kIdleScale);
    Markers::SyncVisible(_marker, gameObject()->activeInHierarchy());
}

bool BuildTips::HintShown() const {
    GameObject* m = _marker.Get();
    return m && m->activeSelf() && objRoot && objRoot->activeSelf();
}

bool BuildTips::TappableAt(const glm::vec2& screen) const {
    // HintShown also proves that the marker and `objRoot` exist, so both are used unchecked below.
    if (!HintShown()) return false;
    const auto* anchor = _marker->GetComponent<Platform::WorldAnchor>();
    if (!anchor || !anchor->onScreen() || anchor->underBand()) return false;
    // The hit area is the unscaled 150-unit root, not the "+" inside it, so the target stays full
    // size while the "+" is drawn at half scale, 75 units.
    if (Platform::RectOf(objRoot)->ContainsScreenPoint(screen)) return true;
    return ArrowShown() && Platform::RectOf(transArrow->gameObject())->ContainsScreenPoint(screen);
}

bool BuildTips::ArrowShown() const {
    return transArrow && transArrow->gameObject()->activeSelf();
}

float BuildTips::AddScale() const {
    return transAdd ? transAdd->localScale.x : 0.0f;
}

void BuildTips::FindRecord() {
    // A record already set is kept; otherwise the parent search is repeated each frame until it
    // yields one.
    if (data) return;
    if (BuildingBase* building = gameObject()->GetComponentInParent<BuildingBase>()) data = building->Data;
}

void BuildTips::LateUpdate() {
    FindRecord();
    Markers::SyncVisible(_marker, gameObject()->activeInHierarchy());
    if (data) Refresh();
    ApplySpin();
}

void BuildTips::Refresh() {
    if (_hiddenForGood) return;
    const MapManager* map = MapManager::Existing();
    const bool held = map && map->BuildHintsHeld();
    // Equal flags mean a mismatch: shown while held, or hidden while free. The root is toggled
    // only then.
    if (objRoot->activeSelf() == held) {
        // Held back while the guide's own pointer leads; back as it was when released.
        if (held) StopPulse(kIdleScale, true);
        objRoot->SetActive(!held);
    }
    if (held) return;
    if (data->InBuilding()) {
        // Once building, the hint has done its job: nothing brings it back.
        KillPulse();
        objRoot->SetActive(false);
        _hiddenForGood = true;
        return;
    }
    if (data->IsUnlocked() && !IsCarTips) {
        StopPulse(1.0f, true);
        return;
    }
    if (!IsCarTips) {
        if (LockedHintMayPulse())
            StartPulse();
        else
            StopPulse(kIdleScale, true);
        return;
    }
    // Unlike the locked hint, a parking hint that stops pulsing keeps its arrow out, frozen at the
    // height and angle it had reached.
    if (CarHintMayPulse())
        StartPulse();
    else
        StopPulse(kIdleScale, false);
}

// Affordable, below the top level, and every prerequisite up to the current level met.
bool BuildTips::LockedHintMayPulse() const {
    DataManager* wallet = GameEntry::Data();
    if (!wallet || data->IsMaxLevel() || wallet->Money() < data->CurPrice()) return false;
    const auto& dependencies = data->BuildDependy.dependyDatas;
    // Entry i counts from level i on: level 0 checks one entry and level 2 checks three, or both
    // if the list holds just two. The max keeps a negative level from turning into a huge size_t.
    const size_t considered =
        std::min(dependencies.size(), static_cast<size_t>(std::max(data->Level(), 0)) + 1);
    // An entry of type 0 blocks the pulse even when it is achieved.
    for (size_t i = 0; i < considered; ++i)
        if (!dependencies[i].IsAchieved() || dependencies[i].Type == 0) return false;
    return true;
}

// A parking-space hint pulses while every parking item of the building is affordable.
bool BuildTips::CarHintMayPulse() const {
    DataManager* wallet = GameEntry::Data();
    if (!wallet) return false;
    // Each price is compared with the whole balance on its own, not summed: with 100 in hand, two
    // items at 80 both pass. Ids without a record are skipped, and a list with no parking item
    // gives true.
    for (const std::string& id : data->CurItems()) {
        if (id.find(kParkingItem) == std::string::npos) continue;
        const BuildingItemData* item = wallet->GetBuildingItemData(id);
        if (item && wallet->Money() < item->CurPrice()) return false;
    }
    return true;
}

void BuildTips::StartPulse() {
    if (_isPlay) return;
    _isPlay = true;
    if (_imgAdd) _imgAdd->SetMaterial("");
    // StopPulse's settle tween is not kept in a handle, so it is killed through its target; still
    // running, it would compete with the pulse for the scale.
    Platform::DOKill(*transAdd);
    _addTween = Platform::DOScale(*transAdd, kPulseScale, kPulseSeconds);
    _addTween->SetEase(Platform::Ease::InOutQuad).SetLoops(-1, Platform::LoopType::Yoyo);

    GameObject* arrow = transArrow->gameObject();
    arrow->SetActive(true);
    // The bob starts from 3.3 * 22 = 72.6 units and climbs to 110. An interrupted one may have
    // stopped anywhere between, and a yoyo swings back to its starting value, so a leftover height
    // would shorten the swing.
    transArrow->localPosition.y = kArrowLowZ * kCanvasUnitsPerMetre;
    transArrow->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    _spin = 0.0f;
    _arrowMove = Platform::DOLocalMoveY(*transArrow, kArrowHighZ * kCanvasUnitsPerMetre, kPulseSeconds);
    _arrowMove->SetEase(Platform::Ease::InOutQuad).SetLoops(-1, Platform::LoopType::Yoyo);
    Platform::ObjectRef<BuildTips> self(this);
    // Incremental loops go on from the last end value, 0 to 180 and then 180 to 360, so the turn
    // never jumps back.
    _arrowSpin = Platform::DOValue(0.0, kSpinDegreesPerSecond, 1.0, [self](double degrees) {
        if (BuildTips* tips = self.Get()) tips->_spin = static_cast<float>(degrees);
    });
    _arrowSpin->SetEase(Platform::Ease::Linear).SetLoops(-1, Platform::LoopType::Incremental);
    _arrowSpin->SetTarget(arrow);
}

// Leaves scale, height and angle where the tweens had got to; settling or hiding the widgets is up
// to the caller.
void BuildTips::KillPulse() {
    if (!_isPlay) return;
    _isPlay = false;
    for (Platform::TweenHandle* tween : {&_addTween, &_arrowMove, &_arrowSpin}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

void BuildTips::StopPulse(float scale, bool hideArrow) {
    // A small grey "+" reads as "not yet"; the full-size one keeps its colour.
    if (_imgAdd) _imgAdd->SetMaterial(scale < 1.0f ? Platform::kGreyMaterial : "");
    // The material is set on every call, but size and arrow change only when a pulse was running,
    // so the calls made each frame do not start a new settle tween.
    if (!_isPlay) return;
    KillPulse();
    Platform::DOScale(*transAdd, scale, kSettleSeconds)->SetEase(Platform::Ease::Linear);
    if (hideArrow) transArrow->gameObject()->SetActive(false);
}

// The arrow turns about its upright axis; seen flat on the marker layer that is a squeeze of
// its width through the turn.
void BuildTips::ApplySpin() {
    if (!transArrow) return;
    // At 60 degrees the width is 0.5, at 90 it is 0 (edge on) and at 180 it is -1, the mirrored
    // back.
    const float radians = _spin * 3.14159265f / 180.0f;
    transArrow->localScale = {std::cos(radians), -1.0f, 1.0f}; // the sprite points up; the hint points down
}

void BuildTips::OnEnable() {
    Markers::SyncVisible(_marker, true);
}

void BuildTips::OnDisable() {
    Markers::SyncVisible(_marker, false);
}

void BuildTips::OnDestroy() {
    // The pulse tweens loop endlessly and write to the marker's transforms, so they are stopped
    // before the marker goes.
    KillPulse();
    Markers::DestroyMarker(_marker);
}

} // namespace Quillon
