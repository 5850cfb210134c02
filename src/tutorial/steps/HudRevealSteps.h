#pragma once
// The steps that reveal parts of the HUD hidden during the tutorial. ShowDataUi and
// Guide_ShowDataUI switch one element on (named by UiName, below), pausing the game while they
// wait; ShowDataUIButton and Guide_ButtonShow fly an icon onto its button, which appears when
// the icon lands.
//   "钻石" diamond counter   "其余" money counter   "任务" tasks   "研究" research
//   "收集" calendar          "设置" settings (ShowDataUi)   "签到" daily bonus (Guide_ShowDataUI)
//   "转盘" lucky wheel (only when not completed by an event)
#include "tutorial/GuideBase.h"
#include "tutorial/SharedUI.h"

#include <memory>
#include <string>

namespace Quillon {

class Page_DataUI;

// Shared by the two reveal steps; `guideVersion` picks the row of the table above.
class HudRevealStep : public GuideBase {
public:
    std::string UiName;
    bool CompleteByEvent = false;
    std::shared_ptr<SharedUI> shareUi;
    bool EventArrived = false; // a FinishOneGuide came since the start

    void DeclareFields(Platform::FieldBinder& fields) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
    void DoEvent(EventID eventID, const EventParams& param) override;

    // The HUD element the step shows, or nullptr (an unknown name, or lucky wheel by event).
    static Platform::GameObject* Element(Page_DataUI& hud, const std::string& name, bool guideVersion,
                                         bool completeByEvent);

protected:
    virtual bool GuideVersion() const = 0;
};

class ShowDataUi : public HudRevealStep {
public:
    static constexpr const char* kTypeName = "ShowDataUi";

protected:
    bool GuideVersion() const override { return false; }
};

// Also blocks the camera while it waits.
class Guide_ShowDataUI : public HudRevealStep {
public:
    static constexpr const char* kTypeName = "Guide_ShowDataUI";
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;

protected:
    bool GuideVersion() const override { return true; }
};

// Flies "Task", "Study" or "LuckySpin" onto its HUD button.
class IconRevealStep : public GuideBase {
public:
    std::string IconName;
    std::shared_ptr<SharedUI> shareUi;
    bool EventReceved = false; // a FinishOneGuide came since the start
    bool Landed = false;       // the icon has arrived (ShowDataUIButton's IsComplete)

    void DeclareFields(Platform::FieldBinder& fields) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
    void DoEvent(EventID eventID, const EventParams& param) override;

protected:
    virtual float FlightSeconds() const = 0;
    virtual bool WaitsForEvent() const = 0;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class ShowDataUIButton : public IconRevealStep {
public:
    static constexpr const char* kTypeName = "ShowDataUIButton";
    bool CompleteByEvent = false;
    void DeclareFields(Platform::FieldBinder& fields) override;

protected:
    float FlightSeconds() const override { return 1.0f; }
    bool WaitsForEvent() const override { return CompleteByEvent; }
};

class Guide_ButtonShow : public IconRevealStep {
public:
    static constexpr const char* kTypeName = "Guide_ButtonShow";

protected:
    float FlightSeconds() const override { return 2.0f; }
    bool WaitsForEvent() const override { return Event; }
};

} // namespace Quillon
