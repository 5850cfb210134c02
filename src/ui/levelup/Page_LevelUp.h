#pragma once
// The upgrade panel of a built building: a bottom sheet with the building's rank and rank-up
// (a countdown that diamonds can finish), its properties, one hold-to-buy row per upgrade item
// of the rank with the milestone bar that pays at one and two thirds and at completion, and a
// staff tab that levels the building's staff member with diamonds.
#include "data/Dependy.h"
#include "platform/tween/TweenBase.h"
#include "ui/UIBase.h"
#include "ui/kit/RankCountdown.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillon::Platform {
class GameObject;
class Scene;
class Image;
class Text;
class RectTransform;
class CanvasGroup;
} // namespace Quillon::Platform

namespace Quillon {

class BuildingBase;
class StaffData;
class TaskData;
class MyButton;
class Page_LevelUp_Item;
class Page_LevelUp_Staff;
class VaultFullNote;

struct Page_LevelUpData : UIPanelData {
    Quillon::BuildingBase* BuildingBase = nullptr;
    std::string guid;
    Quillon::TaskData* TaskData = nullptr;
};

enum class PageState { CanUp = 0, CantUp = 1, NoUp = 2 };

class Page_LevelUp : public UIPage<Page_LevelUpData> {
public:
    static constexpr const char* Name = "Page_LevelUp";
    static constexpr float kMilestoneBarWidth = 800.0f;

    PageState pageState = PageState::CanUp;
    DependyData curDependy;
    StaffData* _staffData = nullptr;
    int TotalProgress = 0;
    float CurProgress = 0.0f;
    int _countedRank = -1; // the rank whose item levels CurProgress counts
    RankCountdown _countdown;
    std::string cameraMoveGuid;
    std::vector<Page_LevelUp_Item*> ItemList;
    std::vector<Page_LevelUp_Staff*> StaffList;
    std::vector<Platform::GameObject*> StarList;
    std::vector<Platform::Text*> RewardList;
    std::vector<Platform::GameObject*> Transform_RewardList;
    std::vector<Platform::GameObject*> ChangeBG;
    // "Vault full — upgrade" with its Go button over the sheet, while the vault cuts a money
    // milestone short.
    VaultFullNote* Note_VaultFull = nullptr;

    Platform::CanvasGroup* Group = nullptr;
    Platform::RectTransform* down = nullptr;
    Platform::GameObject *Equip = nullptr, *Staff = nullptr;
    Platform::GameObject *Toggle_Staff = nullptr, *Toggle_UpgradeBackground = nullptr,
                         *Toggle_WorkerBackground = nullptr;
    Platform::Text* Text_BuildName = nullptr;
    Platform::Image *Image_BuildIcon = nullptr, *Image_PropertyTimeType = nullptr,
                    *Image_PropertyCustomerType = nullptr, *Image_PropertyIncomeSpeed = nullptr;
    Platform::Text *Text_PropertyTime = nullptr, *Text_PropertyCustomer = nullptr,
                   *Text_PropertyIncomeSpeed = nullptr, *Text_Line_RankNow = nullptr;
    Platform::GameObject* Content = nullptr;
    // CanUp
    Platform::GameObject *Transform_RankCanUp = nullptr, *Transform_RankCanUpNow = nullptr,
                         *Transform_RankCanUpNext = nullptr, *Image_LongDes = nullptr,
                         *Btn_RankCanUp = nullptr;
    Platform::Text *Text_CanUpImproveShort = nullptr, *Text_CanUpImproveLong = nullptr,
                   *Text_CanUpCostMoney = nullptr;
    // "+X/m" on the rank-up button: what one rank more adds to the building's income.
    Platform::Text* Text_RankIncomeGain = nullptr;
    Platform::GameObject *Transform_CanUpWaitTime = nullptr, *Btn_RankCanUpWaitTime = nullptr;
    Platform::Image* Image_CanUpProgressFill = nullptr;
    Platform::Text *Text_CanUpCostTime = nullptr, *Text_CanUpCostDiamon = nullptr;
    // CantUp
    Platform::GameObject *Transform_RankCantUp = nullptr, *Transform_RankCantUpNow = nullptr,
                         *Transform_RankCantUpNext = nullptr;
    Platform::Text* Text_RankCondition = nullptr;
    // NoUp
    Platform::GameObject *Transform_RankNoUp = nullptr, *Transform_RankNoUpNow = nullptr,
                         *NoUpjindutiaoFront = nullptr;
    // Staff tab
    Platform::Image* Image_StaffImage = nullptr;
    Platform::Text *Text_StaffName = nullptr, *Text_StaffDes = nullptr, *Text_StaffLevel = nullptr,
                   *Text_StaffCostMoney = nullptr;
    Platform::GameObject *Btn_StaffLevelUp = nullptr, *Btn_StaffLevelMax = nullptr;
    Platform::GameObject *Guide = nullptr, *Mask = nullptr;

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void DoEvent(EventID eventID, const EventParams& params) override;
    void OnApplicationFocus(bool hasFocus) override;

    void UpdateInfo(int num);
    void BuildUpgrade();
    void Btn_FinishNow();
    void ButtonUnlock();
    void StaffUpgrade();
    void exEquipOrStall(bool IsOn);
    void close();
    void ShowGuide();
    // The item rows' callback after a level was bought.
    void OnItemLevelUp();

    BuildingBase* Building() const;

    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);

private:
    void RebuildItems();
    void RecycleItems();
    void ChooseRankSection();
    void RefreshProperties();
    void FillCanUp();
    void ShowLongDescription(bool shown);
    void FillCantUp();
    void FillNoUp();
    // Milestones passed in this rank: 0 to 3 (a third, two thirds, every item level bought).
    int MilestonesClaimed() const;
    // The money markers still to come show what they would really pay now (the vault caps
    // them); the vault note shows while one is cut short on the equipment tab.
    void ShowMilestoneRewards();
    void RefreshStaff();
    void StartCountdown(int maxCd, int curCd);
    void RefreshCountdown();
    void StopCountdown();
    void GrayRankButton();
    void GrayStaffButton();
    void ShowOpening();
};

} // namespace Quillon
