/*
 * Drives the upgrade sheet of one building: it reads the building's record, fills the widgets and
 * turns button presses into purchases. Most changes end in UpdateInfo, which refreshes the item
 * rows, picks one of three rank sections and fills that section, then refreshes the staff tab. The
 * order matters, since the milestone bar uses totals gathered while the rows are built. A running
 * rank-up is paced by the countdown, whose steps come back through RefreshCountdown, while DoEvent
 * brings in changes made elsewhere.
 */
#include "ui/levelup/Page_LevelUp.h"

#include "camera/CameraManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/GuideCode.h"
#include "core/LocalizationManager.h"
#include "core/PoolManager.h"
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
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/TaskManager.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/kit/IncomeBadge.h"
#include "ui/kit/PanelFlow.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/VaultFullNote.h"
#include "ui/levelup/Page_LevelUp_Item.h"
#include "ui/levelup/Page_LevelUp_Staff.h"
#include "world/BuildingBase.h"

#include <cmath>

namespace Quillon {

using namespace PanelKit;
using namespace UtilExtension;

namespace {
// A record ID, compared with BuildingData::ID and not with the shown name, so it must not be
// localised.
constexpr const char* kFrontHall = "前厅";

// Reads a reward table by rank and answers 0 for a rank the table does not reach, so a short table
// shows no reward instead of reading past its end.
int At(const std::vector<int32_t>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return 0;
    return list[static_cast<size_t>(index)];
}
} // namespace

BuildingBase* Page_LevelUp::Building() const {
    return mPrivateData ? mPrivateData->BuildingBase : nullptr;
}

// Sets what stays the same while one building is shown: names, icons and the staff member's texts.
// Figures that change with rank or money belong to UpdateInfo. OnOpen calls it again when the
// sheet is handed another building.
void Page_LevelUp::OnInit(UIDataPtr data) {
    UIPage::OnInit(std::move(data));
    BuildingBase* building = Building();
    if (!building || !building->Data) {
        Platform::Log::Error("升级界面没有建筑");
        return;
    }
    BuildingData* record = building->Data;
    DataManager* tables = GameEntry::Data();
    _staffData = tables && !record->StaffID.empty() ? tables->GetStaffData(record->StaffID) : nullptr;
    // The front hall never gets the staff toggle, even if its record names a staff member.
    const bool hasStaff = record->ID != kFrontHall && _staffData;
    SetActive(Toggle_Staff, hasStaff);
    if (!hasStaff) SetActive(Staff, false);
    GrayRankButton();
    if (Text_BuildName) Text_BuildName->SetText(Loc(record->Name));
    SetIcon(Image_BuildIcon, record->IconName);
    SetIcon(Image_PropertyTimeType, "Property_Time");
    SetIcon(Image_PropertyCustomerType, "Property_Customer");
    SetIcon(Image_PropertyIncomeSpeed, "Property_Income");
    if (_staffData) {
        if (Image_StaffImage) Image_StaffImage->SetSprite("BIconAtlas", _staffData->IconName);
        if (Text_StaffName) Text_StaffName->SetText(Loc(_staffData->Name));
        if (Text_StaffDes) Text_StaffDes->SetText(Loc(_staffData->Des));
    }
}

void Page_LevelUp::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(data);
    // Opened again while up (a task's go action for another building): take the new building.
    if (auto typed = std::dynamic_pointer_cast<Page_LevelUpData>(data); typed && typed != mPrivateData) {
        // The rows and the countdown belong to the old building, so they are released before
        // mPrivateData changes; from then on Building() answers the new one.
        RecycleItems();
        StopCountdown();
        mPrivateData = typed;
        panelData = typed;
        OnInit(typed);
    }
    if (!Building() || !Building()->Data) return;
    ShowOpening();
    Util::Instance()->DoRectMoveUp(down);
    if (!IsTutorialDone()) SendGuideCode(GuideCode::UpgradePanelOpened);
}

// Brings the sheet to its opening state: everything rebuilt and the equipment tab in front. The
// app regaining focus runs it too, so a player who left on the staff tab returns to the equipment
// tab, and time spent away shows in the countdown.
void Page_LevelUp::ShowOpening() {
    UpdateInfo(1);
    exEquipOrStall(false);
    if (Group) Group->alpha = ShowUIFlag() ? 1.0f : 0.0f;
}

void Page_LevelUp::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && Building() && Building()->Data) ShowOpening();
}

// Refreshes the whole sheet. A non-zero num rebuilds the rows from the pool; 0 keeps them and only
// updates their figures, which is what OnItemLevelUp needs, because the row that called it is
// still in use.
void Page_LevelUp::UpdateInfo(int num) {
    BuildingBase* building = Building();
    if (!building || !building->Data) return;
    if (num != 0)
        RebuildItems();
    else
        for (Page_LevelUp_Item* row : ItemList)
            row->updateInfo();
    ChooseRankSection();
    RefreshProperties();
    // FillCanUp starts the countdown afresh when a rank-up is running, so stopping here only
    // matters once it has ended.
    if (!building->Data->InBuilding()) StopCountdown(); // whichever section follows a rank-up
    switch (pageState) {
    case PageState::CanUp:
        FillCanUp();
        break;
    case PageState::CantUp:
        FillCantUp();
        break;
    case PageState::NoUp:
        FillNoUp();
        break;
    }
    if (Text_Line_RankNow)
        Text_Line_RankNow->SetText(LocWith("阶数", std::to_string(building->Data->Level())));
    RefreshStaff();
}

// Gives the rows back to the pool under the template name they were created with. The list is
// cleared in any case, so no pointer to a returned row remains.
void Page_LevelUp::RecycleItems() {
    PoolManager* pools = GameEntry::Pool();
    for (Page_LevelUp_Item* row : ItemList)
        if (pools && row) pools->Recycle(Page_LevelUp_Item::kTemplateName, row);
    ItemList.clear();
}

// Replaces the rows with one for each current item of the rank and adds up their maximum levels.
// Three items with a maximum of 20 give a TotalProgress of 60; if their levels are 5, 10 and 0
// when the count is taken, CurProgress is 15.
void Page_LevelUp::RebuildItems() {
    RecycleItems();
    TotalProgress = 0;
    PoolManager* pools = GameEntry::Pool();
    BuildingData* record = Building()->Data;
    // The milestone count is taken from the stored levels when the panel shows a rank for the
    // first time; within the rank each purchase adds itself (OnItemLevelUp). A rebuild in the
    // middle of a purchase (a desk item refreshes the whole building) must not count it too.
    const bool recount = record->Level() != _countedRank;
    if (recount) {
        CurProgress = 0.0f;
        _countedRank = record->Level();
    }
    if (!pools || !Content) return;
    // The rows call back through an ObjectRef, so a purchase that arrives after the page is gone
    // does nothing.
    const Platform::ObjectRef<Page_LevelUp> self(this);
    for (const std::string& id : record->CurItems()) {
        auto* row =
            pools->CreateObj<Page_LevelUp_Item>(Page_LevelUp_Item::kTemplateName, &Content->transform());
        if (!row) continue;
        row->Init(
            id,
            [self] {
                if (Page_LevelUp* page = self.Get()) page->OnItemLevelUp();
            },
            record);
        ItemList.push_back(row);
        // A row without item data stays in the list but adds nothing to the milestone totals.
        if (row->BuildingItemData) {
            TotalProgress += row->BuildingItemData->MaxLevel();
            if (recount) CurProgress += static_cast<float>(row->BuildingItemData->Level());
        }
    }
}

// Picks the section: NoUp unless the record is ready to rank up below rank 5, then CantUp if a
// condition is still open, otherwise CanUp. Conditions are indexed by the current rank: at rank 2
// entry 2 decides, and at rank 4 a list of four has no entry, so nothing blocks the rank-up. The
// open condition is kept in curDependy for FillCantUp and ButtonUnlock.
void Page_LevelUp::ChooseRankSection() {
    BuildingData* record = Building()->Data;
    const int level = record->Level();
    pageState = PageState::NoUp;
    if (level < 5 && record->IsReady2LevelUp()) {
        pageState = PageState::CanUp;
        const auto& deps = record->BuildDependy.dependyDatas;
        if (!deps.empty() && level < static_cast<int>(deps.size()) &&
            !deps[static_cast<size_t>(level)].IsAchieved()) {
            curDependy = deps[static_cast<size_t>(level)];
            pageState = PageState::CantUp;
        }
    }
    SetActive(Transform_RankCanUp, pageState == PageState::CanUp);
    SetActive(Transform_RankCantUp, pageState == PageState::CantUp);
    SetActive(Transform_RankNoUp, pageState == PageState::NoUp);
    if (pageState != PageState::CanUp) SetActive(Transform_CanUpWaitTime, false);
    // Only the NoUp section has milestones, and ShowMilestoneRewards is not run by the other two
    // fills, so the note is hidden here.
    if (pageState != PageState::NoUp && Note_VaultFull) Note_VaultFull->Show(false);
}

void Page_LevelUp::RefreshProperties() {
    BuildingBase* building = Building();
    BuildingData* record = building->Data;
    if (Text_PropertyTime) {
        // ".##": at most two decimals, no trailing zeros, no forced leading zero.
        const double value = std::floor(record->PropertyTime() * 100.0 + 0.5) / 100.0;
        // to_string writes six decimals, which are then trimmed: 0.456 is rounded to 0.46, becomes
        // "0.460000", then "0.46" and finally ".46". A value of 2 shrinks to "2." and loses the
        // point, and 0 stays "0" because the point is gone before the leading zero is tested.
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        if (text.rfind("0.", 0) == 0) text.erase(0, 1);
        Text_PropertyTime->SetText(text + PerMinute());
    }
    const int stations = building->UnlockEquipsNum();
    if (Text_PropertyCustomer) Text_PropertyCustomer->SetText(std::to_string(stations));
    // The record's speed is multiplied by the number of unlocked stations to get the building's
    // figure.
    if (Text_PropertyIncomeSpeed)
        Text_PropertyIncomeSpeed->SetText(double2String(record->ProperyIncomeSpeed() * stations) +
                                          PerMinute());
}

// Sets the section up as buyable first, then changes it if a rank-up is already running. Both
// steps are needed, because the same widgets are reused after a countdown ends.
void Page_LevelUp::FillCanUp() {
    BuildingData* record = Building()->Data;
    const int level = record->Level();
    // Ranks count from 1 and children from 0, so at rank 3 the current badge is child 2 and the
    // next one is child 3.
    ShowOnlyChild(Transform_RankCanUpNow, level - 1);
    ShowOnlyChild(Transform_RankCanUpNext, level);
    const std::string improve = LocWith("增加**利润10%", Loc(record->Name));
    if (Text_CanUpImproveShort) Text_CanUpImproveShort->SetText(improve);
    if (Text_CanUpImproveLong) Text_CanUpImproveLong->SetText(improve);
    if (Text_CanUpCostMoney) Text_CanUpCostMoney->SetText(int2String(record->CurPrice()));
    IncomeBadge::Show(Text_RankIncomeGain, record->IncomeGainOfRank(Building()->UnlockEquipsNum()));
    SetActive(Btn_RankCanUp, true);
    ShowLongDescription(true);
    SetActive(Transform_CanUpWaitTime, false);
    if (record->InBuilding()) {
        ShowLongDescription(false);
        SetActive(Btn_RankCanUp, false);
        SetActive(Transform_CanUpWaitTime, true);
        StartCountdown(record->CurBuildTime(), record->RemainingTime());
    }
}

void Page_LevelUp::ShowLongDescription(bool shown) {
    // Both texts say the same thing: the bubble beside the button while the rank-up can be
    // bought, the short line under the badges while the countdown bar takes the bubble's place.
    SetActive(Image_LongDes, shown);
    if (Text_CanUpImproveShort) Text_CanUpImproveShort->gameObject()->SetActive(!shown);
}

void Page_LevelUp::FillCantUp() {
    const int level = Building()->Data->Level();
    ShowOnlyChild(Transform_RankCantUpNow, level - 1);
    ShowOnlyChild(Transform_RankCantUpNext, level);
    if (Text_RankCondition) Text_RankCondition->SetText(LocWith("你需要", Loc(curDependy.ID)));
}

// Fills the milestone section. Markers are all reset to their first child before the claimed ones
// get their second, so marks from an earlier rank do not linger.
void Page_LevelUp::FillNoUp() {
    const int level = Building()->Data->Level();
    for (Platform::GameObject* marker : Transform_RewardList)
        ShowOnlyChild(marker, 0);
    ShowOnlyChild(Transform_RankNoUpNow, level - 1);
    const float total = static_cast<float>(std::max(TotalProgress, 1));
    // The fill is a bar of full width that slides in from the left: at 0 it sits at -800, at 15 of
    // 60 at -600 and when complete at 0. The total is at least 1 here, so an item list without
    // levels does not divide by zero.
    if (NoUpjindutiaoFront)
        Platform::RectOf(NoUpjindutiaoFront)
            ->SetAnchoredPosition({CurProgress / total * kMilestoneBarWidth - kMilestoneBarWidth, 0.0f});
    const int claimed = MilestonesClaimed();
    for (size_t i = 0; i < StarList.size(); ++i)
        SetActive(StarList[i], static_cast<int>(i) < claimed);
    for (int i = 0; i < claimed && i < static_cast<int>(Transform_RewardList.size()); ++i)
        ShowOnlyChild(Transform_RewardList[static_cast<size_t>(i)], 1);
    ShowMilestoneRewards();
}

// Tests from the top down, so the highest milestone reached wins. With a total of 60 the steps are
// at 20, 40 and 60, and a progress of 39 answers 1. Without the first check a total of 0 would
// count as complete.
int Page_LevelUp::MilestonesClaimed() const {
    if (TotalProgress <= 0) return 0;
    const float total = static_cast<float>(TotalProgress);
    if (CurProgress >= total) return 3;
    if (CurProgress >= total / 3.0f * 2.0f) return 2;
    if (CurProgress >= total / 3.0f) return 1;
    return 0;
}

// Writes the three marker amounts, lowest milestone first. A money marker that is already claimed
// keeps its full table amount; one still to come is replaced by what can be collected, in the
// alert colour, if the vault caps it. A single cut marker is enough to ask for the note.
void Page_LevelUp::ShowMilestoneRewards() {
    BuildingBase* building = Building();
    DataManager* data = GameEntry::Data();
    if (!building || !building->Data) return;
    const BuildingData& record = *building->Data;
    const int level = record.Level();
    const int claimed = MilestonesClaimed();
    const int rewards[3] = {At(record.Reward2, level), At(record.Reward3, level), At(record.Reward, level)};
    bool capped = false;
    for (size_t i = 0; i < RewardList.size() && i < 3; ++i) {
        if (!RewardList[i]) continue;
        // The last marker pays diamonds, which no vault holds back.
        const bool money = i < 2 && static_cast<int>(i) >= claimed;
        const bool cut = money && data && data->VaultCaps(rewards[i]);
        const double shown = cut ? data->CollectableMoney(rewards[i]) : rewards[i];
        RewardList[i]->SetText(int2String(static_cast<int>(std::floor(shown))));
        RewardList[i]->color = cut ? Palette::AlertInk : Palette::Ink;
        capped = capped || cut;
    }
    // The note needs the equipment tab to be active, so this must run again after each tab switch.
    const bool onEquipment = Equip && Equip->activeSelf();
    if (Note_VaultFull) Note_VaultFull->Show(capped && pageState == PageState::NoUp && onEquipment);
}

// Counts one bought level and announces the milestone it crosses, then refreshes without
// rebuilding the rows.
void Page_LevelUp::OnItemLevelUp() {
    BuildingBase* building = Building();
    if (!building || !building->Data) return;
    CurProgress += 1.0f;
    const float total = static_cast<float>(TotalProgress);
    const float third = total / 3.0f;
    // Each marker pays what it shows: money at a third (Reward2) and two thirds (Reward3), the
    // rank's diamonds (Reward) when every item level is bought.
    const BuildingData& record = *building->Data;
    const int level = record.Level();
    EventManager* bus = GameEntry::Event();
    if (bus) {
        // Levels arrive one at a time, so being less than 1 past a mark means this purchase
        // crossed it. With a total of 100 the first mark is 33.33: level 34 is 0.67 past it and
        // pays, level 35 is 1.67 past it and does not. The first parameter is 1 for diamonds and 2
        // for money.
        if (CurProgress == total)
            bus->Send(EventID::AddDiaOrMonVfx, {1, static_cast<double>(At(record.Reward, level))});
        else if (CurProgress >= 2.0f * third && CurProgress - 2.0f * third < 1.0f)
            bus->Send(EventID::AddDiaOrMonVfx, {2, static_cast<double>(At(record.Reward3, level))});
        else if (CurProgress >= third && CurProgress - third < 1.0f)
            bus->Send(EventID::AddDiaOrMonVfx, {2, static_cast<double>(At(record.Reward2, level))});
    }
    UpdateInfo(0);
}

// Buys the rank-up. The price is read before the build starts, and money is taken only after
// DoBuild succeeds, so a refused build costs nothing. If the player is short, the answer depends
// on the vault.
void Page_LevelUp::BuildUpgrade() {
    BuildingBase* building = Building();
    DataManager* data = GameEntry::Data();
    if (!building || !building->Data || !data) return;
    BuildingData* record = building->Data;
    const double price = record->CurPrice();
    if (data->Money() >= price) {
        if (!building->DoBuild(false)) return; // the builder is busy: the map shows why
        SetActive(Btn_RankCanUp, false);
        ShowLongDescription(false);
        SetActive(Transform_CanUpWaitTime, true);
        data->UseMoney(price);
        if (GameEntry::Event()) GameEntry::Event()->Send(EventID::RefreshDataUI);
        StartCountdown(record->CurBuildTime(), record->RemainingTime());
        return;
    }
    // The vault cannot hold the price, so saving up would not help: the sheet closes and the
    // player is taken to the vault. If it could hold it, a tip is enough.
    if (data->CurCapacity() < price) {
        if (UIManager* ui = GameEntry::UI()) ui->CloseUI<Page_LevelUp>();
        PanelFlow::GoToVault();
        return;
    }
    ShowTips("金钱不足");
}

// Runs only while the building is under construction and below rank 5, so DoBuild has to come
// first. It also stores a flag under the building object's name. The step callback goes through an
// ObjectRef because it may come after the page is gone.
void Page_LevelUp::StartCountdown(int maxCd, int curCd) {
    BuildingBase* building = Building();
    if (!building || !building->Data || !building->Data->InBuilding() || building->Data->Level() >= 5) return;
    Progress::SetBool(building->gameObject()->name + "BuildingState", true);
    const Platform::ObjectRef<Page_LevelUp> self(this);
    _countdown.Start(*this, Image_CanUpProgressFill, maxCd, curCd, [self] {
        if (Page_LevelUp* page = self.Get()) page->RefreshCountdown();
    });
}

void Page_LevelUp::RefreshCountdown() {
    BuildingBase* building = Building();
    DataManager* data = GameEntry::Data();
    if (!building || !building->Data || !data) return;
    // The rank-up ended (finished elsewhere, or its time ran out): show the new rank, not a
    // countdown whose finish button would buy nothing.
    if (!building->Data->InBuilding()) {
        StopCountdown();
        UpdateInfo(1);
        return;
    }
    RankCountdown::ShowFigures(building->Data->RemainingTime(), Text_CanUpCostDiamon, Text_CanUpCostTime,
                               Btn_RankCanUpWaitTime);
}

void Page_LevelUp::StopCountdown() {
    _countdown.Stop();
}

// Works out the price again at the moment of the press instead of using the figure on screen.
// Remaining time below zero counts as 0 seconds.
void Page_LevelUp::Btn_FinishNow() {
    BuildingBase* building = Building();
    DataManager* data = GameEntry::Data();
    if (!building || !building->Data || !data) return;
    const int cost = Util::Instance()->Second2Diamond(std::max(building->Data->RemainingTime(), 0));
    if (data->Diamond() < cost) {
        ShowTips("钻石不足");
        return;
    }
    building->CompleteByDiamond(cost);
    SetActive(Transform_CanUpWaitTime, false);
    StopCountdown();
    UpdateInfo(1);
    if (GameEntry::Event()) GameEntry::Event()->Send(EventID::RefreshDataUI);
}

// Leads the player to what the open condition asks for: type 2 flies to the place named by its ID
// and opens the unlock page there, type 1 opens research for this building. Other types do
// nothing.
void Page_LevelUp::ButtonUnlock() {
    if (pageState != PageState::CantUp) return;
    if (curDependy.Type == 2) {
        cameraMoveGuid = PanelFlow::FlyAndOpen(curDependy.ID, CameraMoveType::Unlock, "Page_UnLockBuilding");
    } else if (curDependy.Type == 1) {
        PanelFlow::OpenResearch(Building()->Data->ID, curDependy.ID, 0.3);
    }
}

void Page_LevelUp::RefreshStaff() {
    if (!_staffData) return;
    if (Text_StaffLevel) Text_StaffLevel->SetText("LV." + std::to_string(_staffData->Level()));
    // Level 5 counts as the top even if the record itself allows more; StaffUpgrade applies the
    // same limit.
    const bool atMax = _staffData->IsMaxLevel() || _staffData->Level() > 4;
    SetActive(Btn_StaffLevelMax, atMax);
    SetActive(Btn_StaffLevelUp, !atMax);
    if (!atMax) {
        if (Text_StaffCostMoney) Text_StaffCostMoney->SetText(std::to_string(_staffData->CurPrice()));
        GrayStaffButton();
    }
    Page_LevelUp_Staff::ShowRows(StaffList, _staffData);
}

// Pays first and levels afterwards, because CurPrice is read from the record that DoLevelUp
// changes. The full update follows since a staff level can alter the building's figures.
void Page_LevelUp::StaffUpgrade() {
    DataManager* data = GameEntry::Data();
    if (!_staffData || !data) return;
    if (data->Diamond() >= _staffData->CurPrice() && _staffData->Level() <= 4 && !_staffData->IsMaxLevel()) {
        data->UseDiamond(_staffData->CurPrice());
        if (EventManager* bus = GameEntry::Event()) {
            bus->Send(EventID::RefreshDataUI);
            bus->Send(EventID::RefreshStudyBtnProgress);
        }
        _staffData->DoLevelUp();
        RefreshStaff();
        UpdateInfo(1);
        return;
    }
    ShowTips("钻石不足");
}

// Greys the rank-up button while money is short. It stops at the maximum rank before asking for a
// price; BuildUpgrade checks the money itself.
void Page_LevelUp::GrayRankButton() {
    BuildingBase* building = Building();
    DataManager* data = GameEntry::Data();
    if (!building || !building->Data || !data || building->Data->IsMaxLevel()) return;
    SetButtonGray(Btn_RankCanUp, data->Money() < building->Data->CurPrice());
}

void Page_LevelUp::GrayStaffButton() {
    DataManager* data = GameEntry::Data();
    if (!_staffData || !data || _staffData->IsMaxLevel()) return;
    SetButtonGray(Btn_StaffLevelUp, data->Diamond() < _staffData->CurPrice());
}

// Switches between the two tabs: true shows the staff, false the equipment.
void Page_LevelUp::exEquipOrStall(bool IsOn) {
    SetActive(Equip, !IsOn);
    SetActive(Toggle_UpgradeBackground, !IsOn);
    SetActive(Staff, IsOn);
    SetActive(Toggle_WorkerBackground, IsOn);
    if (ChangeBG.size() >= 2) {
        SetActive(ChangeBG[1], IsOn);
        SetActive(ChangeBG[0], !IsOn);
    }
    if (IsOn) PlayAtFullVolume("TX_Sn_btn");
    // Has to follow the switch above, because the vault note depends on whether Equip is active.
    ShowMilestoneRewards();
}

// Slides the sheet down first and hands the page to the UI manager only when the slide ends. The
// page may be gone by then, so the last step goes through an ObjectRef.
void Page_LevelUp::close() {
    CloseUI([this] {
        const Platform::ObjectRef<Page_LevelUp> self(this);
        Util::Instance()->DoRectMoveDown(down, [self] {
            if (Page_LevelUp* page = self.Get())
                if (UIManager* ui = GameEntry::UI()) ui->CloseUI(page);
        });
    });
}

void Page_LevelUp::ShowGuide() {
    SetActive(Mask, true);
    SetActive(Guide, true);
}

void Page_LevelUp::OnClose() {
    RecycleItems();
    if (CameraManager* camera = GameEntry::Camera(); camera && mPrivateData)
        camera->Back4Building(mPrivateData->guid);
    StopCountdown();
    // Taken before the base class closes the page, so the check below does not need mPrivateData
    // any more.
    TaskData* task = mPrivateData ? mPrivateData->TaskData : nullptr;
    UIPage::OnClose();
    if (task && task->IsReady2Complete()) {
        PanelFlow::OpenTaskPanel();
        if (CameraManager* camera = GameEntry::Camera()) camera->EnableCameraTouch(false);
    }
}

// Money and diamond changes only regrey the buttons and recompute the milestone amounts, which
// keeps the rows in place. A building change rebuilds everything. Finishing guide step 6 closes
// the sheet, but only during the tutorial.
void Page_LevelUp::DoEvent(EventID eventID, const EventParams& params) {
    switch (eventID) {
    case EventID::RefreshDataUI:
        GrayRankButton();
        GrayStaffButton();
        if (pageState == PageState::NoUp) ShowMilestoneRewards();
        break;
    case EventID::RefreshBuildingUI:
        UpdateInfo(1);
        break;
    case EventID::FinishOneGuide:
        if (!IsTutorialDone() && ArgToString(params, 0) == "6") close();
        break;
    case EventID::HideOrShow:
        if (Group) Group->alpha = ShowUIFlag() ? 1.0f : 0.0f;
        break;
    default:
        break;
    }
}

} // namespace Quillon
