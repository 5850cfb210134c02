#pragma once
// The daily check-in behind the HUD's gift button: the seven days of the cycle as cards (taken,
// today, to come), today's reward claimed with Button_Claim once a calendar day.
#include "platform/tween/Sequence.h"
#include "ui/UIBase.h"

#include <array>
#include <memory>

namespace Quillon::Platform {
class GameObject;
class Image;
class Scene;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class MyButton;

struct Page_DailyBonusData : UIPanelData {};

class Page_DailyBonus : public UIPage<Page_DailyBonusData> {
public:
    static constexpr const char* Name = "Page_DailyBonus";

    // One card a day of the cycle.
    struct DayCard {
        Platform::Image* Bg = nullptr;
        Platform::Text* Text_Amount = nullptr;
        Platform::GameObject* Image_Taken = nullptr;
        Platform::GameObject* Image_Today = nullptr;
    };

    Platform::GameObject* Main = nullptr;
    MyButton* Button_Close = nullptr;
    MyButton* Button_Claim = nullptr;
    Platform::Text* Text_Claim = nullptr;
    std::array<DayCard, 7> Days{};

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void ClearUIComponents() override;
    void OnApplicationFocus(bool hasFocus) override;

    void Refresh();
    void OnclickClaim();
    void OnclickClose();

    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);
    static void Install();

private:
    std::shared_ptr<Platform::Sequence> sequence_;
};

} // namespace Quillon
