#pragma once
// One upgrade item of the upgrade panel, a pooled row ("Page_LevelupItem"): icon, name, what
// the item does, its level and bar, and the hold-to-buy button with the next level's price.
#include "core/PoolObj.h"
#include "ui/UIBase.h"

#include <functional>
#include <string>

namespace Quillon::Platform {
class GameObject;
class Scene;
class Image;
class Slider;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class BuildingData;
class BuildingItemData;
class Page_LevelUpBtn;

class Page_LevelUp_Item : public PoolObj {
public:
    static constexpr const char* kTemplateName = "Page_LevelupItem";
    static constexpr float kBarWidth = 500.0f;

    Quillon::BuildingItemData* BuildingItemData = nullptr;
    BuildingData* _buildingData = nullptr;
    std::function<void()> _onClick;
    Page_LevelUpBtn* Btn_ItemLevelUp = nullptr;
    std::string cameraMoveGuid;

    Platform::Image* Image_ItemIcon = nullptr;
    Platform::Text* Text_ItemName = nullptr;
    Platform::Text* Text_ItemDes = nullptr;
    Platform::Text* Text_ItemLevel = nullptr;
    Platform::Image* Image_ItemJindutiao = nullptr;
    Platform::Text* Text_ItemJindutiao = nullptr;
    Platform::Slider* TxControllerSlider = nullptr;
    Platform::GameObject* Obj_ItemIsUp = nullptr;
    Platform::Text* Text_ItemCostMoney = nullptr;
    // "+X/m" on the buy button: what the next level adds to the building's income.
    Platform::Text* Text_IncomeGain = nullptr;
    Platform::GameObject* Caption_LevelUp = nullptr; // "Upgrade", while no gain shows
    Platform::GameObject* ButtonTip = nullptr;
    Platform::GameObject* Button_LevelUp = nullptr;

    void Init(const std::string& id, std::function<void()> onClick, BuildingData* building);
    void updateInfo();
    void IsBtnGrey_Item();
    // The buy button's "+X/m" for the next level, over the building's unlocked stations.
    void ShowIncomeGain();
    // The hold button's action: buys one level when the money allows.
    void LevelUp();
    void ButtonTipShow(bool show);

    void OnRecycle() override;
    void DoEvent(EventID eventID, const EventParams& param) override;

    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);
};

// An empty panel of the same name as the row template; it only keeps its data.
struct Page_LevelupItemData : UIPanelData {};
class Page_LevelupItem : public UIPage<Page_LevelupItemData> {
public:
    static constexpr const char* Name = "Page_LevelupItem";
};

} // namespace Quillon
