#pragma once
// The templates of the HUD and the small panels ("Page_DataUI", "Page_Loading", "Page_SetUp",
// "Page_Haoping", "Page_MaskPanel", "Page_Mask", "Page_Advertisement"): each builds its panel's
// tree on the 1080×1920 canvas and sets the panel's control references. Safe to call again.
namespace Quillon {

void RegisterHudTemplates();

} // namespace Quillon
