#pragma once
// The loading screen of the start: a 3-second bar with its percentage, the sound effects
// silenced meanwhile; closing it starts play (the revenue loop's manager takes over).
#include "ui/UIBase.h"

#include <memory>

namespace Quillon::Platform {
class Image;
class Text;
class Tween;
} // namespace Quillon::Platform

namespace Quillon {

struct Page_LoadingData : UIPanelData {};

class Page_Loading : public UIPage<Page_LoadingData> {
public:
    static constexpr const char* Name = "Page_Loading";
    static constexpr double kSeconds = 3.0;

    float soundVolume = 1.0f;
    Platform::Image* Image_Logo = nullptr;
    Platform::Image* Image_ProgressFn = nullptr;
    Platform::Text* Text_LoadingNum = nullptr;

    // "37%": the fill as a whole percentage, halves to even.
    static std::string PercentText(double fill);

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void Finish();
    std::shared_ptr<Platform::Tween> bar_;
    bool finished_ = false;
};

} // namespace Quillon
