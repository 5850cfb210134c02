#pragma once
// Small helpers that the panels share: building their templates out of rect transforms,
// images, texts and buttons on the 1080x1920 canvas; localised texts; the tips line; the
// tutorial and interface-visibility flags; the click sound.
//
// New templates describe their pieces with the definition structs and designated initialisers,
// naming only what differs from the defaults:
//     Label(card, {.name = "Text_Title", .text = Loc("任务"), .fontSize = 58, .size = {560, 80},
//                  .pos = {0, 605}, .look = LabelLook::Caption});
//     Picture(card, {.name = "Icon", .sprite = "Icon_Task", .size = {96, 96}, .pos = {-380, 605}});
//     auto [root, page, card, title] = Popup<Page_Task>(scene, parent, {.name = Name, .card = {960, 1360}});
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/Palette.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Quillon::Platform {
class Scene;
} // namespace Quillon::Platform

namespace Quillon {

class MyButton;

namespace PanelKit {

// The palette's colours under the names the older templates use.
inline constexpr glm::vec4 kInk = Palette::Ink;
inline constexpr glm::vec4 kInkSoft = Palette::InkSoft;
inline constexpr glm::vec4 kWhite = Palette::White;
inline constexpr glm::vec4 kCream = Palette::Cream;
inline constexpr glm::vec4 kDim = Palette::Dim;
inline constexpr glm::vec4 kGreen = Palette::Green;

// Body text on the 1080x1920 canvas is never smaller than this (12 sp on a 360 dp phone): labels
// shrink to fit their boxes, but not below it.
inline constexpr float kMinBodyText = 36.0f;
// The smallest size a label of `fontSize` shrinks to: `fraction` of it, yet not below the body
// text's floor (a smaller label keeps its own size).
float ShrinkFloor(float fontSize, float fraction);

// How a label looks: plain text; a caption (bold white with a soft dark outline, for headers
// and coloured buttons); the HUD's look (bold white, dark outline and a drop shadow).
enum class LabelLook { Plain, Caption, Outlined };

// A colour a definition may leave unset (the look's own colour is used then); it takes a
// palette colour or four components: `.color = Palette::Gold`, `.color = {1, 0.9f, 0.5f, 1}`.
struct LookColour {
    constexpr LookColour() = default;
    constexpr LookColour(const glm::vec4& colour) : value(colour), set(true) {}
    constexpr LookColour(float r, float g, float b, float a) : value(r, g, b, a), set(true) {}
    glm::vec4 value{0.0f};
    bool set = false;
};

// A text element: placed like Node (anchor, size, anchored position; pivot at its centre).
// `key` makes it a localised label that follows the language; otherwise `text` stands as it is.
struct LabelDef {
    std::string name{};
    std::string text{};
    std::string key{};
    float fontSize = 44.0f;
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 size{400.0f, 80.0f};
    glm::vec2 pos{0.0f, 0.0f};
    LookColour color{}; // Ink for plain labels, white for the others
    Platform::TextAnchor align = Platform::TextAnchor::MiddleCenter;
    bool bold = false; // captions and the HUD's look are always bold
    LabelLook look = LabelLook::Plain;
    bool wrap = true;
};

// A picture element. UI-atlas sprites keep the sliced default (frames, bars); pictures of the
// other atlases (building icons) are drawn whole, keeping their aspect.
struct PictureDef {
    std::string name{};
    std::string sprite{};
    std::string atlas = "UIAtlas";
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 pos{0.0f, 0.0f};
    glm::vec4 color = Palette::White;
    std::optional<Platform::ImageType> type{};
    bool raycast = false; // whether the picture catches the pointer
};

Platform::Text* Label(Platform::GameObject* parent, const LabelDef& def);
// Gives a text made elsewhere a look (its font size set first: the outline follows it).
void ApplyLook(Platform::Text* text, LabelLook look);
Platform::Image* Picture(Platform::GameObject* parent, const PictureDef& def);

// The preamble every dialog shares: a root named `name` stretched over the panel layer, the
// dim backdrop that swallows taps on the world behind, and (when `card` has a size) the card
// "Main" with the panel sheet, its header strip and, when `title` is set, the header's title.
struct PopupDef {
    std::string name{};
    glm::vec2 card{0.0f, 0.0f};
    glm::vec2 pos{0.0f, 40.0f};
    std::string title{}; // text as shown (already localised)
    float header = 160.0f;
    float dim = Palette::Dim.a;
    bool fades = false; // a CanvasGroup on the root for panels that fade in and out
};
struct PopupFrame {
    Platform::GameObject* root = nullptr;
    Platform::GameObject* card = nullptr;
    Platform::Text* title = nullptr;
};
template <class Page> struct PopupParts {
    Platform::GameObject* root = nullptr;
    Page* page = nullptr;
    Platform::GameObject* card = nullptr;
    Platform::Text* title = nullptr;
};
// The root alone (the panel component goes on it before its children are made).
Platform::GameObject* PopupRoot(Platform::Scene& scene, Platform::GameObject* parent, const PopupDef& def);
// The backdrop, the card and its title under a root made by PopupRoot.
PopupFrame PopupDressing(Platform::GameObject* root, const PopupDef& def);
template <class Page>
PopupParts<Page> Popup(Platform::Scene& scene, Platform::GameObject* parent, const PopupDef& def) {
    Platform::GameObject* root = PopupRoot(scene, parent, def);
    Page* page = root->AddComponent<Page>();
    const PopupFrame frame = PopupDressing(root, def);
    return {root, page, frame.card, frame.title};
}

// An empty element under `parent`: anchored at `anchor` (pivot at its centre) with a size and
// an anchored position (y up).
Platform::GameObject* Node(Platform::GameObject* parent, const std::string& name, glm::vec2 anchor,
                           glm::vec2 size, glm::vec2 pos = {0, 0});
// An element stretched over its parent.
Platform::GameObject* Fill(Platform::GameObject* parent, const std::string& name);
Platform::Image* Picture(Platform::GameObject* parent, const std::string& name, const std::string& atlas,
                         const std::string& sprite, glm::vec2 anchor, glm::vec2 size, glm::vec2 pos = {0, 0},
                         glm::vec4 color = kWhite);
Platform::Text* Label(Platform::GameObject* parent, const std::string& name, const std::string& text,
                      float fontSize, glm::vec2 anchor, glm::vec2 size, glm::vec2 pos = {0, 0},
                      glm::vec4 color = kInk, Platform::TextAnchor align = Platform::TextAnchor::MiddleCenter,
                      bool bold = false);
// A button with a sprite background and, when `caption` is not empty, a bold white caption
// child "Text".
MyButton* Button(Platform::GameObject* parent, const std::string& name, const std::string& sprite,
                 glm::vec2 anchor, glm::vec2 size, glm::vec2 pos = {0, 0}, const std::string& caption = {},
                 float fontSize = 44.0f);
// The dark full-screen backdrop of a dialog; it swallows taps on the world behind.
Platform::GameObject* Backdrop(Platform::GameObject* root);
// Widens a small control's hit area to `size` (centred on it) without changing its picture: an
// invisible child catches the finger for it.
void HitPad(MyButton* button, glm::vec2 size);
// A round close button at the top right of `parent`.
MyButton* CloseButton(Platform::GameObject* parent, const std::string& name, glm::vec2 pos);
// A money or diamond price: the currency icon left of a number text (returned).
Platform::Text* Price(Platform::GameObject* parent, const std::string& name, bool diamonds, glm::vec2 anchor,
                      glm::vec2 pos, float fontSize = 44.0f);

// Localised text of a key.
std::string Loc(const std::string& key);
// Localised text of a key with "**" replaced by `part`.
std::string LocWith(const std::string& key, const std::string& part);
// "/m" after a per-minute figure, in the player's language ("/分").
std::string PerMinute();
// Shows one child of `group` (index), hides the others.
void ShowOnlyChild(Platform::GameObject* group, int index);
void SetActive(Platform::GameObject* object, bool active);

// The tips line: the toast (with its advert offer) shows the message; the key is also
// recorded for the run (tests read it).
void ShowTips(const std::string& key);
const std::vector<std::string>& ShownTips();

bool IsTutorialDone();
// The game manager's flag: the interface is shown (alpha 1) or hidden by the player.
bool ShowUIFlag();
// Plays a clip when the sound volume is exactly 1.
void PlayAtFullVolume(const std::string& clip);

} // namespace PanelKit
} // namespace Quillon
