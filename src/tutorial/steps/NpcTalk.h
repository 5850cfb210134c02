#pragma once
// One line of the guide's dialogue: opens the dialogue panel with the localised line of
// DialogeKey, reports its analytics index, pauses the game if asked, and waits for the player to
// finish the line (code 999; every other code is ignored).
#include "tutorial/Action_Ex.h"
#include "tutorial/SharedUI.h"

#include <memory>
#include <string>

namespace Quillon {

class NpcTalk : public Action_Ex {
public:
    static constexpr const char* kTypeName = "NpcTalk";

    std::string DialogeKey;
    bool NeedTimeScale = false;
    bool NeedRecoveryTimeScale = false;
    int MaiDianIndex = -1;
    std::shared_ptr<SharedUI> shareUi;
    bool IsFinish = false;

    void DeclareFields(Platform::FieldBinder& fields) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void DoEvent(EventID eventID, const EventParams& param) override;

private:
    void ClosePanel();
};

} // namespace Quillon
