#include "ui/panels/Page_SetUp.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "progression/GameManager.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/panels/BuildSettings.h"

namespace Quillon {

namespace {
constexpr size_t kMusic = 0;
constexpr size_t kSound = 1;
} // namespace

void Page_SetUp::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(std::move(data));
    if (Main) Util::Instance()->DoScale(&Main->transform());
    AudioManager* audio = GameEntry::Audio();
    ShowSwitch(kMusic, audio && audio->BGMVolume() > 0.0f);
    ShowSwitch(kSound, audio && audio->SoundVolume() > 0.0f);
}

void Page_SetUp::ShowSwitch(size_t index, bool on) {
    if (index < BtnGroupOn.size() && BtnGroupOn[index]) BtnGroupOn[index]->SetActive(on);
    if (index < BtnGroupOff.size() && BtnGroupOff[index]) BtnGroupOff[index]->SetActive(!on);
}

void Page_SetUp::Swap(size_t index) {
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

void Page_SetUp::OnclickContactus() {
    Platform::Log::Info("联系了我们");
}

void Page_SetUp::OnclickClose() {
    // The guard first, so that a second tap during the exit animation counts nothing either.
    CloseUI([this] {
        if (GameManager* gm = GameEntry::GM()) {
            if (gm->GMCount < BuildSettings::kDebugTapCount)
                gm->GMCount = 0;
            else
                ++gm->GMCount;
        }
        const Platform::ObjectRef<Page_SetUp> self(this);
        auto close = [self] {
            if (Page_SetUp* page = self.Get())
                if (UIManager* ui = GameEntry::UI()) ui->CloseUI(page);
        };
        if (Main)
            Util::Instance()->DoHide(&Main->transform(), close);
        else
            close();
    });
}

void Page_SetUp::OnClose() {
    if (Button_ContactUs) Button_ContactUs->RemoveAllListeners();
    UIPage::OnClose();
}

void Page_SetUp::ClearUIComponents() {
    UIPage::ClearUIComponents();
    BtnGroupOff.clear();
    BtnGroupOn.clear();
    Main = nullptr;
    Button_ContactUs = nullptr;
}

} // namespace Quillon
