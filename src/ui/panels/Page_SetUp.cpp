/*
 * Runs the settings dialog: OnOpen reads the current audio, vibration, language, scale and quality
 * state into the widgets, and the switch and choice handlers change a setting and repaint it.
 * BuildSetUp fills the widget pointers and wires the buttons, so it has to run before OnOpen.
 * Switches are addressed by index into the parallel BtnGroupOff and BtnGroupOn lists, choice rows
 * by the index of their table in the header. Music taps also raise GameManager's GMCount, which
 * OnclickClose settles.
 */
#include "ui/panels/Page_SetUp.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "core/PanelRequests.h"
#include "core/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/GameManager.h"
#include "ui/GrayOut.h"
#include "ui/MyButton.h"
#include "ui/SaveMove.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelKit.h"
#include "ui/panels/BuildSettings.h"

namespace Quillon {

namespace {
// Positions in BtnGroupOff and BtnGroupOn. BuildSetUp fills both lists in this order, so the three
// places change together.
constexpr size_t kMusic = 0;
constexpr size_t kSound = 1;
constexpr size_t kVibrate = 2;
using PanelKit::Loc;
using PanelKit::LocWith;

// A chosen of -1 matches no index, so every tab gets the plain look.
void ShowChosen(const std::vector<SetUpChoice>& choices, int chosen) {
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].look)
            choices[i].look->SetSprite("UIAtlas", static_cast<int>(i) == chosen ? "Bt_jz_green" : "Tab_Off");
}
} // namespace

int Page_SetUp::LanguageIndex(SystemLanguage language) {
    // kLanguages has no entry for plain Chinese; without this mapping that value would find
    // nothing and return -1.
    if (language == SystemLanguage::Chinese) language = SystemLanguage::ChineseSimplified;
    for (size_t i = 0; i < std::size(kLanguages); ++i)
        if (kLanguages[i] == language) return static_cast<int>(i);
    return -1;
}

void Page_SetUp::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(std::move(data));
    if (Main) Util::Instance()->DoScale(&Main->transform());
    AudioManager* audio = GameEntry::Audio();
    // Without an audio manager both switches show off; with one, a volume above zero counts as on.
    ShowSwitch(kMusic, audio && audio->BGMVolume() > 0.0f);
    ShowSwitch(kSound, audio && audio->SoundVolume() > 0.0f);
    // Vibration is offered only where the device has a motor; elsewhere the switch is grey.
    const bool vibrator = Util::HasVibrator();
    ShowSwitch(kVibrate, vibrator && Util::Instance()->IsEnableVibrate());
    if (Button_Vibrate) SetButtonGray(Button_Vibrate->gameObject(), !vibrator, false, true);
    // The name label is looked up as "Text" in the note's parent, the row MakeSwitchRow builds;
    // renaming that child would stop the move.
    if (Text_NoVibrator) {
        Text_NoVibrator->SetActive(!vibrator);
        // The row's name moves up to make room for the note under it.
        if (Platform::GameObject* name = Text_NoVibrator->parent()->FindChild("Text"))
            Platform::RectOf(name)->SetAnchoredPositionY(vibrator ? 0.0f : kNameAboveNote);
    }
    if (Saves) Saves->SetActive(SaveMove::Available());
    if (Text_SaveStatus) Text_SaveStatus->SetText("");
    ShowChoices();
}

void Page_SetUp::ShowChoices() {
    const LocalizationManager* loc = GameEntry::Localization();
    ShowChosen(LanguageChoices, loc ? LanguageIndex(loc->curLanguage) : -1);
    // The language is searched for, but here the stored choice's number is itself the tab index,
    // so the enumerators must keep the order of kScales and kQualities.
    ShowChosen(ScaleChoices, static_cast<int>(InterfaceScale::Stored()));
    ShowChosen(QualityChoices, static_cast<int>(GraphicsQuality::Stored()));
}

void Page_SetUp::ShowSwitch(size_t index, bool on) {
    if (index < BtnGroupOn.size() && BtnGroupOn[index]) BtnGroupOn[index]->SetActive(on);
    if (index < BtnGroupOff.size() && BtnGroupOff[index]) BtnGroupOff[index]->SetActive(!on);
}

void Page_SetUp::Swap(size_t index) {
    // Flips from what the on look shows now, not from the setting; with no on look nothing
    // changes.
    if (index < BtnGroupOn.size() && BtnGroupOn[index]) ShowSwitch(index, !BtnGroupOn[index]->activeSelf());
}

void Page_SetUp::OnclickButtonMusic() {
    if (GameManager* gm = GameEntry::GM()) ++gm->GMCount;
    Swap(kMusic);
    if (AudioManager* audio = GameEntry::Audio()) audio->SetBGMVolume();
}

void Page_SetUp::OnclickButtonSound() {
    Swap(kSound);
    if (AudioManager* audio = GameEntry::Audio()) audio->SetSoundVolume();
}

void Page_SetUp::OnclickButtonVibrate() {
    // Checked here as well as shown by the grey look, so no tap stores a vibration setting on a
    // device without a motor.
    if (!Util::HasVibrator()) return;
    Util* util = Util::Instance();
    const bool enable = !util->IsEnableVibrate();
    util->SetEnableVibrate(enable);
    ShowSwitch(kVibrate, enable);
    // A short buzz says what the switch now does.
    if (enable) util->Vibrate(40);
}

void Page_SetUp::OnclickLanguage(SystemLanguage language) {
    LocalizationManager* loc = GameEntry::Localization();
    if (!loc) return;
    // Every localised text follows the language event, this dialog's own included.
    loc->ChangeLanguage(language);
    ShowChoices();
}

void Page_SetUp::OnclickScale(InterfaceScaleChoice scale) {
    InterfaceScale::Choose(scale);
    ShowChoices();
}

void Page_SetUp::OnclickQuality(GraphicsQualityChoice quality) {
    GraphicsQuality::Choose(quality);
    ShowChoices();
}

void Page_SetUp::OnclickStatistics() {
    RequestPanel("Page_Statistics", UILevel::PopUp);
}

void Page_SetUp::OnclickExport() {
    const SaveMove::Outcome outcome = SaveMove::Export();
    if (Text_SaveStatus)
        Text_SaveStatus->SetText(outcome.ok ? LocWith("存档已导出", SaveMove::FilePath())
                                            : LocWith("存档未导出", outcome.message));
}

void Page_SetUp::OnclickImport() {
    const SaveMove::Outcome outcome = SaveMove::RequestImport();
    if (Text_SaveStatus)
        Text_SaveStatus->SetText(outcome.ok ? Loc("存档已导入") : LocWith("存档未导入", outcome.message));
}

void Page_SetUp::OnclickContactus() {
    Platform::Log::Info("联系了我们");
}

void Page_SetUp::OnclickClose() {
    // The guard first, so that a second tap during the exit animation counts nothing either.
    CloseUI([this] {
        if (GameManager* gm = GameEntry::GM()) {
            // The taps must reach the count within one opening: a smaller count goes back to 0,
            // while one at or above it rises and so stays past the limit.
            if (gm->GMCount < BuildSettings::kDebugTapCount)
                gm->GMCount = 0;
            else
                ++gm->GMCount;
        }
        HideThenClose(Main);
    });
}

void Page_SetUp::OnClose() {
    if (Button_ContactUs) Button_ContactUs->RemoveAllListeners();
    UIPage::OnClose();
}

void Page_SetUp::ClearUIComponents() {
    UIPage::ClearUIComponents();
    // The lists and pointers do not own the widgets, so dropping them frees nothing. ShowSwitch
    // and ShowChosen then find empty lists and do nothing.
    BtnGroupOff.clear();
    BtnGroupOn.clear();
    Main = nullptr;
    Button_ContactUs = nullptr;
    Button_Vibrate = nullptr;
    Text_NoVibrator = nullptr;
    LanguageChoices.clear();
    Saves = nullptr;
    Text_SaveStatus = nullptr;
    ScaleChoices.clear();
    QualityChoices.clear();
}

} // namespace Quillon
