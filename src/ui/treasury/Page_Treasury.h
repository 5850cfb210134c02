/*
 * Keeps the widget pointers and the state behind the vault's sheet. BuildTemplate creates the
 * objects and stores their pointers in the page; OnInit and OnOpen then bind a building through
 * Page_TreasuryData, and the private update methods write its record into the widgets.
 * TreasuryState and curDependy carry the outcome of UpdateState to the drawing code and the
 * buttons.
 */
#pragma once
// The vault's bottom sheet: the money capacity now and after the next level, the upgrade (a
// timed construction that diamonds can finish), what is missing when the next level is locked
// and the way there, and a staff tab for the vault's staff member.
#include "data/Dependy.h"
#include "platform/tween/TweenBase.h"
#include "ui/UIBase.h"
#include "ui/kit/RankCountdown.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillon::Platform {
class CanvasGroup;
class GameObject;
class Scene;
class Image;
class RectTransform;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class BuildingBase;
class StaffData;
class TaskData;
class Page_LevelUp_Staff;

struct Page_TreasuryData : UIPanelData {
    // The qualifier is needed because the member bears the name of its type and hides it inside
    // the struct.
    Quillon::BuildingBase* BuildingBase = nullptr;
    // Handed to the camera when the page closes.
    std::string guid;
    Quillon::TaskData* TaskData = nullptr;
};

// CantUp means a prerequisite is missing, CanUp that an upgrade may be ordered, Uping that one is
// running. The top level has no value of its own and is asked of the record.
enum class TreasuryState { CantUp = 0, CanUp = 1, Uping = 2 };

class Page_Treasury : public UIPage<Page_TreasuryData> {
public:
    static constexpr const char* Name = "Page_Treasury";

    RankCountdown _countdown;
    // Null when the vault names no staff or the data tables are not available.
    StaffData* _staffData = nullptr;
    // Holds a valid prerequisite once UpdateState has chosen CantUp; it is not cleared when that
    // state ends.
    DependyData curDependy;
    Quillon::TreasuryState TreasuryState = Quillon::TreasuryState::CanUp;
    std::vector<Page_LevelUp_Staff*> StaffList;
    std::string cameraMoveGuid;

    // The pointers from here on stay null until a template fills them.
    Platform::CanvasGroup* Group = nullptr;
    Platform::RectTransform* down = nullptr;
    Platform::GameObject *Equip = nullptr, *Staff = nullptr, *Toggle_UpgradeBackground = nullptr,
                         *Toggle_WorkerBackground = nullptr;
    Platform::Text *Text_NowCap = nullptr, *Text_NextCapacityNum = nullptr,
                   *Text_Now2NextLevelCanUp = nullptr, *Text_Now2NextLevelCantUp = nullptr;
    Platform::GameObject *Image_BgCanUp = nullptr, *Image_BgCantUp = nullptr, *Transform_RankCanUp = nullptr,
                         *Transform_RankCantUp = nullptr, *Btn_RankCanUp = nullptr;
    Platform::Text* Text_CanUpCostMoney = nullptr;
    Platform::GameObject* Transform_CanUpWaitTime = nullptr;
    Platform::Image* Image_CanUpProgressFill = nullptr;
    Platform::Text *Text_CanUpCostTime = nullptr, *Text_CanUpCostDiamon = nullptr, *Text_NoDependy = nullptr;
    Platform::GameObject *Btn_RankCanUpWaitTime = nullptr, *Btn_Unlock = nullptr;
    Platform::GameObject *DaGou = nullptr, *DownShow = nullptr, *LevelShow = nullptr, *LevelMaxShow = nullptr;
    Platform::Image* Image_StaffImage = nullptr;
    Platform::Text *Text_StaffLevel = nullptr, *Text_StaffName = nullptr, *Text_StaffDes = nullptr,
                   *Text_StaffCostMoney = nullptr;
    Platform::GameObject *Btn_StaffLevelUp = nullptr, *Btn_StaffLevelMax = nullptr;

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void DoEvent(EventID eventID, const EventParams& params) override;
    void OnApplicationFocus(bool hasFocus) override;

    void UpdateInfo();
    void BuildUpgrade();
    void Btn_FinishNow();
    void ButtonUnlock();
    void StaffUpgrade();
    void close();
    void exEquipOrStall(bool IsOn);
    void ShowUnlockButton();

    BuildingBase* Building() const;
    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);

private:
    void InitInfo();
    void UpdateState();
    void UpdateUiShow();
    void StaffUpdate();
    // Takes the full build time and then the time still left. It does nothing unless a
    // construction is running.
    void WaitBuilding(int maxCd, int curCd);
    void RefreshCountdown();
    void StopCountdown();
    void GrayButtons();
};

} // namespace Quillon
