/*
 * Declares the popup and its opening data. OnOpen takes a page from Page_StudyTanChuangData and
 * spreads its records over the slots that BuildTemplate made; the fields beginning with _select
 * then hold the current choice, shared by drawing, per-frame refresh and button handling. Records,
 * slots and controls are held as raw pointers, which this class does not delete.
 */
#pragma once
// The research popup of one page: its items in fixed slots and, for the selected one, the detail
// with one action: go to the missing dependency, research for money, finish for diamonds, or done.
#include "progression/StudyManager.h"
#include "ui/UIBase.h"

#include <string>
#include <vector>

namespace Quillon::Platform {
class GameObject;
class Scene;
class Image;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class Page_StudyItem;

struct Page_StudyTanChuangData : UIPanelData {
    Quillon::StudyUIData* StudyUIData = nullptr;
    std::string Dependy;
};

class Page_StudyTanChuang : public UIPage<Page_StudyTanChuangData> {
public:
    static constexpr const char* Name = "Page_StudyTanChuang";
    static constexpr int kSlotCount = 6;
    static constexpr float kBarWidth = 520.0f;

    std::vector<Page_StudyItem*> page_StudyItemsList; // by research Index - 1
    // The slots that hold a record on the current page; rebuilt by SetupSlots.
    std::vector<Page_StudyItem*> Page_StudyItemsNowHaveList;
    std::vector<StudyItemData*> _studyItemDatas;
    StudyItemData* _selectStudyItemData = nullptr;
    // Slot number counted from 1, or -1 for none; the element in page_StudyItemsList is one less.
    int _selectIndex = -1;
    // Selections handled since opening; 0 forces the first one to draw.
    int UseTime = 0;
    // Snapshot taken at selection and advanced by the popup itself; RedrawDetail and BtnOnClick
    // both go by it, so keep it in step with the record.
    StudyItemState _selectStudyItemState = StudyItemState::NoDependy;
    std::vector<Platform::GameObject*> BtnList; // go, research, finish, done

    Platform::Text *Text_BuildName = nullptr, *Text_NoDependy = nullptr, *Text_StudyCostMoney = nullptr,
                   *Text_StudyingRemainTime = nullptr, *Text_StudyCostDiamond = nullptr,
                   *Text_StudyItemName = nullptr, *Text_StudyItemDes = nullptr;
    Platform::Image *Image_ProgressFn = nullptr, *Image_StudyItemIcon = nullptr;
    Platform::GameObject *Main = nullptr, *Image_Bg_Long = nullptr, *Image_Fenzhi = nullptr, *Down = nullptr,
                         *Image_NodependRedBg2 = nullptr, *Button_Finish = nullptr,
                         *Image_FinishNowSmallTip = nullptr, *Transform_AllStudyItem = nullptr;

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void DoEvent(EventID eventID, const EventParams& params) override;

    void BtnOnClick();
    void Close();
    void OpenDependyItem(const std::string& id);
    void StudyItemToggleSelect(bool isOn, int num);

    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);

private:
    void SetupSlots();
    void SelectOnOpen();
    void RefreshSlots();
    void RedrawDetail();
    void RefreshRunning();
    void Send(EventID id);
    Platform::GameObject* ActionAt(int index) const;
};

} // namespace Quillon
