#pragma once
// The numbered events of the game's bus. Tree assets store them by number, so the values are
// fixed; the member count sizes every subscriber's event list.
#include "core/EnumNames.h"

namespace Quillon {

QUILLON_ENUM(EventID, None = 0, EnableTestMode, LanguageChanged, RefreshDataUI, RefreshBuildingUI,
             RefreshBuildingItemUI, RefreshStudyBuildItemUI, RefreshStudyItemUI, RefreshStaffUI,
             RefreshTaskUI, RefreshStudyBtnProgress, UnlockNewEquipment, DoStudy, RefreshStudyUI,
             UnlockNewSpecialEquipment, FinishOneGuide, UpdateQueueData, Reserved17, HideButtonTip,
             HideOrShow, ShowSpeedUpProgress, StarWaitSpeedButton, StarLexuryVault, StarDoubleIncome,
             OpenDependyItem, AddDiaOrMonVfx, FinishAllGuide);

} // namespace Quillon
