#pragma once
// The panels a tutorial step can point into. Each member's name is the name of the panel's
// object under "GameEntry", by which the step finds it.
#include "core/EnumNames.h"

namespace Quillon {

QUILLON_ENUM(UIID, None = 0, Page_LevelUp = 1, Page_Task = 2, Page_UnLockBuilding = 3, Page_Treasury = 4,
             Page_DataUI = 5, Page_LuckySpin = 6);

} // namespace Quillon
