/*
 * Drives the task panel: it turns the current stage's shown tasks into pooled rows, keeps the
 * stage bar, chest and vault note in step with them, and closes itself with an animation. UpdateUI
 * is the full rebuild, with rows first, then the bar, then the reward amounts, which walk the rows
 * just made. DoEvent chooses between that rebuild and the lighter reward refresh. The rows are on
 * loan from the pool and go back before a rebuild and on close. Camera touch is off while the
 * panel is open.
 */
#include "ui/task/Page_Task.h"

#include "camera/CameraManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/GuideCode.h"
#include "core/PanelRequests.h"
#include "core/PoolManager.h"
#include "core/Util.h"
#include "data/TaskData.h"
#include "platform/assets/Templates.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/TaskManager.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/VaultFullNote.h"
#include "ui/task/Page_TaskItem.h"

namespace Quillon {

using namespace PanelKit;

void Page_Task::Install() {
    // Templates once per process; the opener again whenever it is missing (a test may have
    // put a stand-in in its place and removed it since).
    static bool templates = false;
    if (!templates) {
        Platform::Templates::Register(Name, &Page_Task::BuildTemplate);
        Platform::Templates::Register(Page_TaskItem::kTemplateName, &Page_TaskItem::BuildTemplate);
        templates = true;
    }
    if (!HasPanelOpener(Name))
        RegisterPanelOpener(Name, [](UILevel level, const std::string&) {
            if (UIManager* ui = GameEntry::UI()) ui->OpenUI<Page_Task>(level);
        });
}

void Page_Task::EnableCameraTouch(bool enable) {
    if (CameraManager* camera = GameEntry::Camera()) camera->EnableCameraTouch(enable);
}

// The rows are built here and not in OnOpen. OnClose hands them back, so a page shown again stays
// empty until this or a RefreshTaskUI event fills it.
void Page_Task::OnInit(UIDataPtr data) {
    UIPage::OnInit(data);
    SetActive(Image_BaoXiangQiPao, false);
    UpdateUI();
}

void Page_Task::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(data);
    EnableCameraTouch(false);
    if (Main) {
        // Ends any tween still running on the card, so that it cannot fight the opening scale over
        // the same transform.
        Platform::DOKill(*Main);
        const Platform::ObjectRef<Page_Task> self(this);
        sequence = Util::Instance()->DoScale(&Main->transform(), [self] {
            if (Page_Task* page = self.Get()) page->EnableCameraTouch(false);
        });
    }
    SendGuideCode(GuideCode::TaskPanelOpened);
}

void Page_Task::OnClose() {
    UIPage::OnClose();
    RecycleRows();
    // Killed before touch is switched on again: the opening's callback switches it off, and would
    // leave the camera locked if it ran after the close.
    if (sequence) sequence->Kill();
    if (Main) Platform::DOKill(*Main);
    EnableCameraTouch(true);
}

void Page_Task::RecycleRows() {
    PoolManager* pools = GameEntry::Pool();
    for (Page_TaskItem* row : page_TaskItemsList)
        if (pools && row) pools->Recycle(Page_TaskItem::kTemplateName, row);
    // Dropped even without a pool. A recycled row can be bound to another task, so a kept pointer
    // would reach a row the page no longer owns.
    page_TaskItemsList.clear();
}

void Page_Task::UpdateUI() {
    RecycleRows();
    _taskDataslists.clear();
    if (TaskManager* tasks = GameEntry::Task()) _taskDataslists = tasks->GetStateShowTaskDatas();
    PoolManager* pools = GameEntry::Pool();
    if (pools && Content) {
        const Platform::ObjectRef<Page_Task> self(this);
        for (TaskData* task : _taskDataslists) {
            auto* row = pools->CreateObj<Page_TaskItem>(Page_TaskItem::kTemplateName, &Content->transform());
            // A failed row is skipped, so indexes in page_TaskItemsList need not match those in
            // _taskDataslists.
            if (!row) continue;
            // A go action sends the player elsewhere: the panel closes behind it.
            row->Init(task, [self] {
                if (Page_Task* page = self.Get()) page->Close();
            });
            page_TaskItemsList.push_back(row);
        }
    }
    UpdateTop();
    UpdateRewards();
}

void Page_Task::UpdateRewards() {
    bool capped = false;
    for (Page_TaskItem* row : page_TaskItemsList) {
        if (!row) continue;
        row->UpdateRewardTypeAndNum();
        capped = capped || row->VaultCapsClaim();
    }
    if (Note_VaultFull) Note_VaultFull->Show(capped);
}

// The stage bar counts up as tasks are claimed: claimed of all the stage's tasks (the rows show
// only unclaimed ones). It follows every rebuild, so a claim shows at once.
void Page_Task::UpdateTop() {
    TaskManager* tasks = GameEntry::Task();
    const std::vector<TaskData*> stage = tasks ? tasks->GetStateTaskDatas() : std::vector<TaskData*>{};
    _curCompleteTaskNum = 0;
    for (TaskData* task : stage)
        if (task && task->IsCompleted()) ++_curCompleteTaskNum;
    const int total = static_cast<int>(stage.size());
    // A met stage stops counting as ready once all tasks are complete, which keeps the chest shut
    // at the end.
    const bool ready = tasks && tasks->IsReady2CompleteStateTask() && !tasks->IsCompleteAllTask();
    // The bar slides rather than scales: 0 is full, -630 empty. Multiplying first keeps the
    // integer division useful: 3 of 4 gives 1890 / 4 = 472, so x is -158. A stage without tasks is
    // drawn full or empty by readiness, avoiding a division by zero.
    const int x = total > 0 ? _curCompleteTaskNum * kStageBarWidth / total - kStageBarWidth
                            : (ready ? 0 : -kStageBarWidth);
    if (Image_ProgressFn) Platform::RectOf(Image_ProgressFn)->SetAnchoredPositionX(static_cast<float>(x));
    if (Text_SmallTip)
        Text_SmallTip->SetText(std::to_string(_curCompleteTaskNum) + "/" + std::to_string(total));
    SetActive(Button_NoReady, !ready);
    SetActive(ReadyAnimation, ready);
}

void Page_Task::DoEvent(EventID eventID, const EventParams& params) {
    switch (eventID) {
    case EventID::RefreshTaskUI:
        UpdateUI();
        break;
    case EventID::RefreshDataUI:
        UpdateRewards();
        break;
    case EventID::FinishOneGuide:
        if (!IsTutorialDone() && ArgToString(params, 0) == "8") Close();
        break;
    default:
        break;
    }
}

void Page_Task::Close() {
    UIBase::CloseUI([this] {
        const Platform::ObjectRef<Page_Task> self(this);
        auto finish = [self] {
            if (!self.Get()) return;
            if (UIManager* ui = GameEntry::UI()) ui->CloseUI<Page_Task>();
            // Asks GameEntry instead of the page's own method, as CloseUI above may already have
            // destroyed the page.
            if (CameraManager* camera = GameEntry::Camera()) camera->EnableCameraTouch(true);
        };
        if (!Main) {
            finish();
            return;
        }
        Util::Instance()->DoHide(&Main->transform(), finish);
    });
}

// One tap has two outcomes: a successful claim hides the bubble and rebuilds the panel from the
// task manager's new state, and a refused one toggles the bubble that explains the chest.
void Page_Task::OnClickBaoxiang() {
    TaskManager* tasks = GameEntry::Task();
    if (tasks && tasks->ClaimStageChest()) {
        SetActive(Image_BaoXiangQiPao, false);
        if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::RefreshDataUI);
        UpdateUI();
        return;
    }
    if (Image_BaoXiangQiPao) SetActive(Image_BaoXiangQiPao, !Image_BaoXiangQiPao->activeSelf());
}

void Page_Task::OnclickBaoxiangTip() {
    SetActive(Image_BaoXiangQiPao, false);
}

void Page_Task::ShowGuide() {
    SetActive(Mask, true);
    SetActive(Guide, true);
}

} // namespace Quillon
