/*
 * Draws a construction countdown over its object: a clock with the time left, a filling bar and a
 * button that finishes the work for diamonds. The widgets are built hidden in Awake; OnShown
 * refreshes and reveals them, OnProgress only refreshes them, and OnHidden puts them away. A tap
 * on the button goes to FinishNow, which checks the balance and leaves the completion to the
 * building.
 */
#include "world/markers/UICdItem.h"

#include "core/Format.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/BuildingBase.h"
#include "world/markers/MarkerLayer.h"
#include "world/markers/TipsManager.h"

namespace Quillon {

using Platform::GameObject;

namespace {
constexpr glm::vec2 kPanelSize{330.0f, 124.0f};
constexpr glm::vec2 kBarSize{290.0f, 30.0f};
constexpr glm::vec2 kButtonSize{190.0f, 88.0f};
// Reaches 10 units past the button at each side and 18 above and below.
constexpr glm::vec2 kButtonHitSize{210.0f, 124.0f}; // a fingertip's reach around the button
constexpr glm::vec4 kWhite{1.0f};
} // namespace

void UICdItem::Awake() {
    BuildCountdown::Awake();
    Build();
}

void UICdItem::Build() {
    // Redraw calls this every time, so an existing marker must end it here or the widgets would
    // double.
    if (_marker.Get()) return;
    GameObject* marker = Markers::NewMarker(gameObject()->scene(), "UICdItem", gameObject());
    _marker.Reset(marker);
    _canvas = marker;

    GameObject* panel = Markers::NewChild(marker, "Panel", kPanelSize);
    Markers::AddImage(panel, "Toast_Bg");
    GameObject* clock = Markers::NewChild(panel, "Clock", {62.0f, 62.0f}, {-122.0f, 22.0f});
    Markers::AddImage(clock, "Clock")->type = Platform::ImageType::Simple;
    GameObject* times = Markers::NewChild(panel, "Times", {220.0f, 56.0f}, {30.0f, 22.0f});
    _txtTimes = Markers::AddText(times, 42.0f, kWhite);

    GameObject* bar = Markers::NewChild(panel, "Bar", kBarSize, {0.0f, -30.0f});
    Markers::AddImage(bar, "Bar_Bg");
    GameObject* fill = Markers::NewChild(bar, "Fill", kBarSize - glm::vec2(6.0f));
    _imgProgress = Markers::AddImage(fill, "Bar_Fill");
    // A filled image shows only the share given by fillAmount, so progress needs no resizing.
    _imgProgress->type = Platform::ImageType::Filled;
    _imgProgress->fillMethod = Platform::ImageFillMethod::Horizontal;

    // The finish-now button hangs under the panel: a diamond and its price.
    GameObject* button = Markers::NewChild(marker, "Btn_FinishNow", kButtonSize, {0.0f, -112.0f});
    _imgFinish = Markers::AddImage(button, "Btn_Blue");
    // AddImage turns taps off for markers; the button has to turn them back on.
    _imgFinish->raycastTarget = true;
    Platform::Image* hit = Markers::AddImage(Markers::NewChild(button, "HitPad", kButtonHitSize), "");
    // Zero alpha keeps the pad unseen while it still catches taps.
    hit->color = {1.0f, 1.0f, 1.0f, 0.0f};
    hit->raycastTarget = true;
    _btnFinish = button->AddComponent<Platform::Button>();
    // The listener holds a reference instead of a bare this, and does nothing once the item is
    // gone.
    Platform::ObjectRef<UICdItem> self(this);
    _btnFinish->onClick.AddListener([self]() {
        if (UICdItem* item = self.Get()) item->FinishNow();
    });
    GameObject* diamond = Markers::NewChild(button, "Diamond", {56.0f, 56.0f}, {-46.0f, 3.0f});
    Markers::AddImage(diamond, "Icon_Diamond")->type = Platform::ImageType::Simple;
    GameObject* cost = Markers::NewChild(button, "Cost", {100.0f, 60.0f}, {26.0f, 3.0f});
    _txtCost = Markers::AddText(cost, 40.0f, kWhite);

    marker->SetActive(false);
}

int UICdItem::FinishCost() const {
    // A countdown past its end counts as 0 seconds, so a negative time never reaches the price.
    return Second2Diamond(RemainingSeconds() > 0 ? RemainingSeconds() : 0);
}

void UICdItem::FinishNow() {
    // A tap that lands after the countdown has stopped must not spend diamonds.
    if (!Running()) return;
    BuildingBase* building = gameObject()->GetComponentInParent<BuildingBase>();
    DataManager* data = GameEntry::Data();
    if (!building || !data) return;
    // Read once, so the amount checked is the amount handed to the building even if the clock
    // moves on. A balance equal to the cost is enough.
    const int cost = FinishCost();
    if (data->Diamond() < cost) {
        if (TipsManager* tips = GameEntry::Tips()) tips->ShowTips(kNoDiamondsKey);
        return;
    }
    building->CompleteByDiamond(cost);
}

bool UICdItem::Shown() const {
    GameObject* m = _marker.Get();
    return m && m->activeSelf();
}

void UICdItem::Redraw() {
    Build();
    if (_imgProgress) _imgProgress->fillAmount = Fill();
    if (_txtTimes) _txtTimes->SetText(RemainingText());
    const int cost = FinishCost();
    if (_txtCost) _txtCost->SetText(std::to_string(cost));
    DataManager* data = GameEntry::Data();
    // Without game data the button counts as unaffordable. Grey changes only its look: it still
    // takes taps, and FinishNow answers a short balance with a toast.
    const bool affordable = data && data->Diamond() >= cost;
    if (_imgFinish) _imgFinish->SetMaterial(affordable ? "" : Platform::kGreyMaterial);
}

void UICdItem::OnShown() {
    // Refreshed before it is revealed, so the marker does not appear with old numbers.
    Redraw();
    Markers::SyncVisible(_marker, gameObject()->activeInHierarchy());
}

void UICdItem::OnProgress() {
    Redraw();
}

void UICdItem::OnHidden() {
    Markers::SyncVisible(_marker, false);
}

void UICdItem::OnEnable() {
    // OnDisable hid the marker, so it comes back here, but only for a countdown still running.
    Markers::SyncVisible(_marker, Running());
}

void UICdItem::OnDisable() {
    Markers::SyncVisible(_marker, false);
}

void UICdItem::OnDestroy() {
    Markers::DestroyMarker(_marker);
    // This points to the same element as the marker, so it is cleared along with it.
    _canvas = nullptr;
    BuildCountdown::OnDestroy();
}

} // namespace Quillon
