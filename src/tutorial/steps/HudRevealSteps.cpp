/*
 * Reveals HUD parts in two ways: HudRevealStep switches an element on in its update, and
 * IconRevealStep starts an icon flight and waits for its landing callback. The derived classes
 * supply only the differences, such as the flight time, whether an event is awaited and which
 * names apply. Both bases publish the HUD through shareUi when they start.
 */
#include "tutorial/steps/HudRevealSteps.h"

#include "platform/bt/FieldBinder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tutorial/steps/StepSupport.h"
#include "ui/hud/Page_DataUI.h"

namespace Quillon {

using Platform::TaskStatus;

void HudRevealStep::DeclareFields(Platform::FieldBinder& fields) {
    GuideBase::DeclareFields(fields);
    fields.Value("UiName", UiName);
    fields.Value("CompleteByEvent", CompleteByEvent);
    fields.Shared("shareUi", shareUi);
}

void HudRevealStep::OnStart() {
    GuideBase::OnStart();
    EventArrived = false;
    IsComplete = false;
    shareUi->Set(GuideStep::Hud());
    GuideStep::Pause();
}

void HudRevealStep::DoEvent(EventID eventID, const EventParams&) {
    if (eventID == EventID::FinishOneGuide) EventArrived = true;
}

// The two flags only affect the last three names. For example, "设置" gives Button_Setup when
// guideVersion is false and nullptr when it is true, while "签到" works the other way round.
Platform::GameObject* HudRevealStep::Element(Page_DataUI& hud, const std::string& name, bool guideVersion,
                                             bool completeByEvent) {
    if (name == "钻石") return hud.Image_RightBg;
    if (name == "其余") return hud.Image_LeftBg;
    if (name == "任务") return hud.Button_Task;
    if (name == "研究") return hud.Button_Study;
    if (name == "收集") return hud.Button_Calendar;
    if (name == "设置") return guideVersion ? nullptr : hud.Button_Setup;
    if (name == "签到") return guideVersion ? hud.Button_DailyBonus : nullptr;
    if (name == "转盘") return completeByEvent ? nullptr : hud.Button_LuckPain;
    return nullptr;
}

TaskStatus HudRevealStep::OnUpdate() {
    if (CompleteByEvent && !EventArrived) return TaskStatus::Running;
    // A closed HUD or an unknown name does not hold the tree: the step still resumes the game and
    // succeeds.
    if (Page_DataUI* hud = GuideStep::Hud()) {
        if (Platform::GameObject* element = Element(*hud, UiName, GuideVersion(), CompleteByEvent))
            element->SetActive(true);
        // The rest of the top bar comes with the money counter.
        if (UiName == "其余") hud->ShowCounterPills(true);
    } else {
        Platform::Log::Warning("主界面未打开, 无法显示 " + UiName);
    }
    IsComplete = true;
    GuideStep::Resume();
    GuideStep::RefreshDataUI();
    return TaskStatus::Success;
}

void Guide_ShowDataUI::OnStart() {
    HudRevealStep::OnStart();
    GuideStep::BlockCamera();
}

TaskStatus Guide_ShowDataUI::OnUpdate() {
    // Repeated on each update, including the one that finishes the step.
    GuideStep::BlockCamera();
    return HudRevealStep::OnUpdate();
}

void IconRevealStep::DeclareFields(Platform::FieldBinder& fields) {
    GuideBase::DeclareFields(fields);
    fields.Value("IconName", IconName);
    fields.Shared("shareUi", shareUi);
}

void ShowDataUIButton::DeclareFields(Platform::FieldBinder& fields) {
    IconRevealStep::DeclareFields(fields);
    fields.Value("CompleteByEvent", CompleteByEvent);
}

void IconRevealStep::OnStart() {
    GuideBase::OnStart();
    EventReceved = false;
    Landed = false;
    Page_DataUI* hud = GuideStep::Hud();
    shareUi->Set(hud);
    if (!hud) {
        Platform::Log::Warning("主界面未打开, 图标 " + IconName + " 无法飞入");
        return;
    }
    // The landing may come after the step is destroyed, so the callback tests alive_ before
    // writing Landed.
    const std::weak_ptr<bool> alive = alive_;
    hud->IconShow(IconName, FlightSeconds(), [this, alive] {
        if (alive.lock()) Landed = true;
    });
}

void IconRevealStep::DoEvent(EventID eventID, const EventParams&) {
    if (eventID == EventID::FinishOneGuide) EventReceved = true;
}

TaskStatus IconRevealStep::OnUpdate() {
    // Both flags stay up once set, so the event and the landing may come in either order. If the
    // event comes first, the step still waits for the icon.
    const bool done = WaitsForEvent() ? EventReceved && Landed : Landed;
    if (!done) return TaskStatus::Running;
    IsComplete = true;
    return TaskStatus::Success;
}

} // namespace Quillon
