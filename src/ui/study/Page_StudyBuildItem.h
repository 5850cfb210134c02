#pragma once
// One row of the research panel: a building's research page with its progress, what runs there
// (a research or the building's first construction) and one action: open the page, build the
// building, or finish its construction for diamonds.
#include "core/PoolObj.h"

#include <functional>
#include <string>
#include <vector>

namespace Quillon::Platform {
class GameObject;
class Scene;
class Image;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class BuildingData;
class StudyItemData;
struct StudyUIData;

class Page_StudyBuildItem : public PoolObj {
public:
    static constexpr const char* kTemplateName = "Page_StudyBuildItem";
    static constexpr int kProgressWidth = 462;
    static constexpr float kRunBarWidth = 300.0f;

    Quillon::StudyUIData* StudyUIData = nullptr;
    BuildingData* _buildingData = nullptr;
    std::vector<StudyItemData*> _studyItemDatas;
    StudyItemData* NowStudyingItemData = nullptr;
    bool AllItemIsStudy = false;
    std::string _cameraMoveGuid;
    std::function<void()> _action;

    Platform::Image* Image_ItemIcon = nullptr;
    Platform::Text *Text_ItemName = nullptr, *Text_ItemDes = nullptr, *Text_Progress = nullptr,
                   *Text_UnLockToResearch = nullptr, *Text_InStudying = nullptr, *Text_InBuilding = nullptr,
                   *Text_BuildRemainTime = nullptr, *Text_CostMoney = nullptr, *Text_CostDiamond = nullptr;
    Platform::GameObject *Image_StudyProgress = nullptr, *Image_StudyProgressFn = nullptr,
                         *Image_UnLockToResearch = nullptr, *InProgress = nullptr,
                         *InBuildingEmptyObj = nullptr, *Image_Studying = nullptr, *Image_Building = nullptr,
                         *Image_BuildingInProgressFn = nullptr, *Button_Study = nullptr,
                         *Button_Build = nullptr, *Button_FinishNow = nullptr, *SmallTip = nullptr,
                         *Button_Ad = nullptr;

    void Init(std::function<void()> callback);
    void UpdateUIInfo();
    void OnClickBtnResearch();
    void BoolShowTip();
    // The x position of the progress front for `studied` of `total` items.
    static int ProgressFrontX(int studied, int total);

    void Update() override;
    void OnPreload() override;
    void OnRecycle() override;
    void DoEvent(EventID eventID, const EventParams& param) override;

    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);

private:
    void ShowButton(Platform::GameObject* button);
    void ShowProgress();
    void RefreshCountdownTexts();
    void Build();
    void FinishNow();
};

} // namespace Quillon
