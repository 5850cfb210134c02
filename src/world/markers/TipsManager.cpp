#include "world/markers/TipsManager.h"

#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "core/PanelRequests.h"
#include "data/BuildingItemData.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"
#include "world/markers/MarkerLayer.h"

#include <algorithm>

namespace Quillon {

TipsManager* GameEntry::Tips() {
    return TipsManager::Instance();
}

namespace {
constexpr glm::vec2 kToastSize{940.0f, 150.0f};
constexpr glm::vec4 kToastColour{0.16f, 0.11f, 0.22f, 0.96f};
constexpr float kToastLaneY = 460.0f; // canvas units above the centre

// Characters (not bytes) of a UTF-8 text.
size_t Characters(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}
} // namespace

void TipsManager::OnSingletonInit() {
    Build();
}

// The toast lives on the panels' screen canvas, after the level layers, so it covers every
// panel; it lets the pointer through so that it never swallows a tap.
void TipsManager::Build() {
    Platform::GameObject* self = gameObject();
    if (UIManager* ui = GameEntry::UI() ? GameEntry::UI() : UIManager::Instance())
        if (Platform::GameObject* root = ui->GetUIRoot()) self->SetParent(root, false);
    Platform::RectOf(self)->Stretch();
    _canvasGroup = self->GetComponent<Platform::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = self->AddComponent<Platform::CanvasGroup>();
    _canvasGroup->alpha = 0.0f;
    _canvasGroup->blocksRaycasts = false;
    _canvasGroup->interactable = false;
    isShow = false;

    // Toasts run in a lane in the upper part of the screen, clear of a dialog's figures and
    // buttons in the middle and of the HUD's bands.
    Platform::GameObject* lane = Markers::NewChild(self, "Lane", {10.0f, 10.0f}, {0.0f, kToastLaneY});
    _lane = Platform::RectOf(lane);
    Platform::GameObject* bg = Markers::NewChild(lane, "Bg", kToastSize);
    // Opaque and dark, so the message stays readable over a white card or a dimmed screen.
    Markers::AddImage(bg, "RoundRect_White")->color = kToastColour;
    _transBg = &bg->transform();
    _transBg->localScale = glm::vec3(0.0f);
    Platform::GameObject* msg = Platform::NewUiObject(self->scene(), "Msg", bg);
    Platform::RectOf(msg)->Stretch();
    Platform::RectOf(msg)->sizeDelta = {-70.0f, -16.0f};
    _txtMsg = Markers::AddText(msg, 48.0f, glm::vec4(1.0f));
    _txtMsg->bestFit = true;
    _txtMsg->wrap = true;         // a sentence takes two lines rather than shrinking to a thread
    _txtMsg->minFontSize = 36.0f; // body text on a phone
    _txtMsg->outlineWidth = 0.0f;
    _txtMsg->shadowColor = {0.0f, 0.0f, 0.0f, 0.35f};
}

double TipsManager::HoldSecondsFor(const std::string& text) {
    const size_t chars = Characters(text);
    const double extra =
        chars > kQuickReadChars ? static_cast<double>(chars - kQuickReadChars) * kSecondsPerChar : 0.0;
    return std::min(kHoldSeconds + extra, kLongestHoldSeconds);
}

namespace {
// The building's items of one kind ("<building>队列<n>", "<building>位置<n>"): the first one not
// yet at its top level, else the last.
const BuildingItemData* FirstItemToBuy(DataManager& data, const std::string& buildingID, const char* kind) {
    const BuildingItemData* pick = nullptr;
    for (const BuildingItemData& item : data.GetAllBuildingItemData())
        if (item.ID.rfind(buildingID, 0) == 0 && item.ID.find(kind) != std::string::npos &&
            (!pick || (pick->IsMaxLevel() && !item.IsMaxLevel())))
            pick = &item;
    return pick;
}
} // namespace

bool TipsManager::ShowQueueHintOnce(const std::string& buildingID) {
    if (isShow || Progress::GetBool(UserData::BoolQueueHintShown, false)) return false;
    DataManager* data = GameEntry::Data();
    LocalizationManager* loc = GameEntry::Localization();
    if (!data || !loc) return false;
    const char* key = kQueueHintKey;
    const BuildingItemData* pick = FirstItemToBuy(*data, buildingID, "队列");
    if (!pick) {
        key = kStationHintKey;
        pick = FirstItemToBuy(*data, buildingID, "位置");
    }
    if (!pick) return false;
    Progress::SetBool(UserData::BoolQueueHintShown, true);
    std::string text = loc->GetValue(key);
    if (const size_t at = text.find("**"); at != std::string::npos)
        text.replace(at, 2, loc->GetValue(pick->Name));
    ShowText(text);
    return true;
}

bool TipsManager::AdRewardOpen() {
    UIManager* ui = UIManager::Existing();
    if (!ui) return false;
    for (UIBase* panel : ui->OpenPanels())
        if (panel && panel->panelName() == kAdRewardPanel) return true;
    return false;
}

// The reward panel is opened through the panel requests: once the panel registers its opener
// this opens it with the reward type as its detail ("1" money, "0" diamonds); until then the
// request is logged and the toast alone shows.
void TipsManager::OfferReward(const std::string& key) {
    if (!OffersReward(key) || AdRewardOpen()) return;
    RequestPanel(kAdRewardPanel, UILevel::PopUp, std::to_string(static_cast<int>(RewardFor(key))));
}

void TipsManager::ShowTips(const std::string& key) {
    if (isShow) return;
    OfferReward(key);
    LocalizationManager* loc = GameEntry::Localization();
    ShowText(loc ? loc->GetValue(key) : key);
}

namespace {
// The card of a dialog: the panel's "Main" (or the sheet "down" of the building sheets).
Platform::RectTransform* CardOf(UIBase* panel) {
    Platform::GameObject* root = panel ? panel->gameObject() : nullptr;
    if (!root || !root->activeInHierarchy()) return nullptr;
    Platform::GameObject* card = root->FindChild("Main");
    if (!card) card = root->FindChild("down");
    return card && card->activeSelf() ? card->GetComponent<Platform::RectTransform>() : nullptr;
}
} // namespace

float TipsManager::LaneY() const {
    UIManager* ui = UIManager::Existing();
    Platform::Canvas* canvas = _lane ? _lane->rootCanvas() : nullptr;
    if (!ui || !canvas) return kToastLaneY;
    const std::vector<UIBase*> panels = ui->OpenPanels();
    Platform::GameObject* popUps = ui->GetLevelRoot(UILevel::PopUp);
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        if (!*it || (*it)->gameObject()->parent() != popUps) continue;
        Platform::RectTransform* card = CardOf(*it);
        if (!card) return kToastLaneY;
        // The card's rectangle as laid out, whatever its opening animation's scale is now; the
        // dialog's root covers the canvas.
        const glm::vec2 screen = canvas->Size();
        const Platform::RectPlacement placed = Platform::RectTransform::Place(screen, {0.5f, 0.5f}, *card);
        const float pivotY = placed.local[2].y;
        const float top = pivotY + (1.0f - card->pivot.y) * placed.size.y;
        const float bottom = pivotY - card->pivot.y * placed.size.y;
        constexpr float gap = 24.0f;
        const float half = kToastSize.y * 0.5f;
        if (top + gap + 2.0f * half + kRiseHeight <= screen.y * 0.5f) return top + gap + half;
        if (bottom - gap - 2.0f * half >= -screen.y * 0.5f) return bottom - gap - half;
        // A card as tall as the screen: the toast takes the screen's top edge, over the HUD's
        // pills and the card's title strip rather than its content.
        return screen.y * 0.5f - gap - half;
    }
    return kToastLaneY;
}

void TipsManager::ShowText(const std::string& text) {
    _txtMsg->SetText(text);
    if (_lane) _lane->SetAnchoredPositionY(LaneY());

    isShow = true;
    Platform::DOKill(*_transBg);
    Platform::DOKill(*_canvasGroup);
    _canvasGroup->alpha = 1.0f;
    _transBg->localPosition = glm::vec3(0.0f);
    _transBg->localScale = glm::vec3(0.0f);

    // Real time, as the head markers' widgets: a game paused under a guide step must not freeze
    // the toast half-shown (and drop every other toast) until the pause ends.
    Platform::DOScale(*_transBg, 1.0f, kPopSeconds)->SetEase(Platform::Ease::OutBack).SetUpdate(true);
    Platform::DOLocalMoveY(*_transBg, kRiseHeight, kLeaveSeconds)
        ->SetEase(Platform::Ease::Linear)
        .SetDelay(HoldSecondsFor(_txtMsg->GetText()))
        .SetUpdate(true);
    Platform::ObjectRef<TipsManager> self(this);
    auto fade = Platform::DOFloat(
        _canvasGroup, [](Platform::CanvasGroup& g) { return g.alpha; },
        [](Platform::CanvasGroup& g, float v) { g.alpha = v; }, 0.0f, kLeaveSeconds);
    fade->SetEase(Platform::Ease::Linear).SetDelay(HoldSecondsFor(_txtMsg->GetText())).SetUpdate(true);
    fade->OnComplete([self]() {
        if (TipsManager* tips = self.Get()) tips->isShow = false;
    });
}

// Panels opened after the toast was built go under it: keep the toast the last child.
void TipsManager::LateUpdate() {
    Platform::GameObject* self = gameObject();
    if (self->parent() && self->GetSiblingIndex() != static_cast<int>(self->parent()->children().size()) - 1)
        self->SetAsLastSibling();
    // A dialog that opens (or closes) while the toast shows moves it out of the dialog's way.
    if (isShow && _lane) _lane->SetAnchoredPositionY(LaneY());
}

} // namespace Quillon
