#pragma once
// The testers' panel: a hidden button (fully transparent) that opens a sheet of cheats and
// switches (money, diamonds, jump to a task, game speed, advertisements, hide the interface,
// camera zoom, frame rate, on-screen log, clear all data). It is a plain component over the
// panels, not a framework panel. The button exists only with TestConfig.ShowTestButton, and
// the sheet opens only once the settings dialog's music switch has been tapped the build's
// unlock count of times. Input that is not a valid number changes nothing and says so.
#include "data/Config.h"
#include "platform/engine/Component.h"

#include <glm/vec4.hpp>
#include <string>

namespace Quillon::Platform {
class GameObject;
class InputField;
class Slider;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class MyButton;

class UIGM : public Platform::Component {
public:
    static constexpr const char* kObjectName = "UIGM";
    static constexpr int kConsoleLines = 16;
    static UIGM* Instance();

    // --- controls (set by the template) ---
    MyButton* btnGM = nullptr;
    Platform::GameObject* objGMPanel = nullptr;
    Platform::GameObject* Connect = nullptr;
    Platform::Text *txtFPS = nullptr, *txtLog = nullptr, *txtAds = nullptr, *txtHideUI = nullptr;
    Platform::Text *txtTips = nullptr, *txtSpeed = nullptr, *txtTaskID = nullptr;
    Platform::Slider* speed = nullptr;
    Platform::InputField *Money = nullptr, *Diamond = nullptr, *TaskID = nullptr;
    Platform::GameObject* objLogTool = nullptr;
    Platform::Text* txtConsole = nullptr;  // the console's lines
    Platform::Text* txtFPSLabel = nullptr; // the frame-rate label drawn over the game

    TestConfig _config;
    bool isShowFPS = false, isShowLog = false, isShowAds = false;
    bool isShowUI = true;
    bool IsUsed = false;
    bool _needLockCameraTouch = false;
    double FPS = 0.0;
    int FrameCount = 0;
    double timePassed = 0.0;
    glm::vec4 FPSColor{1, 0, 0, 1};

    void ShowGMPanel();
    void HideGMPanel();
    void OnFPSClick();
    void OnLogClick();
    void OnAdsClick();
    void OnShowUIClick();
    void SetBigSize();
    void ResetSize();
    void SetTaskID();
    void ClearData();
    void SetMoney();
    void SetDiamond();
    void OnSpeedChange();
    void EnableGM(bool enable);
    bool PanelShown() const;

    // The label colour for a frame rate: red below 30, yellow to 45, green from 45.
    static glm::vec4 ColourOf(double fps);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Builds the component and its controls as the last child of the UI root.
    static UIGM* Create(Platform::GameObject* uiRoot);

    void SetSwitchLabel(Platform::Text* label, const char* title, bool on);

private:
    void ShowTaskLine();
    void ShowSpeedLine();
    void RefreshConsole();
    void Tip(const std::string& text);
    size_t consoleSeen_ = 0;
};

} // namespace Quillon
