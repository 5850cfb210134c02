#pragma once
// Placements of rewarded advertisements; the member name is the placement name the advertising
// service receives.
#include "core/EnumNames.h"

namespace Quillon {

QUILLON_ENUM(AdsType, ji_nocash = 0, ji_nodiamond, ji_offline, ji_income, ji_luckyspin);

} // namespace Quillon
