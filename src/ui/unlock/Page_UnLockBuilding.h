#pragma once
// The dialog of a locked building: its picture, name, description, build time and price. It
// starts the construction and mirrors its countdown with a finish-now button, sends the player
// to a missing prerequisite, and to the vault when the price is more than the vault can hold.
#include "data/Dependy.h"
#include "platform/tween/Sequence.h"
#include "ui/UIBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillon::Platform {
class CanvasGroup;
class GameObject;
class Scene;
class Image;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class BuildingBase;
class TaskData;

struct Page_UnLockBuildingData : UIPanelData {
    BuildingBase* buildingBase = nullptr;
    std::string Guid;
    bool Reopen = false;
    Quillon::TaskData* TaskData = nullptr;
};

class Page_UnLockBuilding : public UIPage<Page_UnLockBuildingData> {
public:
    static constexpr const char* Name = "Page_UnLockBuilding";
    static constexpr float kBarWidth = 748.0f;

    std::vector<Platform::GameObject*> property_List; // unlock, countdown, locked by prerequisite
    DependyData dependy;
    bool isCountDown = false;
    int diamondAmount = 1;
    bool isCloseByDependy = false;
    std::string cameraMoveGuid;
    std::shared_ptr<Platform::Tween> _tweener;
    std::shared_ptr<Platform::Sequence> sequence;
    bool HaoPing1 = false, HaoPing2 = false, ShowAdsShopButton = false;
    Platform::GameObject* Guide = nullptr;

    Platform::CanvasGroup* Group = nullptr;
    Platform::GameObject* Main = nullptr;
    Platform::Image *Image_Building = nullptr, *Image_BuildingIcon = nullptr;
    Platform::Text *Text_BuildingName = nullptr, *Text_Description = nullptr, *Text_Hit = nullptr,
                   *Text_MoneyAmount = nullptr, *Text_SkipDiamondAmount = nullptr, *TimerText = nullptr;
    // "+X/m" on the unlock button: what the building will earn once built.
    Platform::Text* Text_IncomeGain = nullptr;
    Platform::GameObject *Button_BuildingUnLock = nullptr, *Button_BuildingSkip = nullptr,
                         *Image_BuildingProgress = nullptr;

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void DoEvent(EventID eventID, const EventParams& params) override;
    void FixedUpdate() override;

    void BuildingLevelup();
    void BuildingSkip();
    void LockDependyBuilding();
    void CloseUI();
    void MoreMoneyIsBuilding();
    void ShowGuide();

    BuildingBase* Building() const;
    std::string StateKey() const;
    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);

private:
    bool ConstructionStarted() const;
    void InitInfo();
    void DependyDetection();
    void MoneyEnoughState();
    void ShowCountdownFigures();
    void KillTweens();
};

} // namespace Quillon
