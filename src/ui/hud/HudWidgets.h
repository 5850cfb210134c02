#pragma once
// Small builders for the panel templates: an element placed on its parent, a picture from the
// UI atlas, a plain or localised label with the game's outlined look, a pressable button.
// Templates are code, so these keep each template readable as a list of what is where.
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/Palette.h"

#include <glm/glm.hpp>
#include <string>

namespace Quillon::Platform {
class GameObject;
class Scene;
} // namespace Quillon::Platform

namespace Quillon {

class MyButton;
class LocalizationText;

namespace HudColors {
inline constexpr glm::vec4 White = Palette::White;
inline constexpr glm::vec4 Ink = Palette::Outline; // outlines and dark labels
inline constexpr glm::vec4 Cream = Palette::Cream;
inline constexpr glm::vec4 Gold = Palette::Gold;
inline constexpr glm::vec4 Shade = Palette::Shade;              // pills behind counters
inline constexpr glm::vec4 Dim = Palette::Dim;                  // behind dialogs
inline constexpr glm::vec4 PausedRed{1.0f, 0.45f, 0.40f, 1.0f}; // income stopped by a full vault
inline constexpr glm::vec4 AlertRed{0.86f, 0.18f, 0.16f, 1.0f};
} // namespace HudColors

struct UiPlace {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 position{0.0f, 0.0f};
};

// An element under parent at the anchor with its size, its pivot on the anchor.
Platform::GameObject* MakeElement(Platform::Scene& scene, const std::string& name,
                                  Platform::GameObject* parent, const UiPlace& place);
// An element that fills its parent.
Platform::GameObject* MakeStretched(Platform::Scene& scene, const std::string& name,
                                    Platform::GameObject* parent);

// A UI-atlas picture on the object (Simple for icons, Sliced for frames and bars).
Platform::Image* AddSprite(Platform::GameObject* object, const std::string& sprite,
                           Platform::ImageType type = Platform::ImageType::Simple,
                           const glm::vec4& color = HudColors::White);
// A plain coloured rectangle (rounded when radius > 0).
Platform::Image* AddPlain(Platform::GameObject* object, const glm::vec4& color, float radius = 0.0f);
// A horizontal bar that fills from the left.
Platform::Image* AddFillBar(Platform::GameObject* object, const std::string& sprite, float amount = 0.0f);

// A label in the game's style: white, bold, dark outline and a soft drop shadow.
Platform::Text* AddLabel(Platform::GameObject* object, const std::string& value, float size,
                         Platform::TextAnchor align = Platform::TextAnchor::MiddleCenter,
                         const glm::vec4& color = HudColors::White);
// The same look for a text that follows the localisation table by key.
LocalizationText* AddLocalLabel(Platform::GameObject* object, const std::string& key, float size,
                                Platform::TextAnchor align = Platform::TextAnchor::MiddleCenter,
                                const glm::vec4& color = HudColors::White);
// Gives a label the outlined look (for texts made elsewhere).
void StyleLabel(Platform::Text* text, float size, Platform::TextAnchor align, const glm::vec4& color);

// The game's button on the object, its own picture as the pressed target.
MyButton* AddButton(Platform::GameObject* object);

// A round entry button of the HUD: a sprite icon, a label key under it (may be empty).
struct EntryButton {
    Platform::GameObject* root = nullptr;
    MyButton* button = nullptr;
    Platform::Image* icon = nullptr;
};
EntryButton MakeEntryButton(Platform::Scene& scene, const std::string& name, Platform::GameObject* parent,
                            const UiPlace& place, const std::string& iconSprite, const std::string& labelKey);

} // namespace Quillon
