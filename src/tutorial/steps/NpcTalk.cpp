/*
 * Opens a dialogue panel for one line and waits for the code that says the line is done. DoEvent
 * closes the panel and raises IsFinish, and OnUpdate reports that to the tree. The panel is kept
 * in shareUi, where ClosePanel() and other steps can find it.
 */
#include "tutorial/steps/NpcTalk.h"

#include "core/GameEntry.h"
#include "core/GuideCode.h"
#include "platform/bt/FieldBinder.h"
#include "platform/engine/Log.h"
#include "tutorial/steps/StepSupport.h"
#include "tutorial/visuals/Page_Guide.h"
#include "ui/UIManager.h"

namespace Quillon {

void NpcTalk::DeclareFields(Platform::FieldBinder& fields) {
    fields.Value("DialogeKey", DialogeKey);
    fields.Value("NeedTimeScale", NeedTimeScale);
    fields.Value("NeedRecoveryTimeScale", NeedRecoveryTimeScale);
    fields.Value("MaiDianIndex", MaiDianIndex);
    fields.Shared("shareUi", shareUi);
}

void NpcTalk::OnStart() {
    Action_Ex::OnStart();
    IsFinish = false;
    UIManager* ui = GameEntry::UI();
    Page_Guide* page = ui ? ui->OpenUI<Page_Guide>(UILevel::PopUp) : nullptr;
    // Sent before the panel is checked, so the index is reported even if the panel fails to open.
    GuideStep::SendAnalytics(MaiDianIndex);
    if (!page) {
        Platform::Log::Error("引导对话界面无法打开: " + DialogeKey);
        return;
    }
    shareUi->Set(page);
    page->Index = 0;
    page->ShowDialoge(GuideStep::Line(DialogeKey), "", nullptr);
    if (NeedTimeScale) GuideStep::Pause();
}

void NpcTalk::DoEvent(EventID eventID, const EventParams& param) {
    if (eventID != EventID::FinishOneGuide || IsFinish) return;
    // The fallback of -1 stands for an argument that cannot be read as a code.
    if (param.empty() || ArgToInt(param, 0, -1) != ToInt(GuideCode::DialogueDone)) return;
    ClosePanel();
    IsFinish = true;
}

Platform::TaskStatus NpcTalk::OnUpdate() {
    GuideStep::BlockCamera();
    if (!IsFinish) return Platform::TaskStatus::Running;
    if (NeedRecoveryTimeScale) GuideStep::Resume();
    return Platform::TaskStatus::Success;
}

// A tree stopped mid-line takes its line away with it.
void NpcTalk::OnEnd() {
    // After a finished line DoEvent has already closed the panel, so only an interrupted one is
    // closed here.
    if (!IsFinish && !IsOwnerGoing()) ClosePanel();
    Action_Ex::OnEnd();
}

void NpcTalk::ClosePanel() {
    UIManager* ui = GameEntry::UI();
    if (!ui) return;
    // If the handle is empty or holds another kind of panel, the dialogue is closed by type
    // instead.
    if (auto* page = dynamic_cast<Page_Guide*>(shareUi ? shareUi->Get() : nullptr))
        ui->CloseUI(page);
    else
        ui->CloseUI<Page_Guide>();
    if (shareUi) shareUi->Set(nullptr);
}

} // namespace Quillon
