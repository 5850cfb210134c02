#pragma once
// The settings dialog: the music, sound and vibration switches (each an off and an on look), the
// display language, the interface scale and the picture quality (a row of choices each, applied
// at once and stored),
// the statistics page, the save's export and import, contact, and the hidden tap counter of the
// debug panel (music-switch taps; reset on close unless it reached the unlock count).
#include "core/SystemLanguage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GraphicsQuality.h"
#include "ui/InterfaceScale.h"
#include "ui/UIBase.h"

#include <vector>

namespace Quillon {

class MyButton;

struct Page_SetUpData : UIPanelData {};

// One choice of a row of choices: its button and the picture that shows it chosen.
struct SetUpChoice {
    MyButton* button = nullptr;
    Platform::Image* look = nullptr;
};

class Page_SetUp : public UIPage<Page_SetUpData> {
public:
    static constexpr const char* Name = "Page_SetUp";
    // Where the vibration row's name sits (above the row's middle) while the no-motor note shows.
    static constexpr float kNameAboveNote = 18.0f;
    // The languages offered, in the order of the language row.
    static constexpr SystemLanguage kLanguages[] = {
        SystemLanguage::English, SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional};
    static constexpr InterfaceScaleChoice kScales[] = {
        InterfaceScaleChoice::Small, InterfaceScaleChoice::Normal, InterfaceScaleChoice::Large};
    static constexpr GraphicsQualityChoice kQualities[] = {
        GraphicsQualityChoice::Auto, GraphicsQualityChoice::Fast, GraphicsQualityChoice::Best};

    // Entry 0: the music switch's look, entry 1: the sound switch's, entry 2: vibration's.
    std::vector<Platform::GameObject*> BtnGroupOff;
    std::vector<Platform::GameObject*> BtnGroupOn;
    Platform::GameObject* Main = nullptr;
    MyButton* Button_ContactUs = nullptr;
    MyButton* Button_Vibrate = nullptr;
    Platform::GameObject* Text_NoVibrator = nullptr;
    std::vector<SetUpChoice> LanguageChoices; // one per kLanguages entry
    std::vector<SetUpChoice> ScaleChoices;    // one per kScales entry
    std::vector<SetUpChoice> QualityChoices;  // one per kQualities entry
    Platform::GameObject* Saves = nullptr;    // the export and import buttons (desktop only)
    Platform::Text* Text_SaveStatus = nullptr;

    void OnclickButtonMusic();
    void OnclickButtonSound();
    void OnclickButtonVibrate();
    void OnclickLanguage(SystemLanguage language);
    void OnclickScale(InterfaceScaleChoice scale);
    void OnclickQuality(GraphicsQualityChoice quality);
    void OnclickStatistics();
    void OnclickExport();
    void OnclickImport();
    void OnclickContactus();
    void OnclickClose();

    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void ClearUIComponents() override;

    // The language row's entry for a language (simplified Chinese for plain Chinese), or -1.
    static int LanguageIndex(SystemLanguage language);

private:
    void ShowSwitch(size_t index, bool on);
    void Swap(size_t index);
    void ShowChoices();
};

} // namespace Quillon
