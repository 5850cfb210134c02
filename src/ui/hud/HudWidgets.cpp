/*
 * Supplies the pieces from which panel templates assemble their trees: placed or stretched
 * objects, images, labels, fill bars and buttons. The element makers create an object, and the Add
 * functions then attach a component to it and hand back the raw pointer for further tuning. Order
 * matters for buttons, because AddButton looks for an image that is already on the object.
 * MakeEntryButton chains the pieces into one round button.
 */
#include "ui/hud/HudWidgets.h"

#include "core/LocalizationText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "ui/MyButton.h"
#include "ui/kit/PanelKit.h"

namespace Quillon {

using Platform::GameObject;

GameObject* MakeElement(Platform::Scene& scene, const std::string& name, GameObject* parent,
                        const UiPlace& place) {
    GameObject* object = Platform::NewUiObject(scene, name, parent);
    auto* rect = object->GetComponent<Platform::RectTransform>();
    // With the pivot equal to the anchor, position is an inset from that point: anchor {0.5, 0}
    // puts the element's bottom centre on the parent's bottom centre, then shifts it.
    rect->pivot = place.anchor;
    rect->Place(place.anchor, place.size, place.position);
    return object;
}

GameObject* MakeStretched(Platform::Scene& scene, const std::string& name, GameObject* parent) {
    GameObject* object = Platform::NewUiObject(scene, name, parent);
    object->GetComponent<Platform::RectTransform>()->Stretch();
    return object;
}

Platform::Image* AddSprite(GameObject* object, const std::string& sprite, Platform::ImageType type,
                           const glm::vec4& color) {
    auto* image = object->AddComponent<Platform::Image>();
    image->SetSprite("UIAtlas", sprite);
    image->type = type;
    image->color = color;
    // Only Simple pictures keep their proportions; frames and bars have to stretch to their rect.
    image->preserveAspect = type == Platform::ImageType::Simple;
    return image;
}

Platform::Image* AddPlain(GameObject* object, const glm::vec4& color, float radius) {
    auto* image = object->AddComponent<Platform::Image>();
    image->color = color;
    image->cornerRadius = radius;
    return image;
}

Platform::Image* AddFillBar(GameObject* object, const std::string& sprite, float amount) {
    auto* image = AddSprite(object, sprite, Platform::ImageType::Filled);
    image->preserveAspect = false;
    image->fillMethod = Platform::ImageFillMethod::Horizontal;
    image->fillOrigin = 0;
    image->fillAmount = amount;
    // A bar only displays, so it must not take touches meant for a control around it.
    image->raycastTarget = false;
    return image;
}

void StyleLabel(Platform::Text* text, float size, Platform::TextAnchor align, const glm::vec4& color) {
    text->fontSize = size;
    text->alignment = align;
    text->color = color;
    text->bestFit = true;
    PanelKit::ApplyLook(text, PanelKit::LabelLook::Outlined);
}

Platform::Text* AddLabel(GameObject* object, const std::string& value, float size, Platform::TextAnchor align,
                         const glm::vec4& color) {
    auto* text = object->AddComponent<Platform::Text>();
    text->text = value;
    StyleLabel(text, size, align, color);
    return text;
}

LocalizationText* AddLocalLabel(GameObject* object, const std::string& key, float size,
                                Platform::TextAnchor align, const glm::vec4& color) {
    auto* text = object->AddComponent<LocalizationText>();
    text->Key = key;
    text->text = key;
    StyleLabel(text, size, align, color);
    return text;
}

MyButton* AddButton(GameObject* object) {
    auto* button = object->AddComponent<MyButton>();
    // An object without an image still gets its button; only the target graphic is left unset
    // here.
    if (auto* image = object->GetComponent<Platform::Image>()) button->targetGraphic = image;
    return button;
}

EntryButton MakeEntryButton(Platform::Scene& scene, const std::string& name, GameObject* parent,
                            const UiPlace& place, const std::string& iconSprite,
                            const std::string& labelKey) {
    EntryButton entry;
    entry.root = MakeElement(scene, name, parent, place);
    // The round face: a soft light disc behind the icon, so that it reads over any ground.
    auto* face =
        AddSprite(entry.root, "Circle_White", Platform::ImageType::Simple, {1.0f, 0.98f, 0.93f, 0.92f});
    // AddSprite has just switched the aspect on for a Simple picture; off again, the disc fills
    // the whole rect.
    face->preserveAspect = false;
    // The icon takes 78% of the button, so a 100-unit button has a 78-unit icon, raised by 6.
    GameObject* icon =
        MakeElement(scene, "Icon", entry.root, {{0.5f, 0.5f}, place.size * 0.78f, {0.0f, 6.0f}});
    entry.icon = AddSprite(icon, iconSprite);
    entry.icon->raycastTarget = false;
    if (!labelKey.empty()) {
        // The box is 50 high with its bottom 10 below the button's edge, so it overlaps the lowest
        // 40 units.
        GameObject* label = MakeElement(scene, "Text_Label", entry.root,
                                        {{0.5f, 0.0f}, {place.size.x + 30.0f, 50.0f}, {0.0f, -10.0f}});
        AddLocalLabel(label, labelKey, 36.0f);
    }
    entry.button = AddButton(entry.root);
    entry.button->targetGraphic = face;
    return entry;
}

} // namespace Quillon
