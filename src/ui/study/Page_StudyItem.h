#pragma once
// One slot of the research popup: a research item with its price and time, or a lock when its
// dependency is missing, or a done mark. Tapping it selects it in the popup.
#include "core/Component_Ex.h"
#include "progression/StudyManager.h"

#include <functional>

namespace Quillon::Platform {
class GameObject;
class Image;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class Page_StudyItem : public Component_Ex {
public:
    int Index = 0;
    StudyItemData* studyItemData = nullptr;
    Quillon::StudyItemState StudyItemState = Quillon::StudyItemState::NoDependy;
    std::function<void(bool, int)> action;
    bool isOn = false;

    Platform::Text *Text_StudyCostMoney = nullptr, *Text_StudyCostTime = nullptr, *Text_ItemName = nullptr;
    Platform::Image* Image_ItemIcon = nullptr;
    Platform::GameObject *Transform_ItemInfo = nullptr, *Transform_EnoughDependy = nullptr,
                         *Transform_OverStudy = nullptr, *Transform_Nodependy = nullptr, *Selected = nullptr;

    void Init(std::function<void(bool, int)> callback);
    void UpdateStudyItemUI();
    void OnToggleClick(bool on);
    // Switches the toggle; switching it on selects the slot.
    void SetToggleTrue(bool on);
    void DoEvent(EventID eventID, const EventParams& param) override;
};

} // namespace Quillon
