#pragma once
// Small helpers that the building panels share: building their templates out of rect
// transforms, images, texts and buttons on the 1080x1920 canvas; localised texts; the tips
// line; the tutorial and interface-visibility flags; the click sound.
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Quillon::Platform {
class Scene;
class Image;
} // namespace Quillon::Platform

namespace Quillon {

class MyButton;

namespace PanelKit {

// Colours of the panels.
inline constexpr glm::vec4 kInk{0.24f, 0.19f, 0.16f, 1.0f};
inline constexpr glm::vec4 kInkSoft{0.45f, 0.39f, 0.34f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kCream{1.0f, 0.97f, 0.90f, 1.0f};
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 kGreen{0.30f, 0.62f, 0.25f, 1.0f};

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
// A round close button at the top right of `parent`.
MyButton* CloseButton(Platform::GameObject* parent, const std::string& name, glm::vec2 pos);
// A money or diamond price: the currency icon left of a number text (returned).
Platform::Text* Price(Platform::GameObject* parent, const std::string& name, bool diamonds, glm::vec2 anchor,
                      glm::vec2 pos, float fontSize = 44.0f);

// Localised text of a key.
std::string Loc(const std::string& key);
// Localised text of a key with "**" replaced by `part`.
std::string LocWith(const std::string& key, const std::string& part);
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
