/*
 * Shows a word over a building as a timed run of tweens: it pops in, holds, then climbs and fades.
 * The widgets are built on the first Play and reused after that, and the fade's completion calls
 * Finish to end the burst. `showing_` spans that time, and LateUpdate combines it with the owner's
 * activity to decide whether the marker is seen.
 */
#include "world/markers/BuiltBurst.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "world/markers/MarkerLayer.h"

namespace Quillon {

namespace {
constexpr glm::vec4 kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr float kFontSize = 72.0f;
constexpr const char* kSound = "TX_Sn_upgradeS";
} // namespace

void BuiltBurst::Build() {
    if (_marker.Get()) return;
    Platform::GameObject* marker = Markers::NewMarker(gameObject()->scene(), "BuiltBurst", gameObject());
    _marker.Reset(marker);
    _word = Markers::NewChild(marker, "Word", {560.0f, 110.0f});
    _group = _word->AddComponent<Platform::CanvasGroup>();
    _group->blocksRaycasts = false;
    _text = Markers::AddText(_word, kFontSize, kGold);
    _text->outlineWidth = 5.0f;
    marker->SetActive(false);
}

void BuiltBurst::Play() {
    Build();
    ++played_;
    showing_ = true;
    _text->SetText(UtilExtension::AsLocalization(kTextKey));
    // Play may come again before the last burst has ended, so its tweens are killed before alpha,
    // height and scale are reset; left alive, they would overwrite the new starting values.
    Platform::DOKill(*_group);
    Platform::DOKill(_word->transform());
    _group->alpha = 1.0f;
    auto* rect = _word->GetComponent<Platform::RectTransform>();
    rect->SetAnchoredPositionY(0.0f);
    _word->transform().localScale = glm::vec3(0.0f);
    Markers::SyncVisible(_marker, gameObject()->activeInHierarchy());
    if (AudioManager* audio = GameEntry::Audio()) audio->PlaySound(kSound);

    Platform::DOScale(_word->transform(), 1.0f, kPopSeconds)->SetEase(Platform::Ease::OutBack);
    // The climb and the fade both wait 0.35 + 1.0 = 1.35 s and then run together for 0.6 s, so a
    // burst lasts 1.95 s.
    Platform::DOLocalMoveY(_word->transform(), kRise, kFadeSeconds)
        ->SetDelay(kPopSeconds + kHoldSeconds)
        .SetEase(Platform::Ease::OutQuad);
    auto fade = Platform::DOFloat(
        _group, [](Platform::CanvasGroup& g) { return g.alpha; },
        [](Platform::CanvasGroup& g, float v) { g.alpha = v; }, 0.0f, kFadeSeconds);
    fade->SetDelay(kPopSeconds + kHoldSeconds).SetEase(Platform::Ease::Linear);
    const Platform::ObjectRef<BuiltBurst> self(this);
    fade->OnComplete([self] {
        if (BuiltBurst* burst = self.Get()) burst->Finish();
    });
}

void BuiltBurst::Finish() {
    showing_ = false;
    Markers::SyncVisible(_marker, false);
}

void BuiltBurst::LateUpdate() {
    // An owner switched off mid-burst hides the word without ending the burst.
    Markers::SyncVisible(_marker, showing_ && gameObject()->activeInHierarchy());
}

void BuiltBurst::OnDestroy() {
    Markers::DestroyMarker(_marker);
}

} // namespace Quillon
