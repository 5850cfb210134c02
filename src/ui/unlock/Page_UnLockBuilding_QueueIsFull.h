#pragma once
// The dialog shown when the single builder (or every researcher) is busy: the job that keeps
// them busy with its countdown, and a button that finishes it at once for diamonds.
#include "platform/tween/Sequence.h"
#include "ui/UIBase.h"

#include <memory>

namespace Quillon::Platform {
class GameObject;
class Scene;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class BuildingBase;
class StudyItemData;

struct Page_UnLockBuilding_QueueIsFullData : UIPanelData {
    Quillon::StudyItemData* StudyItemData = nullptr;
    BuildingBase* buildingBase = nullptr;
    bool ReOpen = false;
};

class Page_UnLockBuilding_QueueIsFull : public UIPage<Page_UnLockBuilding_QueueIsFullData> {
public:
    static constexpr const char* Name = "Page_UnLockBuilding_QueueIsFull";
    static constexpr float kBarWidth = 750.0f;

    int diamondAmount = 1;
    std::shared_ptr<Platform::Tween> _tweener;
    std::shared_ptr<Platform::Sequence> sequence;

    Platform::GameObject* Main = nullptr;
    Platform::Text *Text_BuildingMsg = nullptr, *Text_Description = nullptr, *Text_BuildersBusy = nullptr,
                   *Text_StudyerBusy = nullptr, *TimerText = nullptr, *Text_SkipDiamondAmount = nullptr;
    Platform::GameObject *Image_BuildingProgress = nullptr, *Button_BuildingSkip = nullptr;

    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void Update() override;

    void BuildingSkip();
    void AddBuilder();
    void CloseUI();

    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);

private:
    bool HasJob() const;
};

} // namespace Quillon
