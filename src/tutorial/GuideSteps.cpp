/*
 * Enters the tutorial's step classes, shared variable type and templates in the registries that
 * look them up by name. RegisterGuideTasks is called both when the guide manager starts and before
 * each tree load.
 */
#include "tutorial/GuideSteps.h"

#include "platform/bt/SharedVariable.h"
#include "platform/bt/TaskTypes.h"
#include "tutorial/SharedUI.h"
#include "tutorial/steps/CameraFocus.h"
#include "tutorial/steps/CompleteGuide.h"
#include "tutorial/steps/Guide_CameraALong.h"
#include "tutorial/steps/Guide_ShowTip.h"
#include "tutorial/steps/HudRevealSteps.h"
#include "tutorial/steps/NpcTalk.h"
#include "tutorial/steps/SimpleSteps.h"
#include "tutorial/visuals/GuideTemplates.h"

namespace Quillon {

namespace {
// The fold registers the listed types one after another, each under its own kTypeName, so a type
// without that constant does not compile.
template <class... Steps> void RegisterSteps() {
    (Platform::TaskTypes::Register<Steps>(Steps::kTypeName), ...);
}
} // namespace

void RegisterGuideTasks() {
    // A new step class must be added to this list before a tree asset can name it.
    RegisterSteps<AddMoneyTo1500, AddMoney, Add1Diamond, LuckySpinMaiDian, Guide_SendMaiDianEvent,
                  Guide_BoolMask, BoolEquipIsMax, CloseUi, CreateVipCarImmediately, JustCompleteGuide,
                  ShowTaskButtonTip, ShowUnlockButton, CompleteGuide, CameraFocus, ShowDataUi,
                  Guide_ShowDataUI, ShowDataUIButton, Guide_ButtonShow, NpcTalk, Guide_CameraALong,
                  Guide_ShowTip>();
    Platform::SharedVariableTypes::Register<SharedUI>();
    RegisterGuideTemplates();
}

} // namespace Quillon
