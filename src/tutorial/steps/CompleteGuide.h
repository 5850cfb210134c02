#pragma once
// The tutorial's last step: marks the tutorial complete, tells the guide manager, and (unless it
// waits for a FinishOneGuide first) announces FinishAllGuide, which starts the revenue loop and
// the regular visitors.
#include "core/EnumNames.h"
#include "data/DataIDs.h"
#include "platform/bt/Task.h"
#include "tutorial/Action_Ex.h"

namespace Quillon {

class CompleteGuide : public Action_Ex {
public:
    static constexpr const char* kTypeName = "CompleteGuide";

    Quillon::GuideID GuideID = Quillon::GuideID::新手引导;
    bool CompleteByEvent = false;
    bool IsComplete = false; // a FinishOneGuide arrived since the step started

    void DeclareFields(Platform::FieldBinder& fields) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
    void DoEvent(EventID eventID, const EventParams& param) override;
};

// Marks a tutorial complete without telling the guide manager.
class JustCompleteGuide : public Platform::Action {
public:
    static constexpr const char* kTypeName = "JustCompleteGuide";

    Quillon::GuideID GuideID = Quillon::GuideID::新手引导;

    void DeclareFields(Platform::FieldBinder& fields) override;
    Platform::TaskStatus OnUpdate() override;
};

} // namespace Quillon
