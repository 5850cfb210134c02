/*
 * Holds small tutorial steps that mostly do their work once in OnStart: changing money, sending
 * analytics, or opening, closing and adjusting panels. Each looks up its manager or panel when it
 * runs and skips that part if there is none. Add1Diamond and BoolEquipIsMax decide their result in
 * OnUpdate instead, the first by waiting and the second by testing an item.
 */
#include "tutorial/steps/SimpleSteps.h"

#include "core/GameEntry.h"
#include "data/BuildingItemData.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "platform/bt/FieldBinder.h"
#include "platform/engine/Log.h"
#include "tutorial/steps/StepSupport.h"
#include "ui/UIManager.h"
#include "ui/hud/Page_DataUI.h"
#include "ui/levelup/Page_LevelUp.h"
#include "ui/panels/Page_MaskPanel.h"
#include "ui/treasury/Page_Treasury.h"

namespace Quillon {

using Platform::TaskStatus;

void AddMoneyTo1500::OnStart() {
    GuideBase::OnStart();
    DataManager* data = GameEntry::Data();
    // Tops the balance up to kAmount and never lowers it; a player already at or above that amount
    // keeps what they have.
    if (!data || data->Money() >= kAmount) return;
    data->SetMoney(kAmount);
    GuideStep::RefreshDataUI();
}

void AddMoney::DeclareFields(Platform::FieldBinder& fields) {
    fields.Value("num", num);
}

void AddMoney::OnStart() {
    Action_Ex::OnStart();
    if (DataManager* data = GameEntry::Data()) data->AddMoney(num);
    GuideStep::RefreshDataUI();
}

void Add1Diamond::DeclareFields(Platform::FieldBinder& fields) {
    // Bound from the tree, and OnStart does not reset it: a bound true lets the first update
    // succeed, while false keeps the step Running with the game paused.
    fields.Value("IsComplete", IsComplete);
    fields.Value("DiamondNum", DiamondNum);
}

void Add1Diamond::OnStart() {
    Action_Ex::OnStart();
    GuideStep::Pause();
}

TaskStatus Add1Diamond::OnUpdate() {
    if (!IsComplete) return TaskStatus::Running;
    GuideStep::Resume();
    return TaskStatus::Success;
}

void LuckySpinMaiDian::DeclareFields(Platform::FieldBinder& fields) {
    GuideBase::DeclareFields(fields);
    fields.Value("MaiDianName", MaiDianName);
}

void Guide_SendMaiDianEvent::DeclareFields(Platform::FieldBinder& fields) {
    GuideBase::DeclareFields(fields);
    fields.Value("MaiDianIndex", MaiDianIndex);
}

void Guide_SendMaiDianEvent::OnStart() {
    GuideBase::OnStart();
    GuideStep::SendAnalytics(MaiDianIndex);
}

void Guide_BoolMask::DeclareFields(Platform::FieldBinder& fields) {
    GuideBase::DeclareFields(fields);
    fields.Value("MaskOpen", MaskOpen);
}

void Guide_BoolMask::OnStart() {
    GuideBase::OnStart();
    Ui.Reset(GuideStep::Hud());
    // Stamped whether the mask opens or closes, and before the UI manager is checked, so it does
    // not depend on the UI.
    Progress::SetDouble(UserData::LastTime, Progress::NowOle());
    UIManager* ui = GameEntry::UI();
    if (!ui) return;
    if (MaskOpen)
        ui->OpenUI<Page_MaskPanel>(UILevel::Common);
    else
        ui->CloseUI<Page_MaskPanel>();
}

void BoolEquipIsMax::DeclareFields(Platform::FieldBinder& fields) {
    fields.Shared("shareUi", shareUi);
}

// Works as a condition that answers in one update. An item that cannot be found and one below its
// top level both give Failure, so a tree cannot tell them apart.
TaskStatus BoolEquipIsMax::OnUpdate() {
    DataManager* data = GameEntry::Data();
    const BuildingItemData* item = data ? data->GetBuildingItemData(std::string_view(kItemID)) : nullptr;
    if (!item) return TaskStatus::Failure;
    return item->IsMaxLevel() ? TaskStatus::Success : TaskStatus::Failure;
}

void CloseUi::DeclareFields(Platform::FieldBinder& fields) {
    fields.Shared("shareUi", shareUi);
}

void CloseUi::OnStart() {
    Action_Ex::OnStart();
    if (UIManager* ui = GameEntry::UI())
        if (Page_LevelUp* page = ui->GetUI<Page_LevelUp>()) page->close();
    // Blocks the camera even when there was no upgrade panel to close.
    GuideStep::BlockCamera();
}

void ShowTaskButtonTip::OnStart() {
    Action_Ex::OnStart();
    GuideStep::UnblockCamera();
    Page_DataUI* hud = GuideStep::Hud();
    PageDataUi.Reset(hud);
    if (hud) hud->ShowSecondTaskTip(kTipSeconds);
}

void ShowUnlockButton::DeclareFields(Platform::FieldBinder& fields) {
    fields.Shared("shareUi", shareUi);
}

void ShowUnlockButton::OnStart() {
    Action_Ex::OnStart();
    UIManager* ui = GameEntry::UI();
    // Uses a vault panel that is already there and does not open one, so an earlier step has to do
    // that. Otherwise shareUi keeps its previous value.
    Page_Treasury* vault = ui ? ui->GetUI<Page_Treasury>() : nullptr;
    if (!vault) {
        Platform::Log::Warning("金库界面未打开, 无法显示解锁按钮");
        return;
    }
    shareUi->Set(vault);
    vault->ShowUnlockButton();
}

} // namespace Quillon
