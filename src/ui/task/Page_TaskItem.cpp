/*
 * Binds a pooled row to one task, paints its text, reward, progress and button, and carries out
 * the press. Init stores the task and paints everything; the page later repeats only the reward
 * part as money changes. OnCreate and OnRecycle are a pair, one wiring the buttons and the other
 * unwiring them and dropping the task and callback. The task is borrowed and may be null, which
 * the painting methods tolerate.
 */
#include "ui/task/Page_TaskItem.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/GuideCode.h"
#include "data/DataManager.h"
#include "data/TaskData.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/TaskManager.h"
#include "ui/MyButton.h"
#include "ui/kit/PanelKit.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

using namespace PanelKit;

void Page_TaskItem::OnCreate(const std::string& poolName) {
    PoolObj::OnCreate(poolName);
    const Platform::ObjectRef<Page_TaskItem> self(this);
    // Both buttons share one handler: the task's state at the moment of the press decides between
    // claim and go, not the button that was hit.
    for (MyButton* button : {btnMoveTo, btnGet})
        if (button)
            button->AddListener([self] {
                if (Page_TaskItem* row = self.Get()) row->OnButtonClick();
            });
}

void Page_TaskItem::OnRecycle() {
    PoolObj::OnRecycle();
    TaskData = nullptr;
    _callback = nullptr;
    for (MyButton* button : {btnMoveTo, btnGet})
        if (button) button->RemoveAllListeners();
}

void Page_TaskItem::Init(Quillon::TaskData* task, std::function<void()> callback) {
    TaskData = task;
    _callback = std::move(callback);
    if (!TaskData) return;
    if (Text_ItemDes) Text_ItemDes->SetText(Loc(TaskData->Des));
    SetRewardLook();
    UpdateButtonShow();
    UpdateRewardTypeAndNum();
    UpdateProgress();
}

// Money rewards sit on the gold backing, every other reward on the blue one.
void Page_TaskItem::SetRewardLook() {
    const bool money = TaskData && TaskData->RewardType == 1;
    SetActive(Image_Corret2, money);
    SetActive(Image_Corret, !money);
}

// Everything goes off first, so a reused row cannot keep its former task's button. Without a task,
// or with fewer than two entries, none comes back on.
void Page_TaskItem::UpdateButtonShow() {
    for (Platform::GameObject* button : Buttonlist)
        SetActive(button, false);
    if (!TaskData || Buttonlist.size() < 2) return;
    if (TaskData->IsReady2Complete()) {
        SetActive(Buttonlist[1], true);
        SetRewardLook();
    } else {
        SetActive(Buttonlist[0], true);
    }
}

void Page_TaskItem::UpdateRewardTypeAndNum() {
    for (Platform::GameObject* icon : RewardTypelist)
        SetActive(icon, false);
    if (!TaskData) return;
    if (RewardTypelist.size() >= 2) {
        if (TaskData->RewardType == 1) SetActive(RewardTypelist[0], true);
        if (TaskData->RewardType == 2) SetActive(RewardTypelist[1], true);
    }
    if (!Text_RewardNumber) return;
    // A met money task shows what the claim really pays: the vault takes no more than it holds.
    double shown = TaskData->Reward;
    DataManager* data = GameEntry::Data();
    // If the reward is 500 and CollectableMoney returns 200.9, the row shows 200, since the amount
    // is floored. Unmet tasks and other reward types show the full reward.
    if (data && TaskData->RewardType == 1 && TaskData->IsReady2Complete())
        shown = data->CollectableMoney(shown);
    Text_RewardNumber->SetText(std::to_string(static_cast<long long>(std::floor(shown))));
    Text_RewardNumber->color = VaultCapsClaim() ? Palette::AlertInk : Palette::Ink;
}

bool Page_TaskItem::VaultCapsClaim() const {
    DataManager* data = GameEntry::Data();
    return data && TaskData && TaskData->RewardType == 1 && TaskData->IsReady2Complete() &&
           data->VaultCaps(TaskData->Reward);
}

void Page_TaskItem::UpdateProgress() {
    if (!TaskData) return;
    const int current = TaskData->CurCount();
    const int need = TaskData->NeedCount;
    if (Text_Progress) Text_Progress->SetText(std::to_string(current) + "/" + std::to_string(need));
    // A need of zero counts as done and avoids the division. Overshoot is clamped in the bar only:
    // 7 of 5 reads "7/5" with a fill of 1.
    if (Img_Progress)
        Img_Progress->SetFillAmount(need > 0 ? std::clamp(static_cast<float>(current) / need, 0.0f, 1.0f)
                                             : 1.0f);
}

// The claim pays through the HUD's reward burst and rebuilds the list (the task manager sends
// RefreshTaskUI); an unmet goal sends the player where it is worked on.
void Page_TaskItem::OnButtonClick() {
    Quillon::TaskData* task = TaskData;
    TaskManager* tasks = GameEntry::Task();
    EventManager* bus = GameEntry::Event();
    if (!task || !tasks) return;
    // Copied, like the task, because both paths can recycle this row mid-press: a claim rebuilds
    // the list, and the callback closes the page. OnRecycle clears the members, and running
    // _callback directly would destroy the function during its own call. Past this point only
    // locals are used.
    std::function<void()> callback = _callback;
    if (task->IsReady2Complete()) {
        tasks->ClaimTask(task);
    } else {
        tasks->OnTaskGoAction(task);
        if (callback) callback();
    }
    if (bus) bus->Send(EventID::FinishOneGuide, {ToInt(GuideCode::TaskRowPressed)});
}

} // namespace Quillon
