/*
 * Fills a popup with the researches of one page and runs the action of the selected one. Opening
 * lays the page's records into reusable slots and then selects one; selections arrive through
 * StudyItemToggleSelect, which caches the record and its state, and RedrawDetail shows the detail
 * from that cache. Update calls RefreshRunning to move the countdown and to notice the end of a
 * running research. BtnOnClick acts on the same cached state, so whatever changes a research here
 * must set _selectStudyItemState before calling RedrawDetail.
 */
#include "ui/study/Page_StudyTanChuang.h"

#include "core/EventManager.h"
#include "core/EventParams.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/StudyItemData.h"
#include "data/StudyUIData.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelKit.h"
#include "ui/study/Page_StudyItem.h"

#include <algorithm>

namespace Quillon {

using namespace PanelKit;

namespace {
// Positions in BtnList; BuildTemplate fills it in this same order, so a change to one needs the
// other.
constexpr int kGo = 0, kResearch = 1, kFinish = 2, kDone = 3;
}

Platform::GameObject* Page_StudyTanChuang::ActionAt(int index) const {
    return index >= 0 && index < static_cast<int>(BtnList.size()) ? BtnList[index] : nullptr;
}

void Page_StudyTanChuang::Send(EventID id) {
    if (EventManager* bus = GameEntry::Event()) bus->Send(id);
}

void Page_StudyTanChuang::OnInit(UIDataPtr data) {
    UIPage::OnInit(std::move(data));
}

void Page_StudyTanChuang::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(std::move(data));
    SetupSlots();
    for (Page_StudyItem* slot : page_StudyItemsList)
        slot->isOn = false, SetActive(slot->Selected, false);
    // Zero makes the next selection draw the detail and show Image_Bg_Long, whatever slot it
    // names.
    UseTime = 0;
    _selectIndex = -1;
    _selectStudyItemData = nullptr;
    SetActive(Down, false);
    SetActive(Image_Bg_Long, false);
    // Comes after the resets above, which would otherwise wipe the selection it makes, and after
    // SetupSlots, whose list it searches.
    SelectOnOpen();
    StudyUIData* page = mPrivateData ? mPrivateData->StudyUIData : nullptr;
    SetActive(Image_Fenzhi, !page || page->ID != "金库");
    if (Main) Util::Instance()->DoScale(&Main->transform());
}

// The popup never opens half empty: the running research if there is one, else the first item
// that can be researched now, else the first one still to do, else the first of the page.
void Page_StudyTanChuang::SelectOnOpen() {
    StudyManager* study = GameEntry::Study();
    Page_StudyItem* pick = nullptr;
    // States are the outer loop, so a wanted state beats slot order: with slot 1 at CanStudy and
    // slot 2 at Studying, slot 2 is picked. Within one state the first slot in the list wins,
    // because a set pick blocks later matches.
    for (StudyItemState wanted :
         {StudyItemState::Studying, StudyItemState::CanStudy, StudyItemState::NoDependy})
        for (Page_StudyItem* slot : Page_StudyItemsNowHaveList)
            if (!pick && slot->studyItemData && study &&
                study->GetStudyItemState(*slot->studyItemData) == wanted)
                pick = slot;
    if (!pick && !Page_StudyItemsNowHaveList.empty()) pick = Page_StudyItemsNowHaveList.front();
    if (pick) pick->SetToggleTrue(true);
}

void Page_StudyTanChuang::SetupSlots() {
    Page_StudyItemsNowHaveList.clear();
    _studyItemDatas.clear();
    // Slots are reused between pages, so each is hidden and loses its record first; a shorter page
    // then shows nothing left from a longer one.
    for (Page_StudyItem* slot : page_StudyItemsList) {
        slot->gameObject()->SetActive(false);
        slot->studyItemData = nullptr;
    }
    StudyUIData* page = mPrivateData ? mPrivateData->StudyUIData : nullptr;
    StudyManager* study = GameEntry::Study();
    if (!page || !study) {
        Platform::Log::Error("研究弹窗没有研究页");
        return;
    }
    _studyItemDatas = study->GetStudyItemDatasList(*page);
    if (Text_BuildName) Text_BuildName->SetText(Loc(page->Name));
    // The slot callbacks reach the popup through this reference and do nothing when Get() gives
    // null.
    const Platform::ObjectRef<Page_StudyTanChuang> self(this);
    for (StudyItemData* record : _studyItemDatas) {
        // Index counts from 1: with six slots 1 to 6 pass and 6 lands in element 5, while 0 or 7
        // is logged and skipped without stopping the other records.
        if (record->Index < 1 || record->Index > static_cast<int>(page_StudyItemsList.size())) {
            Platform::Log::Error("研究 " + record->ID + " 的位置超出范围: " + std::to_string(record->Index));
            continue;
        }
        Page_StudyItem* slot = page_StudyItemsList[record->Index - 1];
        slot->studyItemData = record;
        slot->Init([self](bool on, int num) {
            if (Page_StudyTanChuang* popup = self.Get()) popup->StudyItemToggleSelect(on, num);
        });
        Page_StudyItemsNowHaveList.push_back(slot);
    }
}

void Page_StudyTanChuang::RefreshSlots() {
    for (Page_StudyItem* slot : Page_StudyItemsNowHaveList)
        slot->UpdateStudyItemUI();
}

void Page_StudyTanChuang::StudyItemToggleSelect(bool isOn, int num) {
    // Only switching on counts, and num is the slot's number from 1.
    if (!isOn || num < 1 || num > static_cast<int>(page_StudyItemsList.size())) return;
    Page_StudyItem* chosen = page_StudyItemsList[num - 1];
    if (!chosen->studyItemData) return;
    // One slot of the group is on at a time.
    for (Page_StudyItem* slot : page_StudyItemsList)
        if (slot != chosen) slot->isOn = false, SetActive(slot->Selected, false);
    _selectStudyItemData = chosen->studyItemData;
    SetActive(Down, true);
    // A repeated tap on the selected slot keeps the cached state and the drawn detail. From
    // UseTime 0 and _selectIndex -1, slot 2 draws, a second tap on 2 skips, and slot 3 draws
    // again.
    if (UseTime == 0 || _selectIndex != num) {
        if (StudyManager* study = GameEntry::Study())
            _selectStudyItemState = study->GetStudyItemState(*_selectStudyItemData);
        RedrawDetail();
    }
    _selectIndex = num;
    if (UseTime == 0) SetActive(Image_Bg_Long, true);
    ++UseTime;
}

// Hides every action and then shows the one for the cached state; it does not ask StudyManager
// again.
void Page_StudyTanChuang::RedrawDetail() {
    if (Image_ProgressFn) Image_ProgressFn->SetFillAmount(0.0f);
    for (Platform::GameObject* button : BtnList)
        SetActive(button, false);
    StudyItemData* record = _selectStudyItemData;
    if (!record) return;
    UtilExtension::SetIcon(Image_StudyItemIcon, record->IconName);
    if (Text_StudyItemName) Text_StudyItemName->SetText(Loc(record->Name));
    if (Text_StudyItemDes) Text_StudyItemDes->SetText(Loc(record->Des));
    SetActive(Image_NodependRedBg2, _selectStudyItemState == StudyItemState::NoDependy);
    DataManager* tables = GameEntry::Data();
    switch (_selectStudyItemState) {
    case StudyItemState::NoDependy: {
        const DependyData* missing = record->NoEnoughDependy();
        if (Text_NoDependy) Text_NoDependy->SetText(LocWith("你需要", missing ? Loc(missing->ID) : ""));
        SetActive(ActionAt(kGo), true);
        break;
    }
    case StudyItemState::CanStudy:
        SetActive(ActionAt(kResearch), true);
        SetButtonGray(ActionAt(kResearch), tables && tables->Money() < record->Price);
        if (Text_StudyCostMoney) Text_StudyCostMoney->SetText(UtilExtension::int2String(record->Price));
        break;
    case StudyItemState::Studying:
        SetActive(ActionAt(kFinish), true);
        // Fills bar, cost and time at once instead of leaving them stale until the next Update.
        RefreshRunning();
        break;
    case StudyItemState::OverStudy:
        SetActive(ActionAt(kDone), true);
        break;
    }
}

void Page_StudyTanChuang::RefreshRunning() {
    StudyItemData* record = _selectStudyItemData;
    if (!record || _selectStudyItemState != StudyItemState::Studying) return;
    if (!record->InBuilding()) {
        // Finished since the last frame (on the clock, or elsewhere): show it as done.
        _selectStudyItemState = StudyItemState::OverStudy;
        RefreshSlots();
        // RedrawDetail calls back here only for Studying; the state is already OverStudy, so the
        // two cannot loop.
        RedrawDetail();
        Send(EventID::RefreshDataUI);
        return;
    }
    Util* util = Util::Instance();
    DataManager* tables = GameEntry::Data();
    // A negative remaining time counts as 0, and total is at least 1 so the division below is
    // defined: 50 left of 200 gives a fill of 0.75.
    const int remaining = std::max(record->RemainingTime(), 0);
    const int total = std::max(record->StudyTime(), 1);
    const int cost = util->Second2Diamond(remaining);
    if (Image_ProgressFn)
        Image_ProgressFn->SetFillAmount(
            std::clamp(static_cast<float>(total - remaining) / total, 0.0f, 1.0f));
    const bool affordable = tables && tables->Diamond() >= cost;
    SetButtonGray(Button_Finish, !affordable);
    SetActive(Image_FinishNowSmallTip, affordable);
    if (Text_StudyCostDiamond) Text_StudyCostDiamond->SetText(std::to_string(cost));
    if (Text_StudyingRemainTime) Text_StudyingRemainTime->SetText(util->Second2Times(remaining));
}

void Page_StudyTanChuang::Update() {
    RefreshRunning();
}

void Page_StudyTanChuang::BtnOnClick() {
    StudyItemData* record = _selectStudyItemData;
    DataManager* tables = GameEntry::Data();
    StudyManager* study = GameEntry::Study();
    if (!record || !tables || !study) return;
    PlayAtFullVolume("TX_Sn_btn");
    switch (_selectStudyItemState) {
    case StudyItemState::Studying: {
        // Priced anew at the tap, as the remaining time may have gone on since the cost was drawn.
        const int cost = Util::Instance()->Second2Diamond(std::max(record->RemainingTime(), 0));
        if (tables->Diamond() < cost) {
            ShowTips("钻石不足");
            return;
        }
        study->CompleteByDiamond(record, cost);
        _selectStudyItemState = StudyItemState::OverStudy;
        for (EventID id : {EventID::RefreshBuildingUI, EventID::RefreshStudyBuildItemUI,
                           EventID::RefreshStudyUI, EventID::RefreshDataUI})
            Send(id);
        RefreshSlots();
        RedrawDetail();
        break;
    }
    case StudyItemState::CanStudy:
        if (tables->Money() < record->Price) {
            ShowTips("金钱不足");
            return;
        }
        if (!study->DoStudy(record)) return; // every researcher is busy: their dialog is open
        // Paid only once DoStudy has accepted, so a refused start costs nothing.
        tables->UseMoney(record->Price);
        _selectStudyItemState = StudyItemState::Studying;
        RefreshSlots();
        RedrawDetail();
        Send(EventID::RefreshStudyUI);
        Send(EventID::RefreshDataUI);
        break;
    case StudyItemState::NoDependy:
        if (const DependyData* missing = record->NoEnoughDependy()) OpenDependyItem(missing->ID);
        break;
    case StudyItemState::OverStudy:
        break;
    }
}

// Searches this page's slots only; an ID that is not among them leaves the selection as it was.
void Page_StudyTanChuang::OpenDependyItem(const std::string& id) {
    for (Page_StudyItem* slot : Page_StudyItemsNowHaveList)
        if (slot->studyItemData && slot->studyItemData->ID == id) {
            slot->SetToggleTrue(true);
            return;
        }
}

void Page_StudyTanChuang::Close() {
    CloseUI([this] {
        if (UIManager* ui = GameEntry::UI()) ui->CloseUI(this);
    });
}

void Page_StudyTanChuang::OnClose() {
    // With no record selected, RefreshRunning returns at once and DoEvent leaves the research
    // button alone.
    _selectStudyItemData = nullptr;
    _selectIndex = -1;
    SetActive(Down, false);
    UIPage::OnClose();
}

// Losing focus does nothing. On return the detail is redrawn from the cached state, and for
// Studying RefreshRunning then finds out through InBuilding whether the research ended meanwhile.
void Page_StudyTanChuang::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    Send(EventID::RefreshStudyBuildItemUI);
    Send(EventID::RefreshStudyUI);
    RefreshSlots();
    if (_selectStudyItemData) RedrawDetail();
}

void Page_StudyTanChuang::DoEvent(EventID eventID, const EventParams& params) {
    switch (eventID) {
    case EventID::RefreshDataUI:
        // Money matters only to the research button here; the diamond button is checked in each
        // Update while a research runs.
        if (_selectStudyItemData && _selectStudyItemState == StudyItemState::CanStudy && GameEntry::Data())
            SetButtonGray(ActionAt(kResearch), GameEntry::Data()->Money() < _selectStudyItemData->Price);
        break;
    case EventID::OpenDependyItem:
        OpenDependyItem(ArgToString(params, 0));
        break;
    default:
        break;
    }
}

} // namespace Quillon
