/*
 * Shows one selectable research item and reports its selection through the callback given to Init.
 * The item's state picks which blocks are visible, and the RefreshStudyItemUI event redraws it
 * while it is on screen. studyItemData must be set before Init, since without it nothing is drawn.
 */
#include "ui/study/Page_StudyItem.h"

#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/StudyItemData.h"
#include "platform/ui/Text.h"
#include "ui/kit/PanelKit.h"

namespace Quillon {

using namespace PanelKit;

void Page_StudyItem::Init(std::function<void(bool, int)> callback) {
    action = std::move(callback);
    UpdateStudyItemUI();
}

void Page_StudyItem::UpdateStudyItemUI() {
    if (!studyItemData) return;
    // Without a study manager the previous state is kept, and the switch below draws that.
    if (StudyManager* study = GameEntry::Study()) StudyItemState = study->GetStudyItemState(*studyItemData);
    gameObject()->SetActive(true);
    if (Text_StudyCostMoney) Text_StudyCostMoney->SetText(UtilExtension::int2String(studyItemData->Price));
    if (Text_StudyCostTime)
        Text_StudyCostTime->SetText(Util::Instance()->Second2Times(studyItemData->BuildTime));
    if (Text_ItemName) Text_ItemName->SetText(Loc(studyItemData->Name));
    UtilExtension::SetIcon(Image_ItemIcon, studyItemData->IconName);
    switch (StudyItemState) {
    case StudyItemState::CanStudy:
    case StudyItemState::Studying:
        SetActive(Transform_ItemInfo, true);
        SetActive(Transform_EnoughDependy, true);
        SetActive(Transform_Nodependy, false);
        SetActive(Transform_OverStudy, false);
        break;
    case StudyItemState::OverStudy:
        SetActive(Transform_EnoughDependy, true);
        SetActive(Transform_OverStudy, true);
        SetActive(Transform_ItemInfo, false);
        SetActive(Transform_Nodependy, false);
        break;
    case StudyItemState::NoDependy:
        SetActive(Transform_ItemInfo, true);
        SetActive(Transform_Nodependy, true);
        SetActive(Transform_EnoughDependy, false);
        SetActive(Transform_OverStudy, false);
        break;
    }
}

// Switching off only hides the marker; the sound and the callback belong to selection, so the
// callback never receives false.
void Page_StudyItem::OnToggleClick(bool on) {
    isOn = on;
    SetActive(Selected, on);
    if (!on) return;
    PlayAtFullVolume("TX_Sn_btn");
    if (action) action(true, Index);
}

// Switching off an item that is already off does nothing, but selecting one that is already on
// runs the callback again, which lets a caller refresh whatever depends on the selection.
void Page_StudyItem::SetToggleTrue(bool on) {
    if (on == isOn && !on) return;
    OnToggleClick(on);
}

void Page_StudyItem::DoEvent(EventID eventID, const EventParams&) {
    if (eventID == EventID::RefreshStudyItemUI && studyItemData && gameObject()->activeInHierarchy())
        UpdateStudyItemUI();
}

} // namespace Quillon
