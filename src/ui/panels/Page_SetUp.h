#pragma once
// The settings dialog: the music and sound switches (each an off and an on look), contact, and
// the hidden tap counter of the debug panel (music-switch taps; reset on close unless it reached
// the unlock count).
#include "ui/UIBase.h"

#include <vector>

namespace Quillon {

class MyButton;

struct Page_SetUpData : UIPanelData {};

class Page_SetUp : public UIPage<Page_SetUpData> {
public:
    static constexpr const char* Name = "Page_SetUp";

    // Entry 0: the music switch's look, entry 1: the sound switch's.
    std::vector<Platform::GameObject*> BtnGroupOff;
    std::vector<Platform::GameObject*> BtnGroupOn;
    Platform::GameObject* Main = nullptr;
    MyButton* Button_ContactUs = nullptr;

    void OnclickButtonMusic();
    void OnclickButtonSound();
    void OnclickContactus();
    void OnclickClose();

    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void ShowSwitch(size_t index, bool on);
    void Swap(size_t index);
};

} // namespace Quillon
