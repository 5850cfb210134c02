#include "world/markers/HeadTips.h"

#include "core/AtlasManager.h"
#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "platform/assets/ResLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "world/markers/MarkerLayer.h"

#include <algorithm>

namespace Quillon {

using Platform::GameObject;

namespace {
constexpr glm::vec2 kBarSize{132.0f, 26.0f};
constexpr float kBarY = 14.0f;
constexpr float kBubbleSize = 112.0f;
constexpr float kBubbleY = 124.0f;
constexpr glm::vec4 kPayGold{1.0f, 0.86f, 0.28f, 1.0f};
} // namespace

HeadTips* HeadTips::Attach(GameObject* owner, float height) {
    if (!owner) return nullptr;
    if (auto* existing = owner->GetComponentInChildren<HeadTips>(true)) return existing;
    GameObject* holder = owner->scene().CreateGameObject("HeadTips", owner);
    holder->transform().localPosition = {0.0f, height, 0.0f};
    return holder->AddComponent<HeadTips>();
}

// A marker takes no bus events, so it keeps its loader but skips the subscriptions: with one
// marker per dog, a thousand dogs' entries would make every other unsubscription scan them.
void HeadTips::Awake() {
    if (!m_ResLoader) m_ResLoader = Platform::ResLoader::Allocate();
    Build();
}

void HeadTips::Build() {
    if (_marker.Get()) return;
    GameObject* marker = Markers::NewMarker(gameObject()->scene(), "HeadTips", gameObject());
    _marker.Reset(marker);

    // The service bar, its fill running left to right.
    GameObject* bar = Markers::NewChild(marker, "Progress", kBarSize, {0.0f, kBarY});
    Markers::AddImage(bar, "Bar_Bg");
    GameObject* fill = Markers::NewChild(bar, "Fill", kBarSize - glm::vec2(6.0f));
    _imgProgress = Markers::AddImage(fill, "Bar_Fill_Gold");
    _imgProgress->type = Platform::ImageType::Filled;
    _imgProgress->fillMethod = Platform::ImageFillMethod::Horizontal;
    _imgProgress->fillAmount = 0.0f;
    bar->SetActive(false);

    // The pay text fades as it rises.
    GameObject* pay = Markers::NewChild(marker, "Pay", {260.0f, 70.0f}, {0.0f, 44.0f});
    _payGroup = pay->AddComponent<Platform::CanvasGroup>();
    _payGroup->blocksRaycasts = false;
    GameObject* text = Markers::NewChild(pay, "Msg", {260.0f, 64.0f}, {0.0f, kPayStartY});
    _txtMsg = Markers::AddText(text, 46.0f, kPayGold);
    pay->SetActive(false);

    // The mood bubble with its icon.
    GameObject* bubble = Markers::NewChild(marker, "Bubble", {kBubbleSize, kBubbleSize}, {0.0f, kBubbleY});
    auto* bubbleImage = Markers::AddImage(bubble, "Bubble");
    bubbleImage->type = Platform::ImageType::Simple;
    GameObject* icon = Markers::NewChild(bubble, "Emoji", {76.0f, 76.0f}, {0.0f, 6.0f});
    _imgEmoji = Markers::AddImage(icon, "", "UIAtlas");
    _imgEmoji->type = Platform::ImageType::Simple;
    _imgEmoji->preserveAspect = true;
    bubble->SetActive(false);

    Markers::SyncVisible(_marker, gameObject()->activeInHierarchy());
}

GameObject* HeadTips::BarHolder() const {
    return _imgProgress ? _imgProgress->gameObject()->parent() : nullptr;
}

GameObject* HeadTips::PayHolder() const {
    return _txtMsg ? _txtMsg->gameObject()->parent() : nullptr;
}

GameObject* HeadTips::Bubble() const {
    return _imgEmoji ? _imgEmoji->gameObject()->parent() : nullptr;
}

Platform::TweenHandle HeadTips::ShowProgress(float time, std::function<void()> callback) {
    Build();
    GameObject* bar = BarHolder();
    bar->SetActive(true);
    Reveal();
    Platform::DOKill(*_imgProgress);
    _imgProgress->fillAmount = 0.0f;
    Platform::ObjectRef<GameObject> barRef(bar);
    auto tween = Platform::DOFloat(
        _imgProgress, [](Platform::Image& i) { return i.fillAmount; },
        [](Platform::Image& i, float v) { i.fillAmount = v; }, 1.0f, time);
    tween->SetEase(Platform::Ease::Linear);
    tween->OnComplete([barRef, self = Platform::ObjectRef<HeadTips>(this), callback = std::move(callback)]() {
        Ended(self, barRef);
        if (callback) callback();
    });
    return tween;
}

void HeadTips::ShowPay(int value) {
    Build();
    if (DataManager* data = GameEntry::Data()) data->AddMoney(value);
    GameObject* pay = PayHolder();
    pay->SetActive(true);
    Reveal();
    if (AudioManager* audio = GameEntry::Audio()) audio->PlaySound(kPaySound);

    Platform::DOKill(*_payGroup);
    Platform::DOKill(_txtMsg->transform());
    _payGroup->alpha = 1.0f;
    std::string message = UtilExtension::int2String(value);
    message.insert(message.begin(), '+');
    _txtMsg->SetText(message);
    auto* rect = _txtMsg->gameObject()->GetComponent<Platform::RectTransform>();
    rect->SetAnchoredPositionY(kPayStartY);

    auto rise = Platform::DOLocalMoveY(_txtMsg->transform(), kPayEndY, kPaySeconds);
    rise->SetEase(Platform::Ease::Linear).SetUpdate(true);
    auto fade = Platform::DOFloat(
        _payGroup, [](Platform::CanvasGroup& g) { return g.alpha; },
        [](Platform::CanvasGroup& g, float v) { g.alpha = v; }, 0.0f, kPaySeconds);
    Platform::ObjectRef<GameObject> payRef(pay);
    Platform::ObjectRef<Platform::RectTransform> rectRef(rect);
    fade->SetEase(Platform::Ease::Linear).SetUpdate(true);
    fade->OnComplete([payRef, rectRef, self = Platform::ObjectRef<HeadTips>(this)]() {
        if (Platform::RectTransform* r = rectRef.Get()) r->SetAnchoredPositionY(kPayStartY);
        Ended(self, payRef);
    });
}

void HeadTips::ShowEmoji(EmojiType emoji) {
    ShowEmoji(EnumName(emoji));
}

void HeadTips::ShowEmoji(std::string_view member) {
    Build();
    const std::string sprite = std::string(kEmojiPrefix) + std::string(member);
    // Headless runs may have no atlas index at all; then the name is all there is to go by.
    AtlasManager* atlases = AtlasManager::Existing();
    const bool indexed =
        atlases && std::any_of(atlases->AtlasDatas.begin(), atlases->AtlasDatas.end(),
                               [](const AtlasData& a) { return a.Type == AtlasType::UIAtlas; });
    const bool known =
        !member.empty() && (!indexed || atlases->FindRect(AtlasType::UIAtlas, sprite) != nullptr);
    if (!known) Platform::Log::Warning("表情图片不存在: " + sprite);
    // Without its sprite the icon stays empty: the bubble still pops, with nothing in it.
    _imgEmoji->SetSprite("UIAtlas", known ? sprite : "");
    _imgEmoji->color.a = known ? 1.0f : 0.0f;

    GameObject* bubble = Bubble();
    Platform::DOKill(bubble->transform());
    bubble->SetActive(true);
    Reveal();
    bubble->transform().localScale = glm::vec3(0.0f);
    auto grow = Platform::DOScale(bubble->transform(), 1.0f, kEmojiPopSeconds);
    grow->SetEase(Platform::Ease::OutBack).SetUpdate(true);
    auto shrink = Platform::DOScale(bubble->transform(), 0.0f, kEmojiPopSeconds);
    Platform::ObjectRef<GameObject> bubbleRef(bubble);
    shrink->SetEase(Platform::Ease::InBack).SetDelay(kEmojiHoldSeconds).SetUpdate(true);
    shrink->OnComplete([bubbleRef, self = Platform::ObjectRef<HeadTips>(this)]() { Ended(self, bubbleRef); });
}

bool HeadTips::ProgressShown() const {
    GameObject* bar = BarHolder();
    return bar && bar->activeSelf();
}

bool HeadTips::PayShown() const {
    GameObject* pay = PayHolder();
    return pay && pay->activeSelf();
}

bool HeadTips::EmojiShown() const {
    GameObject* bubble = Bubble();
    return bubble && bubble->activeSelf();
}

void HeadTips::OnEnable() {
    Markers::SyncVisible(_marker, true);
}

void HeadTips::OnDisable() {
    Markers::SyncVisible(_marker, false);
}

// The widgets live on the screen layer, so they face the camera by construction; what is left
// after each frame is to follow the owner's activity (a dog parked in its pool takes its marker
// with it). A marker with nothing on show is switched off too, so that a crowd of idle dogs costs
// the screen layout nothing; showing anything switches it back on at once. Between those
// moments there is nothing to follow, so the marker sits out the after-update pass until a
// widget shows (Reveal), one ends (its tween's completion) or the owner is switched off and on
// (OnDisable/OnEnable): a crowd of dogs costs the pass only the markers that changed.
void HeadTips::LateUpdate() {
    Markers::SyncVisible(_marker, gameObject()->activeInHierarchy() && AnythingShown());
    RestLateUpdate();
}

bool HeadTips::AnythingShown() const {
    return ProgressShown() || PayShown() || EmojiShown();
}

void HeadTips::Ended(const Platform::ObjectRef<HeadTips>& tips,
                     const Platform::ObjectRef<GameObject>& widget) {
    if (GameObject* w = widget.Get()) w->SetActive(false);
    if (HeadTips* t = tips.Get()) t->WakeLateUpdate(); // the marker may have nothing left on show
}

void HeadTips::Reveal() {
    WakeLateUpdate();
    Markers::SyncVisible(_marker, gameObject()->activeInHierarchy());
}

void HeadTips::OnDestroy() {
    Markers::DestroyMarker(_marker);
    Component_Ex::OnDestroy();
}

} // namespace Quillon
