/*
 * Assembles panel elements in layers: Node makes a placed object, Picture, Label and Button put
 * components on it, and CloseButton, Price and PopupDressing are combined from those. A dialog is
 * built in a fixed order, which Popup follows: PopupRoot, the page component, then PopupDressing.
 * The helpers after the builders handle localised text, child visibility, tips and sound, and
 * reach their managers through GameEntry. Shown tips are recorded in a service of the current game
 * rather than in a global.
 */
#include "ui/kit/PanelKit.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "core/LocalizationText.h"
#include "data/GuideProgress.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/GameManager.h"
#include "ui/MyButton.h"
#include "world/markers/TipsManager.h"

namespace Quillon::PanelKit {

using Platform::GameObject;

// The parent must exist, because the new object is created in the parent's scene.
GameObject* Node(GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                 glm::vec2 pos) {
    GameObject* obj = Platform::NewUiObject(parent->scene(), name, parent);
    Platform::RectOf(obj)->Place(anchor, size, pos);
    return obj;
}

GameObject* Fill(GameObject* parent, const std::string& name) {
    GameObject* obj = Platform::NewUiObject(parent->scene(), name, parent);
    Platform::RectOf(obj)->Stretch();
    return obj;
}

Platform::Image* Picture(GameObject* parent, const std::string& name, const std::string& atlas,
                         const std::string& sprite, glm::vec2 anchor, glm::vec2 size, glm::vec2 pos,
                         glm::vec4 color) {
    auto* image = Node(parent, name, anchor, size, pos)->AddComponent<Platform::Image>();
    image->SetSprite(atlas, sprite);
    image->color = color;
    // Pictures let the pointer through, so an icon laid over a button does not take its taps.
    image->raycastTarget = false;
    if (atlas != "UIAtlas") {
        image->type = Platform::ImageType::Simple;
        image->preserveAspect = true;
    }
    return image;
}

// At a fraction of 0.6, size 80 may shrink to 48, size 56 stops at 36 because 33.6 is below the
// body floor, and size 24 stays at 24. For fractions up to 1 the result never exceeds fontSize.
float ShrinkFloor(float fontSize, float fraction) {
    return std::max(std::min(fontSize, kMinBodyText), fontSize * fraction);
}

Platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                      glm::vec2 anchor, glm::vec2 size, glm::vec2 pos, glm::vec4 color,
                      Platform::TextAnchor align, bool bold) {
    auto* label = Node(parent, name, anchor, size, pos)->AddComponent<Platform::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = align;
    label->bold = bold;
    // Best fit works between fontSize and this floor; the default button caption of 44 can shrink
    // to 36.
    label->bestFit = true;
    label->minFontSize = ShrinkFloor(fontSize, 0.6f);
    return label;
}

void ApplyLook(Platform::Text* text, LabelLook look) {
    // Plain changes nothing, so it does not take off a look applied earlier. Caption below leaves
    // wrapping and the shrink floor as they were.
    if (look == LabelLook::Plain) return;
    text->bold = true;
    if (look == LabelLook::Caption) {
        text->outlineColor = Palette::CaptionOutline;
        text->outlineWidth = 2.0f;
        return;
    }
    // The HUD's look: no wrapping, a dark outline as thick as the size asks, a soft drop shadow.
    text->wrap = false;
    // Replaces the floor set by Label with a lower one, since an unwrapped line has only shrinking
    // to fit its box: size 80 goes from 48 to 40, while size 44 keeps 36.
    text->minFontSize = ShrinkFloor(text->fontSize, 0.5f);
    text->outlineColor = Palette::Outline;
    // The outline steps with the size: 44 gets 4, 36 gets 3.
    text->outlineWidth = text->fontSize >= 40.0f ? 4.0f : 3.0f;
    text->shadowColor = {0.0f, 0.0f, 0.0f, 0.35f};
    text->shadowOffset = {0.0f, -4.0f};
}

Platform::Text* Label(GameObject* parent, const LabelDef& def) {
    GameObject* obj = Node(parent, def.name, def.anchor, def.size, def.pos);
    Platform::Text* label = nullptr;
    // A key wins over `text`, which is then ignored. The localised component is used through the
    // same Text pointer, so the styling below serves both kinds.
    if (!def.key.empty()) {
        auto* local = obj->AddComponent<LocalizationText>();
        local->Key = def.key;
        local->text = def.key; // until it localises itself on its first frame
        label = local;
    } else {
        label = obj->AddComponent<Platform::Text>();
        label->text = def.text;
    }
    label->fontSize = def.fontSize;
    // The set flag, not the value, marks a colour as given, so a fully transparent one is still
    // honoured.
    label->color = def.color.set                  ? def.color.value
                   : def.look == LabelLook::Plain ? Palette::Ink
                                                  : Palette::White;
    label->alignment = def.align;
    label->bold = def.bold;
    label->wrap = def.wrap;
    label->bestFit = true;
    label->minFontSize = ShrinkFloor(def.fontSize, 0.6f);
    // Comes last because it reads the font size and overrides bold, wrap and the floor set above:
    // an Outlined label ends up bold and unwrapped whatever the definition says.
    ApplyLook(label, def.look);
    return label;
}

Platform::Image* Picture(GameObject* parent, const PictureDef& def) {
    auto* image = Node(parent, def.name, def.anchor, def.size, def.pos)->AddComponent<Platform::Image>();
    image->SetSprite(def.atlas, def.sprite);
    image->color = def.color;
    image->raycastTarget = def.raycast;
    // An explicit type decides alone and the atlas no longer matters. Only Simple keeps the
    // aspect; another type fills the given size.
    if (def.type) {
        image->type = *def.type;
        image->preserveAspect = *def.type == Platform::ImageType::Simple;
    } else if (def.atlas != "UIAtlas") {
        image->type = Platform::ImageType::Simple;
        image->preserveAspect = true;
    }
    return image;
}

GameObject* PopupRoot(Platform::Scene& scene, GameObject* parent, const PopupDef& def) {
    GameObject* root = Platform::NewUiObject(scene, def.name, parent);
    Platform::RectOf(root)->Stretch();
    if (def.fades) root->AddComponent<Platform::CanvasGroup>();
    return root;
}

PopupFrame PopupDressing(GameObject* root, const PopupDef& def) {
    PopupFrame frame{root, nullptr, nullptr};
    // The backdrop is made before the card so that it lies behind it. Only the alpha of its colour
    // is replaced by the definition's dim.
    Backdrop(root)->GetComponent<Platform::Image>()->color.a = def.dim;
    // A card needs both sides positive. Otherwise the frame comes back with a null card and title,
    // which callers must expect.
    if (def.card.x <= 0.0f || def.card.y <= 0.0f) return frame;
    frame.card = Node(root, "Main", {0.5f, 0.5f}, def.card, def.pos);
    frame.card->AddComponent<Platform::Image>()->SetSprite("UIAtlas", "Panel_Bg");
    // Positions count upwards from the card's centre. For a card 1360 high the top is 680; a
    // header of 160 is centred at 600, flush with the upper edge, and the title sits at 605.
    const float top = def.card.y / 2.0f;
    Picture(frame.card, {.name = "Header",
                         .sprite = "Panel_Header",
                         .size = {def.card.x, def.header},
                         .pos = {0.0f, top - def.header / 2.0f}});
    if (!def.title.empty())
        frame.title = Label(frame.card, {.name = "Text_Title",
                                         .text = def.title,
                                         .fontSize = 56.0f,
                                         .size = {def.card.x - 200.0f, 80.0f},
                                         .pos = {0.0f, top - 75.0f},
                                         .look = LabelLook::Caption});
    return frame;
}

MyButton* Button(GameObject* parent, const std::string& name, const std::string& sprite, glm::vec2 anchor,
                 glm::vec2 size, glm::vec2 pos, const std::string& caption, float fontSize) {
    GameObject* obj = Node(parent, name, anchor, size, pos);
    obj->AddComponent<Platform::Image>()->SetSprite("UIAtlas", sprite);
    auto* button = obj->AddComponent<MyButton>();
    if (!caption.empty()) {
        // The caption box is 30 narrower and 10 lower than the button, so a long caption shrinks
        // before it touches the border. An empty caption makes no child at all.
        Platform::Text* text = Label(obj, "Text", caption, fontSize, {0.5f, 0.5f}, size - glm::vec2(30, 10),
                                     {0, 4}, kWhite, Platform::TextAnchor::MiddleCenter, true);
        text->outlineColor = {0.0f, 0.0f, 0.0f, 0.35f};
        text->outlineWidth = 2.0f;
    }
    return button;
}

GameObject* Backdrop(GameObject* root) {
    GameObject* dim = Fill(root, "Backdrop");
    auto* image = dim->AddComponent<Platform::Image>();
    image->color = kDim;
    image->raycastTarget = true;
    return dim;
}

void HitPad(MyButton* button, glm::vec2 size) {
    auto* pad = Node(button->gameObject(), "HitPad", {0.5f, 0.5f}, size)->AddComponent<Platform::Image>();
    // Alpha 0 keeps the pad out of sight while raycastTarget still makes it a pointer target.
    pad->color = {1.0f, 1.0f, 1.0f, 0.0f};
    pad->raycastTarget = true;
}

MyButton* CloseButton(GameObject* parent, const std::string& name, glm::vec2 pos) {
    // Anchored to the parent's top right corner, so negative offsets move it inwards. The pad of
    // 144 around the 110 button adds 17 on each side.
    MyButton* button = Button(parent, name, "Btn_Red", {1.0f, 1.0f}, {110, 110}, pos);
    Picture(button->gameObject(), "X", "UIAtlas", "Close_X", {0.5f, 0.5f}, {64, 64});
    HitPad(button, {144, 144});
    return button;
}

Platform::Text* Price(GameObject* parent, const std::string& name, bool diamonds, glm::vec2 anchor,
                      glm::vec2 pos, float fontSize) {
    // The icon and the number sit side by side around the group's centre.
    GameObject* group = Node(parent, name + "Group", anchor, {300, 70}, pos);
    // The icon covers -100 to -40 and the number's box -35 to 155, leaving a gap of 5. Left
    // alignment keeps the number beside the icon however many digits it has.
    Picture(group, "Icon", "UIAtlas", diamonds ? "Icon_Diamond" : "Icon_Money", {0.5f, 0.5f}, {60, 60},
            {-70, 0});
    Platform::Text* text = Label(group, name, "0", fontSize, {0.5f, 0.5f}, {190, 70}, {60, 2}, kWhite,
                                 Platform::TextAnchor::MiddleLeft, true);
    text->outlineColor = {0.0f, 0.0f, 0.0f, 0.35f};
    text->outlineWidth = 2.0f;
    return text;
}

std::string Loc(const std::string& key) {
    return UtilExtension::AsLocalization(key);
}

std::string PerMinute() {
    const std::string text = Loc("每分钟后缀");
    // An empty text or the key itself counts as a missing translation and falls back to "/m".
    return text.empty() || text == "每分钟后缀" ? std::string("/m") : text;
}

std::string LocWith(const std::string& key, const std::string& part) {
    std::string text = Loc(key);
    const size_t at = text.find("**");
    // Only the first marker is replaced: "a**b**" with "5" becomes "a5b**". A text without a
    // marker is returned unchanged.
    if (at != std::string::npos) text.replace(at, 2, part);
    return text;
}

void ShowOnlyChild(GameObject* group, int index) {
    if (!group) return;
    const auto& children = group->children();
    // Indices are compared as int, so -1 or an index past the end matches no child and hides them
    // all.
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->SetActive(static_cast<int>(i) == index);
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

namespace {
struct TipRecord {
    std::vector<std::string> tips;
};
// Creates the record on first use and returns null without a current game. Being a service of that
// game, the list belongs to it and is not carried into another one.
TipRecord* Tips() {
    Platform::Game* game = Platform::Game::Current();
    if (!game) return nullptr;
    if (TipRecord* record = game->FindService<TipRecord>()) return record;
    game->SetService<TipRecord>(std::make_shared<TipRecord>());
    return game->FindService<TipRecord>();
}
} // namespace

void ShowTips(const std::string& key) {
    // The raw key is recorded before display, whether or not a tips manager exists; only the log
    // fallback localises it here.
    if (TipRecord* record = Tips()) record->tips.push_back(key);
    if (TipsManager* tips = GameEntry::Tips())
        tips->ShowTips(key);
    else
        Platform::Log::Info("提示: " + Loc(key));
}

const std::vector<std::string>& ShownTips() {
    // Stands in when there is no game, so the returned reference is still valid. Otherwise the
    // reference is to the live list, which grows with later tips.
    static const std::vector<std::string> none;
    TipRecord* record = Tips();
    return record ? record->tips : none;
}

bool IsTutorialDone() {
    return GuideProgress::IsComplete();
}

bool ShowUIFlag() {
    GameManager* gm = GameEntry::GM();
    // Without a game manager the interface counts as shown.
    return !gm || gm->ShowUI;
}

void PlayAtFullVolume(const std::string& clip) {
    AudioManager* audio = GameEntry::Audio();
    // The comparison is exact: at 0.9 the clip is skipped, not played more quietly.
    if (audio && audio->SoundVolume() == 1.0f) audio->PlaySound(clip);
}

} // namespace Quillon::PanelKit
