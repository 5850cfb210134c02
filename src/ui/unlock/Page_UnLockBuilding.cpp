/*
 * Drives the dialog that starts a building's construction, counts it down and lets diamonds finish
 * it. DependyDetection picks one of three blocks in property_List: 0 offers the unlock, 1 shows
 * the countdown, 2 names a missing prerequisite. The switch between them is isCountDown, taken
 * from the stored flag on opening, set by BuildingLevelup and cleared by FixedUpdate when the
 * construction ends. ShowCountdownFigures recomputes diamondAmount, which MoneyEnoughState and
 * BuildingSkip then read, so the figures must be brought up to date before either relies on the
 * price.
 */
#include "ui/unlock/Page_UnLockBuilding.h"

#include "camera/CameraManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/GuideCode.h"
#include "core/Util.h"
#include "data/BuildingData.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/TaskData.h"
#include "data/UserData.h"
#include "platform/engine/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/GrayOut.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/kit/IncomeBadge.h"
#include "ui/kit/PanelFlow.h"
#include "ui/kit/PanelKit.h"
#include "world/BuildingBase.h"

namespace Quillon {

using namespace PanelKit;
using namespace UtilExtension;

BuildingBase* Page_UnLockBuilding::Building() const {
    return mPrivateData ? mPrivateData->buildingBase : nullptr;
}

// Built from the name of the building object, so the flag is found again by a later dialog for the
// same building. Page_Treasury writes its flag under the same pattern.
std::string Page_UnLockBuilding::StateKey() const {
    BuildingBase* building = Building();
    return building ? building->gameObject()->name + "BuildingState" : std::string();
}

void Page_UnLockBuilding::OnInit(UIDataPtr data) {
    UIPage::OnInit(std::move(data));
    // Follows the base call because the test reads the building out of mPrivateData.
    isCountDown = ConstructionStarted();
}

// The stored flag says a construction was started from this dialog; it counts only while that
// construction still runs (a flag left from a construction that ended unseen would otherwise
// show a dead countdown and refuse every unlock).
bool Page_UnLockBuilding::ConstructionStarted() const {
    BuildingBase* building = Building();
    return building && building->Data && building->Data->InBuilding() && Progress::GetBool(StateKey(), false);
}

void Page_UnLockBuilding::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(data);
    // A different data object may mean another building, so the countdown state is worked out
    // again before anything is drawn.
    if (auto typed = std::dynamic_pointer_cast<Page_UnLockBuildingData>(data);
        typed && typed != mPrivateData) {
        mPrivateData = typed;
        panelData = typed;
        isCountDown = ConstructionStarted();
    }
    // Keeps touches on the dialog from moving the map camera.
    if (CameraManager* camera = GameEntry::Camera()) camera->EnableCameraTouch(false);
    // A reopened dialog is put at full size directly; otherwise it grows in, and the tween is kept
    // so that KillTweens can stop it.
    if (mPrivateData && mPrivateData->Reopen) {
        if (Main) Main->transform().localScale = glm::vec3(1.0f);
    } else if (Main) {
        sequence = Util::Instance()->DoScale(&Main->transform());
    }
    if (!IsTutorialDone()) SendGuideCode(GuideCode::UnlockPanelOpened);
    // InitInfo and DependyDetection use the building and its record without a test, so this check
    // has to precede them.
    if (!Building() || !Building()->Data) {
        Platform::Log::Error("解锁界面没有建筑");
        return;
    }
    InitInfo();
    // Comes after InitInfo, since the graying of the skip button depends on whether the countdown
    // block has been made active.
    MoneyEnoughState();
    if (Group) Group->alpha = ShowUIFlag() ? 1.0f : 0.0f;
}

void Page_UnLockBuilding::InitInfo() {
    // Left set by an earlier visit to a prerequisite, it would keep OnClose from returning the
    // camera.
    isCloseByDependy = false;
    BuildingData* record = Building()->Data;
    if (Text_BuildingName) Text_BuildingName->SetText(Loc(record->Name));
    if (Text_Description) Text_Description->SetText(Loc(record->Des));
    if (Image_Building) Image_Building->SetSprite("BIconAtlas", record->PreviewPictureName);
    SetIcon(Image_BuildingIcon, record->IconName);
    // First the full build time; when a construction is running, DependyDetection below replaces
    // it with the time left.
    if (TimerText) TimerText->SetText(Util::Instance()->Second2Times(record->CurBuildTime()));
    if (Text_MoneyAmount) Text_MoneyAmount->SetText(int2String(record->CurPrice()));
    // Shows the income of rank 1, whatever level the record has.
    IncomeBadge::Show(Text_IncomeGain, record->IncomeGainOfRank(1));
    DependyDetection();
}

void Page_UnLockBuilding::DependyDetection() {
    if (property_List.size() < 3) return;
    SetActive(property_List[0], true);
    SetActive(property_List[2], false);
    // A running construction is decided before the prerequisites: it has been accepted already,
    // and the dialog must show its time.
    if (isCountDown) {
        SetActive(property_List[0], false);
        SetActive(property_List[2], false);
        SetActive(property_List[1], true);
        ShowCountdownFigures();
        return;
    }
    SetActive(property_List[1], false);
    BuildingData* record = Building()->Data;
    const int level = record->Level();
    const auto& deps = record->BuildDependy.dependyDatas;
    // The list is indexed by the current level, so a new building at level 0 asks entry 0. A level
    // beyond the list needs nothing, and the unlock block chosen above stays.
    if (deps.empty() || level >= static_cast<int>(deps.size()) ||
        deps[static_cast<size_t>(level)].IsAchieved())
        return;
    dependy = deps[static_cast<size_t>(level)];
    if (Text_Hit) Text_Hit->SetText(LocWith("你需要", Loc(dependy.ID)));
    SetActive(property_List[0], false);
    // The lock picture is grayed and made unresponsive; it marks the state and is not a way to
    // unlock.
    if (Platform::GameObject* lockButton = property_List[2]->FindChild("Image_Lock")) {
        if (auto* image = lockButton->GetComponent<Platform::Image>()) image->SetMaterial(kGrayMaterial);
        if (auto* button = lockButton->GetComponent<MyButton>()) button->interactable = false;
    }
    SetActive(property_List[2], true);
}

// Gray is a matter of look here: the buttons keep their clicks, and BuildingLevelup and
// BuildingSkip answer a lack of funds with a message or a trip to the vault.
void Page_UnLockBuilding::MoneyEnoughState() {
    BuildingBase* building = Building();
    DataManager* data = GameEntry::Data();
    if (!building || !building->Data || !data) return;
    if (Button_BuildingUnLock)
        if (auto* image = Button_BuildingUnLock->GetComponent<Platform::Image>())
            image->SetMaterial(data->Money() < building->Data->CurPrice() ? kGrayMaterial : "");
    // diamondAmount belongs to a running countdown, so the skip button is grayed by price while
    // that block is shown and not otherwise.
    const bool countdownShown =
        property_List.size() > 1 && property_List[1] && property_List[1]->activeSelf();
    if (Button_BuildingSkip)
        if (auto* image = Button_BuildingSkip->GetComponent<Platform::Image>())
            image->SetMaterial(countdownShown && data->Diamond() < diamondAmount ? kGrayMaterial : "");
}

void Page_UnLockBuilding::BuildingLevelup() {
    BuildingBase* building = Building();
    DataManager* data = GameEntry::Data();
    if (!building || !building->Data || !data) return;
    // A second click during the construction must neither order nor pay again.
    if (ConstructionStarted()) return;
    BuildingData* record = building->Data;
    const double price = record->CurPrice();
    if (data->Money() < price) {
        // If the vault cannot hold the price, saving up will not help. With a price of 500 and a
        // capacity of 300 the player is sent to the vault; with a capacity of 800 a message is
        // enough.
        if (data->CurCapacity() < price) {
            if (UIManager* ui = GameEntry::UI()) ui->CloseUI(this);
            PanelFlow::GoToVault();
        } else {
            ShowTips("金钱不足");
        }
        return;
    }
    // Taken before DoBuild, so the first-unlock tests below do not depend on what that call does
    // to the level.
    const int levelBefore = record->Level();
    if (!building->DoBuild(false)) return; // the builder is busy: the map shows the queue-full dialog
    data->UseMoney(price);
    // Stored so that a dialog opened later recognises the running construction and starts with the
    // countdown.
    Progress::SetBool(StateKey(), true);
    isCountDown = true;
    if (property_List.size() >= 3) {
        SetActive(property_List[0], false);
        SetActive(property_List[2], false);
        SetActive(property_List[1], true);
    }
    ShowCountdownFigures();
    SendGuideCode(GuideCode::BuildStarted);
    if (levelBefore == 0 && building->ID == BuildingID::跨栏) HaoPing1 = true;
    // The last flag set here is read in OnClose, which then shows the button at the lower left.
    if (levelBefore == 0 && building->ID == BuildingID::喂食区) {
        HaoPing2 = true;
        ShowAdsShopButton = true;
    }
    if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::RefreshDataUI);
}

void Page_UnLockBuilding::FixedUpdate() {
    BuildingBase* building = Building();
    if (!building || !building->Data) return;
    BuildingData* record = building->Data;
    // The construction ended (its time ran out, or diamonds finished it elsewhere): the dialog
    // shows no countdown past its end; it closes, as when the time runs out under its eyes.
    const bool ended = isCountDown && !record->InBuilding();
    const int remaining = record->RemainingTime();
    // Two endings are covered: the record has left construction while the countdown was showing,
    // or it is still in construction with no time left.
    if (ended || (record->InBuilding() && remaining <= 0)) {
        // The flag goes before the dialog does, so the next opening starts afresh. Clearing
        // isCountDown also keeps the first kind of ending from being found again on the next tick,
        // while the hiding animation plays.
        Progress::SetBool(StateKey(), false);
        isCountDown = false;
        CloseUI();
        return;
    }
    if (!record->InBuilding()) return;
    ShowCountdownFigures();
}

// The skip price, the time left and the bar, from the running construction. Called as soon as the
// countdown shows, so its first frame never carries the template's figures.
void Page_UnLockBuilding::ShowCountdownFigures() {
    BuildingData* record = Building() ? Building()->Data : nullptr;
    if (!record || !record->InBuilding()) return;
    const int remaining = std::max(record->RemainingTime(), 0);
    diamondAmount = Util::Instance()->Second2Diamond(remaining);
    if (Text_SkipDiamondAmount) Text_SkipDiamondAmount->SetText(std::to_string(diamondAmount));
    if (TimerText) TimerText->SetText(Util::Instance()->Second2Times(remaining));
    // Must follow the new diamondAmount, which it compares with the balance.
    MoneyEnoughState();
    // At least 1, because the bar position below divides by it.
    const int total = std::max(record->CurBuildTime(), 1);
    // The bar is shifted, not resized: at the start it lies one full width to the left and it
    // reaches 0 at the end. With 100 in total and 75 remaining, 25 / 100 of the width minus the
    // width puts it at -0.75 widths. The cast keeps the division from being cut to an integer.
    if (Image_BuildingProgress)
        Platform::RectOf(Image_BuildingProgress)
            ->SetAnchoredPositionX(static_cast<float>(total - remaining) / total * kBarWidth - kBarWidth);
}

void Page_UnLockBuilding::BuildingSkip() {
    DataManager* data = GameEntry::Data();
    if (!data || !Building()) return;
    if (data->Diamond() < diamondAmount) {
        ShowTips("钻石不足");
        return;
    }
    SendGuideCode(GuideCode::BuildFinishedNow);
    const Platform::ObjectRef<Page_UnLockBuilding> self(this);
    // Fixed now, because FixedUpdate may lower diamondAmount during the delay; the player pays the
    // price that was checked.
    const int cost = diamondAmount;
    // In real time, the tutorial pausing the game meanwhile; owned by no panel, so that a pop-up
    // covering this one in between does not stop the purchase.
    game().routines().Delay(
        nullptr, 0.05,
        [self, cost] {
            Page_UnLockBuilding* page = self.Get();
            // The page or its building may have gone during the delay, and then nothing is bought.
            if (!page || !page->Building()) return;
            page->Building()->CompleteByDiamond(cost); // nothing when the time ran out meanwhile
            if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::RefreshDataUI);
            page->CloseUI();
        },
        true);
}

void Page_UnLockBuilding::LockDependyBuilding() {
    KillTweens();
    // Tells OnClose not to send the camera back to this building, since it is about to go
    // elsewhere. It has to be set before CloseUI.
    isCloseByDependy = true;
    // The prerequisite and the ID are copied out first, because both are used after the page has
    // been told to close.
    const DependyData dep = dependy;
    const std::string ownID = Building() && Building()->Data ? Building()->Data->ID : std::string();
    if (UIManager* ui = GameEntry::UI()) ui->CloseUI(this);
    if (dep.Type == 1)
        PanelFlow::OpenResearch(ownID, dep.ID, 0.0);
    else
        PanelFlow::FlyAndOpen(dep.ID, CameraMoveType::Unlock, "Page_UnLockBuilding");
}

void Page_UnLockBuilding::CloseUI() {
    // Names the base class version, as this method has the same name. The action passed to it
    // plays the hiding tween, whose end removes the page; without Main there is nothing to animate
    // and the manager closes it at once.
    UIBase::CloseUI([this] {
        const Platform::ObjectRef<Page_UnLockBuilding> self(this);
        if (!Main) {
            if (UIManager* ui = GameEntry::UI()) ui->CloseUI(this);
            return;
        }
        Util::Instance()->DoHide(&Main->transform(), [self] {
            if (Page_UnLockBuilding* page = self.Get())
                if (UIManager* ui = GameEntry::UI()) ui->CloseUI(page);
        });
    });
}

void Page_UnLockBuilding::MoreMoneyIsBuilding() {
    ShowTips("钱不够了");
}

void Page_UnLockBuilding::ShowGuide() {
    SetActive(Guide, true);
}

// Can run twice for one closing, from LockDependyBuilding and again from OnClose. The handles are
// reset so that the second run finds nothing to kill.
void Page_UnLockBuilding::KillTweens() {
    if (Main) Platform::DOKill(*Main);
    if (sequence) sequence->Kill();
    if (_tweener) _tweener->Kill();
    sequence.reset();
    _tweener.reset();
}

void Page_UnLockBuilding::OnClose() {
    // The rating prompt no longer follows the first unlocks: it waits for a high point of play
    // and a calm screen (RatingPrompt).
    const bool reopen = mPrivateData && mPrivateData->Reopen;
    // The camera stays where it is when the player is being led to a prerequisite or when the
    // dialog was opened with Reopen set.
    if (!isCloseByDependy && !reopen)
        if (CameraManager* camera = GameEntry::Camera(); camera && mPrivateData)
            camera->Back4Building(mPrivateData->Guid);
    if (ShowAdsShopButton) PanelFlow::ShowLeftDownButton(true);
    // Fetched before the base class closes, so the test below does not read mPrivateData any more.
    TaskData* task = mPrivateData ? mPrivateData->TaskData : nullptr;
    UIPage::OnClose();
    KillTweens();
    if (task && task->IsReady2Complete()) {
        PanelFlow::OpenTaskPanel();
        // The task panel now lies over the map, so touches are kept from the camera here as well.
        if (CameraManager* camera = GameEntry::Camera()) camera->EnableCameraTouch(false);
    }
}

void Page_UnLockBuilding::DoEvent(EventID eventID, const EventParams&) {
    // The balance may have changed, and the graying of both buttons depends on it.
    if (eventID == EventID::RefreshDataUI) MoneyEnoughState();
    if (eventID == EventID::HideOrShow && Group) Group->alpha = ShowUIFlag() ? 1.0f : 0.0f;
}

} // namespace Quillon
