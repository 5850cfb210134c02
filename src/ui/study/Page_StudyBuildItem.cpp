/*
 * Drives one pooled row through three states: building unlocked, under construction, or not yet
 * built. UpdateUIInfo redraws the row for the current state, and the one visible action button
 * then records which state was drawn. Update compares that record with the live data in order to
 * notice changes, and otherwise only refreshes the countdown. A click is dispatched by the same
 * visible button to the research popup, Build or FinishNow. StudyUIData must be set before Init,
 * which looks up the building and research items that the other methods rely on.
 */
#include "ui/study/Page_StudyBuildItem.h"

#include "camera/CameraManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/BuildingData.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/StudyUIData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/StudyManager.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelKit.h"
#include "ui/study/Page_Study.h"
#include "ui/study/StudyPanels.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"

#include <algorithm>

namespace Quillon {

using namespace PanelKit;

namespace {
void Send(EventID id) {
    if (EventManager* bus = GameEntry::Event()) bus->Send(id);
}
void PlaceX(Platform::GameObject* object, float x) {
    if (Platform::RectTransform* rect = object ? Platform::RectOf(object) : nullptr)
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}
void SetText(Platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
} // namespace

// The front slides from -462 (nothing studied) to 0 (all studied). The multiplication comes before
// the integer division to keep precision: 3 of 4 gives 1386 / 4 = 346, so x is -116. A total of
// zero or less counts as no progress, which also avoids dividing by zero.
int Page_StudyBuildItem::ProgressFrontX(int studied, int total) {
    if (total <= 0) return -kProgressWidth;
    return studied * kProgressWidth / total - kProgressWidth;
}

void Page_StudyBuildItem::OnPreload() {
    SetActive(Button_Ad, false);
}

// Clearing the pointers makes a pooled row inert: Update and UpdateUIInfo return at once while
// _buildingData is null, and no button is left visible to give a click a meaning.
void Page_StudyBuildItem::OnRecycle() {
    for (Platform::GameObject* button : {Button_Study, Button_Build, Button_FinishNow})
        SetActive(button, false);
    SetActive(Image_StudyProgress, false);
    if (Text_Progress) Text_Progress->gameObject()->SetActive(false);
    SetActive(Image_UnLockToResearch, false);
    StudyUIData = nullptr;
    _buildingData = nullptr;
    NowStudyingItemData = nullptr;
    _studyItemDatas.clear();
}

// If the building is missing, the name, description and progress are still filled in, but
// UpdateUIInfo then returns without choosing a state or a button.
void Page_StudyBuildItem::Init(std::function<void()> callback) {
    _action = std::move(callback);
    DataManager* tables = GameEntry::Data();
    if (!StudyUIData || !tables) return;
    _buildingData = tables->GetBuildingData(StudyUIData->ID);
    if (!_buildingData) Platform::Log::Error("研究页没有建筑: " + StudyUIData->ID);
    if (StudyManager* study = GameEntry::Study())
        _studyItemDatas = study->GetStudyItemDatasList(*StudyUIData);
    UtilExtension::SetIcon(Image_ItemIcon, StudyUIData->IconName);
    SetText(Text_ItemName, Loc(StudyUIData->Name));
    SetText(Text_ItemDes, Loc(StudyUIData->Des));
    ShowProgress();
    if (_buildingData && !_buildingData->IsMaxLevel())
        SetText(Text_CostMoney, UtilExtension::int2String(_buildingData->CurPrice()));
    SetText(Text_UnLockToResearch, LocWith("建造**来解锁研究", Loc(StudyUIData->ID)));
    UpdateUIInfo();
}

void Page_StudyBuildItem::ShowProgress() {
    StudyManager* study = GameEntry::Study();
    if (!study || !StudyUIData) return;
    const int studied = study->CurOverStudyItemNum(*StudyUIData);
    const int total = study->StudyItemNum(*StudyUIData);
    SetText(Text_Progress, std::to_string(studied) + "/" + std::to_string(total));
    PlaceX(Image_StudyProgressFn, static_cast<float>(ProgressFrontX(studied, total)));
}

void Page_StudyBuildItem::UpdateUIInfo() {
    if (!_buildingData) return;
    // Cleared first so that a finished research does not linger. BoolShowTip therefore runs with
    // no running item and may switch the tip off; RefreshCountdownTexts at the end sets it again
    // if a research is running.
    NowStudyingItemData = nullptr;
    if (_buildingData->IsUnlocked()) {
        BoolShowTip();
        for (StudyItemData* item : _studyItemDatas)
            if (item->InBuilding()) {
                NowStudyingItemData = item;
                break;
            }
        const bool running = NowStudyingItemData != nullptr;
        SetActive(InProgress, running);
        SetActive(InBuildingEmptyObj, running);
        if (Text_InStudying) Text_InStudying->gameObject()->SetActive(true);
        SetActive(Image_Studying, true);
        if (Text_InBuilding) Text_InBuilding->gameObject()->SetActive(false);
        SetActive(Image_Building, false);
        ShowButton(Button_Study);
        SetActive(Image_StudyProgress, true);
        if (Text_Progress) Text_Progress->gameObject()->SetActive(true);
        SetActive(Image_UnLockToResearch, false);
        ShowProgress();
    } else if (_buildingData->InBuilding()) {
        SetActive(InProgress, true);
        SetActive(InBuildingEmptyObj, true);
        if (Text_InStudying) Text_InStudying->gameObject()->SetActive(false);
        SetActive(Image_Studying, false);
        if (Text_InBuilding) Text_InBuilding->gameObject()->SetActive(true);
        SetActive(Image_Building, true);
        ShowButton(Button_FinishNow);
        SetActive(Image_UnLockToResearch, false);
        SetActive(Image_StudyProgress, false);
        if (Text_Progress) Text_Progress->gameObject()->SetActive(false);
    } else {
        SetActive(InProgress, false);
        SetActive(InBuildingEmptyObj, false);
        ShowButton(Button_Build);
        SetActive(Image_UnLockToResearch, true);
        SetActive(Image_StudyProgress, false);
        if (Text_Progress) Text_Progress->gameObject()->SetActive(false);
        SetActive(SmallTip, false);
    }
    RefreshCountdownTexts();
}

// Leaves at most one of the three buttons active, which Update and OnClickBtnResearch depend on
// when they read the row's state from them. The build button's sprite is refreshed whichever
// button is shown, except at maximum level, where the price is not read.
void Page_StudyBuildItem::ShowButton(Platform::GameObject* button) {
    for (Platform::GameObject* b : {Button_Study, Button_Build, Button_FinishNow})
        SetActive(b, b == button);
    DataManager* tables = GameEntry::Data();
    if (!_buildingData || !tables || _buildingData->IsMaxLevel() || !Button_Build) return;
    if (auto* image = Button_Build->GetComponent<Platform::Image>())
        image->SetSprite("UIAtlas",
                         tables->Money() < _buildingData->CurPrice() ? "Bt_yj_灰按钮" : "Bt_jz_green");
}

// AllItemIsStudy becomes true as soon as one unstudied item has its dependencies met and is
// affordable; it does not mean that all are studied. The tip then appears only if no research is
// running in any building. While this row has a running item and something is left to study, a tip
// that is not switched on here keeps its state, because RefreshCountdownTexts decides it by the
// diamond balance.
void Page_StudyBuildItem::BoolShowTip() {
    AllItemIsStudy = false;
    DataManager* tables = GameEntry::Data();
    bool allStudied = !_studyItemDatas.empty();
    for (StudyItemData* item : _studyItemDatas) {
        if (!item->IsStudied()) allStudied = false;
        if (item->BoolEnoughDependy() && tables && tables->Money() >= item->Price && !item->IsStudied())
            AllItemIsStudy = true;
    }
    StudyManager* study = GameEntry::Study();
    const bool idle = study && study->StudyingItemList().empty();
    if (allStudied)
        SetActive(SmallTip, false);
    else if (AllItemIsStudy && idle)
        SetActive(SmallTip, true);
    else if (!NowStudyingItemData)
        SetActive(SmallTip, false);
}

// The bar slides from -300 to 0 as time passes: with 45 of 60 seconds remaining, x is 15 / 60 *
// 300 - 300 = -225. Remaining time is held at zero or above so the bar cannot overshoot, and the
// total at one or above so the division is valid.
void Page_StudyBuildItem::RefreshCountdownTexts() {
    if (!_buildingData) return;
    DataManager* tables = GameEntry::Data();
    Util* util = Util::Instance();
    if (NowStudyingItemData) {
        const int remaining = std::max(NowStudyingItemData->RemainingTime(), 0);
        const int total = std::max(NowStudyingItemData->StudyTime(), 1);
        PlaceX(Image_BuildingInProgressFn,
               static_cast<float>(total - remaining) / total * kRunBarWidth - kRunBarWidth);
        SetText(Text_BuildRemainTime, util->Second2Times(remaining));
        SetActive(SmallTip, tables && tables->Diamond() >= util->Second2Diamond(remaining));
    } else if (!_buildingData->IsUnlocked() && _buildingData->InBuilding()) {
        const int remaining = std::max(_buildingData->RemainingTime(), 0);
        const int total = std::max(_buildingData->CurBuildTime(), 1);
        const int cost = util->Second2Diamond(remaining);
        PlaceX(Image_BuildingInProgressFn,
               static_cast<float>(total - remaining) / total * kRunBarWidth - kRunBarWidth);
        SetText(Text_BuildRemainTime, util->Second2Times(remaining));
        SetText(Text_CostDiamond, std::to_string(cost));
        if (Button_FinishNow)
            if (auto* image = Button_FinishNow->GetComponent<Platform::Image>())
                image->SetSprite("UIAtlas",
                                 tables && tables->Diamond() < cost ? "Bt_yj_灰按钮" : "Btn_Purple");
    }
}

void Page_StudyBuildItem::Update() {
    if (!_buildingData) return;
    StudyItemData* running = nullptr;
    for (StudyItemData* item : _studyItemDatas)
        if (item->InBuilding()) running = item;
    const bool locked = !_buildingData->IsUnlocked();
    const bool constructing = locked && _buildingData->InBuilding();
    const bool showsConstruction = Button_FinishNow && Button_FinishNow->activeSelf();
    const bool showsBuild = Button_Build && Button_Build->activeSelf();
    // A research or construction that ended (or began elsewhere) since the last redraw.
    const bool researchChanged = running != NowStudyingItemData;
    // An unlocked building should show neither Build nor FinishNow, and a locked one should show
    // exactly one of them. When construction completes, FinishNow is still visible while
    // constructing is false, and that mismatch triggers the redraw.
    const bool buildingChanged =
        constructing != showsConstruction || locked != (showsBuild || showsConstruction);
    if (researchChanged || buildingChanged) {
        // Must be worked out before UpdateUIInfo, which overwrites NowStudyingItemData. Only an
        // ending is announced; a start redraws just this row.
        const bool ended = (NowStudyingItemData && !running) || (showsConstruction && !constructing);
        UpdateUIInfo();
        if (ended) {
            Send(EventID::RefreshDataUI);
            Send(EventID::RefreshStudyUI);
        }
        // UpdateUIInfo has already refreshed the countdown for this frame.
        return;
    }
    if (!running && !constructing) {
        SetActive(InProgress, false);
        SetActive(Button_Ad, false);
        return;
    }
    RefreshCountdownTexts();
}

void Page_StudyBuildItem::OnClickBtnResearch() {
    if (!StudyUIData || !_buildingData) return;
    PlayAtFullVolume("TX_Sn_btn");
    if (Button_Study && Button_Study->activeSelf()) {
        StudyPanels::OpenPopup(StudyUIData);
    } else if (Button_Build && Button_Build->activeSelf()) {
        Build();
    } else if (Button_FinishNow && Button_FinishNow->activeSelf()) {
        FinishNow();
    }
}

void Page_StudyBuildItem::Build() {
    // The camera moves to the building even when the money check below then refuses the purchase.
    if (CameraManager* camera = GameEntry::Camera())
        _cameraMoveGuid = camera->Move2Building(StudyUIData->ID, CameraMoveType::JustMove);
    DataManager* tables = GameEntry::Data();
    if (!tables || tables->Money() < _buildingData->CurPrice()) {
        ShowTips("金钱不足");
        return;
    }
    MapManager* map = GameEntry::Map();
    BuildingBase* building = map ? map->GetBuilding(StudyUIData->ID) : nullptr;
    if (!building) {
        Platform::Log::Error("没有找到建筑: " + StudyUIData->ID);
        return;
    }
    // Read before DoBuild, so the amount charged is the price that was checked above, even if
    // starting the build changes it.
    const int price = _buildingData->CurPrice();
    // A refused build leaves here before anything is saved or charged.
    if (!building->DoBuild(false)) return; // the busy builder's dialog is open
    Progress::SetBool(building->gameObject()->name + "BuildingState", true);
    tables->UseMoney(price);
    UpdateUIInfo();
    // Closing comes last because Page_Study::OnClose recycles this row and clears its pointers.
    if (UIManager* ui = GameEntry::UI())
        if (Page_Study* panel = ui->GetUI<Page_Study>()) ui->CloseUI(panel);
}

// The cost uses the same clamped remaining time as the countdown text, so it falls as construction
// proceeds. Diamonds are not deducted here; the cost is passed to CompleteByDiamond. The event
// afterwards lets Page_Study move the row up if the building is now unlocked.
void Page_StudyBuildItem::FinishNow() {
    DataManager* tables = GameEntry::Data();
    const int cost = Util::Instance()->Second2Diamond(std::max(_buildingData->RemainingTime(), 0));
    if (!tables || tables->Diamond() < cost) {
        ShowTips("钻石不足");
        return;
    }
    MapManager* map = GameEntry::Map();
    if (BuildingBase* building = map ? map->GetBuilding(StudyUIData->ID) : nullptr)
        building->CompleteByDiamond(cost);
    Send(EventID::RefreshStudyUI);
}

void Page_StudyBuildItem::DoEvent(EventID eventID, const EventParams&) {
    if (!gameObject()->activeInHierarchy()) return;
    switch (eventID) {
    case EventID::RefreshDataUI:
        // A change in the balance can affect only the tip and the build button's sprite, so the
        // full redraw is skipped.
        BoolShowTip();
        if (Button_Build && Button_Build->activeSelf()) ShowButton(Button_Build);
        break;
    case EventID::RefreshStudyBuildItemUI:
        ShowProgress();
        UpdateUIInfo();
        break;
    default:
        break;
    }
}

} // namespace Quillon
