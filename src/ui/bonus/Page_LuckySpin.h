#pragma once
// The lucky wheel behind the HUD's wheel button: eight segments with their odds listed, one
// free spin a day and a few more for a rewarded advertisement ("ji_luckyspin"). The result is
// drawn and stored before the wheel turns; the wheel then lands on it and pays it.
#include "ui/UIBase.h"

#include <array>
#include <memory>

namespace Quillon::Platform {
class GameObject;
class Scene;
class Text;
class Tween;
} // namespace Quillon::Platform

namespace Quillon {

class MyButton;

struct Page_LuckySpinData : UIPanelData {};

class Page_LuckySpin : public UIPage<Page_LuckySpinData> {
public:
    static constexpr const char* Name = "Page_LuckySpin";
    static constexpr double kSpinSeconds = 3.5;
    static constexpr int kTurns = 5; // whole turns before the wheel settles

    Platform::GameObject* Main = nullptr;
    Platform::GameObject* Wheel = nullptr; // turns; its segments are its children
    std::array<Platform::Text*, 8> Text_Prizes{};
    MyButton* Button_Close = nullptr;
    MyButton* Button_Spin = nullptr;
    Platform::Text* Text_Spin = nullptr;
    Platform::GameObject* Image_AdIcon = nullptr;
    Platform::Text* Text_Result = nullptr;
    std::array<Platform::Text*, 8> Text_Odds{};

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void ClearUIComponents() override;

    void Refresh();
    // The free spin, or an advertisement for the next one.
    void OnclickSpin();
    void OnclickClose();
    bool Spinning() const;

    // The wheel's turn (degrees, counter-clockwise) that puts a segment under the pointer.
    static float RestingAngle(int segment);
    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);
    static void Install();

private:
    void SpinTo(int segment);
    void Landed(int segment);

    std::shared_ptr<Platform::Tween> spin_;
};

} // namespace Quillon
