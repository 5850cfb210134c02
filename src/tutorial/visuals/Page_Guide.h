#pragma once
// The tutorial's dialogue: the guide's portrait and one line in a box at the bottom of the
// screen. The first tap shows the skip button (and the whole line, if it were still being
// written); the second tap, or skip, ends the line (code 999), and the talking step closes the
// panel. The whole screen takes the taps, so the player cannot wander off mid-line.
#include "ui/UIBase.h"

#include <functional>
#include <memory>
#include <string>

namespace Quillon::Platform {
class GameObject;
class Image;
class Text;
class Tween;
} // namespace Quillon::Platform

namespace Quillon {

class MyButton;

struct Page_GuideData : UIPanelData {};

class Page_Guide : public UIPage<Page_GuideData> {
public:
    static constexpr const char* Name = "Page_Guide";

    std::shared_ptr<Platform::Tween> Tweener; // a text animation a tap may stop; none is started
    int Index = 0;                            // taps on the dialogue so far
    std::string Dialoge;                      // the line shown
    Platform::GameObject* Down = nullptr;     // the dialogue box
    Platform::Image* Image_Icon = nullptr;    // the speaker
    Platform::Text* Text_NpcDialoge = nullptr;
    MyButton* Button_Skip = nullptr;
    Platform::GameObject* Text_TapHint = nullptr; // "tap to continue", pulsing

    // Shows the line at once and slides the box up. IconName and action are not used.
    void ShowDialoge(const std::string& NpcDialoge, const std::string& IconName,
                     const std::function<void()>& action);
    void ShowAllText();
    void Skip();

    // The line speaks about the panel under it: that panel stays on screen.
    bool CoversPanelsBelow() const override { return false; }
    void OnShow() override;
    void Update() override;
    void ClearUIComponents() override;

private:
    double clock_ = 0.0;
};

} // namespace Quillon
