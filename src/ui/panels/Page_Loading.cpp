/*
 * Shows a loading bar that a tween fills over kSeconds, so it follows time and not real loading
 * work. OnInit mutes the effect sounds, OnOpen starts the tween, and Finish closes the page when
 * the tween completes. The finished_ flag tells OnClose whether the bar got that far: if so the
 * GameManager is told, if not only the sound is restored.
 */
#include "ui/panels/Page_Loading.h"

#include "core/AtlasManager.h"
#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/GameManager.h"
#include "ui/UIManager.h"

#include <cmath>

namespace Quillon {

// Rounds to the nearest whole percent, so 0.426 reads "43%".
std::string Page_Loading::PercentText(double fill) {
    return std::to_string(static_cast<long long>(std::nearbyint(fill * 100.0))) + "%";
}

void Page_Loading::OnInit(UIDataPtr data) {
    UIPage::OnInit(std::move(data));
    // Start-up makes no effect sounds: the volume returns when the bar is full.
    if (AudioManager* audio = GameEntry::Audio()) {
        // Read before muting; the other way round, 0 would be saved and later restored.
        soundVolume = audio->SoundVolume();
        audio->SetSoundVolume(0.0f);
    }
}

void Page_Loading::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(std::move(data));
    // The logo at its picture's own size.
    if (Image_Logo)
        if (AtlasManager* atlas = AtlasManager::Existing())
            for (const AtlasData& entry : atlas->AtlasDatas)
                if (entry.Type == AtlasType::UIAtlas)
                    if (auto it = entry.Atlas.sprites.find(Image_Logo->sprite);
                        it != entry.Atlas.sprites.end())
                        Image_Logo->gameObject()->GetComponent<Platform::RectTransform>()->SetSize(
                            {static_cast<float>(it->second.w), static_cast<float>(it->second.h)});
    // A bar that already exists is kept, so opening again does not start a second tween.
    if (!Image_ProgressFn || bar_) return;
    // The callbacks hold this reference and not a bare pointer, and check it on each call, since
    // the page may be gone when the tween fires.
    const Platform::ObjectRef<Page_Loading> self(this);
    bar_ = Platform::TweenManager::Of(game()).Value(
        Image_ProgressFn->fillAmount, 1.0, kSeconds, [self](double fill) {
            Page_Loading* page = self.Get();
            if (!page) return;
            if (page->Image_ProgressFn) page->Image_ProgressFn->SetFillAmount(static_cast<float>(fill));
            if (page->Text_LoadingNum) page->Text_LoadingNum->SetText(PercentText(fill));
        });
    bar_->OnComplete([self] {
        if (Page_Loading* page = self.Get()) page->Finish();
    });
}

void Page_Loading::Finish() {
    if (finished_) return;
    // Must precede CloseUI, as OnClose reads the flag to decide whether to notify the GameManager.
    finished_ = true;
    if (AudioManager* audio = GameEntry::Audio()) audio->SetSoundVolume(soundVolume);
    if (UIManager* ui = GameEntry::UI()) ui->CloseUI(this);
}

void Page_Loading::OnClose() {
    // Stops the tween first, so it does not go on driving a page that is closing.
    if (bar_) bar_->Kill();
    // Closed before the bar filled (the world ends): the sound comes back all the same.
    if (!finished_)
        if (AudioManager* audio = GameEntry::Audio()) audio->SetSoundVolume(soundVolume);
    UIPage::OnClose();
    // Runs after the base class has closed the page; a page closed early does not report loading
    // as finished.
    if (finished_)
        if (GameManager* gm = GameEntry::GM()) gm->OnLoadingFinished();
}

void Page_Loading::ClearUIComponents() {
    UIPage::ClearUIComponents();
    Image_Logo = Image_ProgressFn = nullptr;
    Text_LoadingNum = nullptr;
}

} // namespace Quillon
