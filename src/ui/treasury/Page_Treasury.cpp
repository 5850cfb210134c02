/*
 * Shows the vault's capacity and next price, starts its timed upgrade, finishes that for diamonds,
 * leads the player to a missing prerequisite and levels up the staff member. UpdateInfo is the
 * central refresh: it writes the figures, derives TreasuryState from the building's record,
 * switches the widgets by that state and redraws the staff tab, so the state must be set before
 * the widgets. While construction runs, _countdown calls RefreshCountdown, which returns to
 * UpdateInfo once the construction has ended. Purchases send RefreshDataUI, and DoEvent answers
 * that event by graying the buttons anew.
 */
#include "ui/treasury/Page_Treasury.h"

#include "camera/CameraManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/GuideCode.h"
#include "core/LocalizationManager.h"
#include "core/Util.h"
#include "data/BuildingData.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/StaffData.h"
#include "data/TaskData.h"
#include "platform/engine/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tutorial/GuideManager.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelFlow.h"
#include "ui/kit/PanelKit.h"
#include "ui/levelup/Page_LevelUp_Staff.h"
#include "world/BuildingBase.h"

namespace Quillon {

using namespace PanelKit;
using namespace UtilExtension;

// Null while no panel data is set. InitInfo, UpdateState and UpdateUiShow dereference the result
// and its Data untested, so their callers must check both first.
BuildingBase* Page_Treasury::Building() const {
    return mPrivateData ? mPrivateData->BuildingBase : nullptr;
}

void Page_Treasury::OnInit(UIDataPtr data) {
    UIPage::OnInit(std::move(data));
    BuildingBase* vault = Building();
    if (!vault || !vault->Data) {
        Platform::Log::Error("金库界面没有建筑");
        return;
    }
    DataManager* tables = GameEntry::Data();
    // Looked up before the two calls below because both read _staffData. With an empty StaffID it
    // becomes null, and the staff tab is then left as it stands.
    _staffData =
        tables && !vault->Data->StaffID.empty() ? tables->GetStaffData(vault->Data->StaffID) : nullptr;
    GrayButtons();
    UpdateInfo();
}

void Page_Treasury::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(data);
    // The pointer is compared, not the contents: a new data object means another binding. The
    // countdown stops before the switch, and OnInit runs again so that staff and figures come from
    // the new vault.
    if (auto typed = std::dynamic_pointer_cast<Page_TreasuryData>(data); typed && typed != mPrivateData) {
        StopCountdown();
        mPrivateData = typed;
        panelData = typed;
        OnInit(typed);
    }
    exEquipOrStall(false);
    Util::Instance()->DoRectMoveUp(down);
    if (Group) Group->alpha = ShowUIFlag() ? 1.0f : 0.0f;
}

void Page_Treasury::OnApplicationFocus(bool hasFocus) {
    // Time may have passed while the application was in the background, so the record is read
    // again on return.
    if (hasFocus) UpdateInfo();
}

void Page_Treasury::UpdateInfo() {
    BuildingBase* vault = Building();
    if (!vault || !vault->Data) return;
    InitInfo();
    UpdateState();
    UpdateUiShow();
    StaffUpdate();
}

void Page_Treasury::InitInfo() {
    BuildingData* record = Building()->Data;
    const int level = record->Level();
    if (Text_NowCap) Text_NowCap->SetText(double2String(record->CurCapacity()));
    // At the top level there is no next capacity or price to ask for. Both texts keep their old
    // contents, and UpdateUiShow hides the blocks that hold them.
    if (!record->IsMaxLevel()) {
        if (Text_NextCapacityNum) Text_NextCapacityNum->SetText(double2String(record->NextCapacity()));
        if (Text_CanUpCostMoney) Text_CanUpCostMoney->SetText(int2String(record->CurPrice()));
    }
    const std::string caption =
        "Level " + std::to_string(level) + "             Level " + std::to_string(level + 1);
    if (Text_Now2NextLevelCanUp) Text_Now2NextLevelCanUp->SetText(caption);
    if (Text_Now2NextLevelCantUp) Text_Now2NextLevelCantUp->SetText(caption);
}

void Page_Treasury::UpdateState() {
    BuildingData* record = Building()->Data;
    // TreasuryState keeps its last value at the top level, so readers must test IsMaxLevel first,
    // as UpdateUiShow does.
    if (record->IsMaxLevel()) return;
    const int level = record->Level();
    const auto& deps = record->BuildDependy.dependyDatas;
    // Entry n guards the step from level n to n + 1. With two entries, level 0 asks deps[0], level
    // 1 asks deps[1], and level 2 is past the end and counts as met. The size test must stay in
    // front of the indexing.
    const bool met = deps.empty() || level >= static_cast<int>(deps.size()) ||
                     deps[static_cast<size_t>(level)].IsAchieved();
    if (met) {
        TreasuryState = record->InBuilding() ? TreasuryState::Uping : TreasuryState::CanUp;
        return;
    }
    SetActive(Transform_RankCantUp, true);
    SetActive(Transform_RankCanUp, false);
    // Copied for the text in UpdateUiShow and for ButtonUnlock, which read it later.
    curDependy = deps[static_cast<size_t>(level)];
    TreasuryState = TreasuryState::CantUp;
}

void Page_Treasury::UpdateUiShow() {
    BuildingData* record = Building()->Data;
    const bool max = record->IsMaxLevel();
    SetActive(DaGou, max);
    SetActive(LevelMaxShow, max);
    SetActive(DownShow, !max);
    SetActive(LevelShow, !max);
    if (max) {
        SetActive(Btn_RankCanUp, false);
        return;
    }
    // A running upgrade counts as upgradable here: both states share one card, and the branches
    // below choose between its button and its waiting block.
    const bool canUp = TreasuryState != TreasuryState::CantUp;
    SetActive(Image_BgCanUp, canUp);
    SetActive(Transform_RankCanUp, canUp);
    SetActive(Image_BgCantUp, !canUp);
    SetActive(Transform_RankCantUp, !canUp);
    if (TreasuryState == TreasuryState::CanUp) {
        StopCountdown();
        SetActive(Btn_RankCanUp, true);
        SetActive(Transform_CanUpWaitTime, false);
    } else if (TreasuryState == TreasuryState::Uping) {
        SetActive(Btn_RankCanUp, false);
        SetActive(Transform_CanUpWaitTime, true);
        // Stopped and started again, so each refresh counts from the record's present remaining
        // time. WaitBuilding also hides the background switched on above, which is why it comes
        // last.
        StopCountdown();
        WaitBuilding(record->CurBuildTime(), record->RemainingTime());
    } else if (Text_NoDependy) {
        Text_NoDependy->SetText(LocWith("你需要", Loc(curDependy.ID)));
    }
}

void Page_Treasury::WaitBuilding(int maxCd, int curCd) {
    BuildingBase* vault = Building();
    if (!vault || !vault->Data || !vault->Data->InBuilding() || vault->Data->IsMaxLevel()) return;
    SetActive(Image_BgCanUp, false);
    // The key is the building object's name plus a suffix, so "A" gives "ABuildingState". The
    // unlock dialog builds its key in the same way.
    Progress::SetBool(vault->gameObject()->name + "BuildingState", true);
    // The callback outlives this call, so it holds a reference that it resolves each time and
    // ignores when the page is gone.
    const Platform::ObjectRef<Page_Treasury> self(this);
    _countdown.Start(*this, Image_CanUpProgressFill, maxCd, curCd, [self] {
        if (Page_Treasury* page = self.Get()) page->RefreshCountdown();
    });
}

void Page_Treasury::RefreshCountdown() {
    BuildingBase* vault = Building();
    DataManager* data = GameEntry::Data();
    if (!vault || !vault->Data || !data) return;
    // The upgrade ended (finished elsewhere, or its time ran out): show the new level.
    if (!vault->Data->InBuilding()) {
        StopCountdown();
        UpdateInfo();
        return;
    }
    // BuildUpgrade leaves its own button visible; this call hides it once the countdown reports.
    SetActive(Btn_RankCanUp, false);
    RankCountdown::ShowFigures(vault->Data->RemainingTime(), Text_CanUpCostDiamon, Text_CanUpCostTime,
                               Btn_RankCanUpWaitTime);
}

void Page_Treasury::StopCountdown() {
    _countdown.Stop();
}

void Page_Treasury::BuildUpgrade() {
    BuildingBase* vault = Building();
    DataManager* data = GameEntry::Data();
    if (!vault || !vault->Data || !data || vault->Data->IsMaxLevel()) return;
    // Read before DoBuild, so the amount taken afterwards is the same one that was checked against
    // the balance.
    const double price = vault->Data->CurPrice();
    if (data->Money() < price) {
        ShowTips("金钱不足");
        return;
    }
    // Money is taken after the building accepts the order; a refusal costs nothing and leaves the
    // sheet as it was.
    if (!vault->DoBuild(false)) return;
    SetActive(Transform_CanUpWaitTime, true);
    data->UseMoney(price);
    if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::RefreshDataUI);
    TreasuryState = TreasuryState::Uping;
    WaitBuilding(vault->Data->CurBuildTime(), vault->Data->RemainingTime());
    SendGuideCode(GuideCode::VaultUpgraded);
    if (GuideManager* guide = GameEntry::Guide()) guide->CheckGuide();
}

void Page_Treasury::Btn_FinishNow() {
    BuildingBase* vault = Building();
    DataManager* data = GameEntry::Data();
    if (!vault || !vault->Data || !data) return;
    // The price comes from the time left at the moment of the click, not from the label. A
    // negative time is raised to 0 before it is converted.
    const int cost = Util::Instance()->Second2Diamond(std::max(vault->Data->RemainingTime(), 0));
    if (data->Diamond() < cost) {
        ShowTips("钻石不足");
        return;
    }
    // UseDiamond is not called here; the price is handed over together with the request to finish.
    vault->CompleteByDiamond(cost);
    SetActive(Transform_CanUpWaitTime, false);
    if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::RefreshDataUI);
    StopCountdown();
    UpdateState();
    UpdateInfo();
}

void Page_Treasury::ButtonUnlock() {
    // A copy, since the page may be closed below while the type and ID are still needed.
    const DependyData dep = curDependy;
    BuildingBase* vault = Building();
    if (dep.Type == 1) {
        PanelFlow::OpenResearch(vault && vault->Data ? vault->Data->ID : "金库", dep.ID, 0.3);
    } else if (dep.Type == 2 || dep.Type == 3) {
        Platform::Log::Info("执行了镜头移向未解锁建筑");
        // Closes through the manager at once, without the slide that close() plays, because the
        // camera flight follows directly. Type 2 then opens the unlock dialog and type 3 the
        // level-up page.
        if (UIManager* ui = GameEntry::UI()) ui->CloseUI(this);
        PanelFlow::FlyAndOpen(dep.ID, CameraMoveType::Unlock,
                              dep.Type == 2 ? "Page_UnLockBuilding" : "Page_LevelUp");
    }
}

void Page_Treasury::StaffUpdate() {
    if (!_staffData) return;
    if (Text_StaffName) Text_StaffName->SetText(Loc(_staffData->Name));
    if (Text_StaffDes) Text_StaffDes->SetText(Loc(_staffData->Des));
    const Platform::ObjectRef<Page_Treasury> self(this);
    // The portrait is set a tenth of a second later. By then the page may be gone or OnInit may
    // have replaced _staffData, so the callback looks up both again instead of capturing the staff
    // record.
    Delay2Do(this, 0.1f, [self] {
        Page_Treasury* page = self.Get();
        if (page && page->_staffData && page->Image_StaffImage)
            page->Image_StaffImage->SetSprite("BIconAtlas", page->_staffData->IconName);
    });
    if (Text_StaffLevel) Text_StaffLevel->SetText("LV." + std::to_string(_staffData->Level()));
    const bool max = _staffData->IsMaxLevel();
    SetActive(Btn_StaffLevelMax, max);
    SetActive(Btn_StaffLevelUp, !max);
    if (max) {
        SetButtonGray(Btn_StaffLevelMax, true, false, true);
    } else {
        if (Text_StaffCostMoney) Text_StaffCostMoney->SetText(std::to_string(_staffData->CurPrice()));
        // The staff price is compared with diamonds, although the label that shows it has Money in
        // its name.
        if (DataManager* data = GameEntry::Data())
            SetButtonGray(Btn_StaffLevelUp, data->Diamond() < _staffData->CurPrice());
    }
    Page_LevelUp_Staff::ShowRows(StaffList, _staffData);
}

void Page_Treasury::StaffUpgrade() {
    DataManager* data = GameEntry::Data();
    if (!_staffData || !data || _staffData->IsMaxLevel()) return;
    if (data->Diamond() < _staffData->CurPrice()) {
        ShowTips("钻石不足");
        return;
    }
    // Payment precedes DoLevelUp because CurPrice is asked of the record as it stands. StaffUpdate
    // then redraws the level and grays the button against the price that applies after it.
    data->UseDiamond(_staffData->CurPrice());
    if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::RefreshDataUI);
    _staffData->DoLevelUp();
    StaffUpdate();
    SetActive(Btn_StaffLevelMax, _staffData->IsMaxLevel());
}

// Changes the look of the buttons, not their visibility, which belongs to UpdateUiShow and
// StaffUpdate. Maxed records are skipped.
void Page_Treasury::GrayButtons() {
    BuildingBase* vault = Building();
    DataManager* data = GameEntry::Data();
    if (!vault || !vault->Data || !data) return;
    if (!vault->Data->IsMaxLevel()) SetButtonGray(Btn_RankCanUp, data->Money() < vault->Data->CurPrice());
    if (_staffData && !_staffData->IsMaxLevel())
        SetButtonGray(Btn_StaffLevelUp, data->Diamond() < _staffData->CurPrice());
}

void Page_Treasury::close() {
    // The slide runs first, and its end callback has the manager close the page. A page that has
    // gone in the meantime is skipped.
    CloseUI([this] {
        const Platform::ObjectRef<Page_Treasury> self(this);
        Util::Instance()->DoRectMoveDown(down, [self] {
            if (Page_Treasury* page = self.Get())
                if (UIManager* ui = GameEntry::UI()) ui->CloseUI(page);
        });
    });
}

// True selects the staff tab, false the upgrade tab. Each tab's body and highlight switch
// together.
void Page_Treasury::exEquipOrStall(bool IsOn) {
    SetActive(Equip, !IsOn);
    SetActive(Toggle_UpgradeBackground, !IsOn);
    SetActive(Staff, IsOn);
    SetActive(Toggle_WorkerBackground, IsOn);
}

void Page_Treasury::ShowUnlockButton() {
    SetActive(Btn_Unlock, true);
}

void Page_Treasury::OnClose() {
    if (CameraManager* camera = GameEntry::Camera(); camera && mPrivateData)
        camera->Back4Building(mPrivateData->guid);
    StopCountdown();
    // Fetched before the base class closes, so nothing after that call has to read mPrivateData.
    TaskData* task = mPrivateData ? mPrivateData->TaskData : nullptr;
    UIPage::OnClose();
    if (task && task->IsReady2Complete()) PanelFlow::OpenTaskPanel();
}

void Page_Treasury::DoEvent(EventID eventID, const EventParams&) {
    switch (eventID) {
    case EventID::RefreshDataUI:
        // A changed balance affects what can be afforded, so graying is enough here; a changed
        // building needs the full refresh below.
        GrayButtons();
        break;
    case EventID::RefreshBuildingUI:
        UpdateInfo();
        break;
    case EventID::HideOrShow:
        if (Group) Group->alpha = ShowUIFlag() ? 1.0f : 0.0f;
        break;
    default:
        break;
    }
}

} // namespace Quillon
