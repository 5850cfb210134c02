#pragma once
// The tutorial's click mask: a full-screen transparent picture on the common level that catches
// every touch while a step must not be interrupted. Page_Mask is the pooled object of the same
// look that tutorial steps place themselves.
#include "ui/UIBase.h"

namespace Quillon {

struct Page_MaskPanelData : UIPanelData {};

class Page_MaskPanel : public UIPage<Page_MaskPanelData> {
public:
    static constexpr const char* Name = "Page_MaskPanel";
};

inline constexpr const char* kPageMaskTemplate = "Page_Mask";

} // namespace Quillon
