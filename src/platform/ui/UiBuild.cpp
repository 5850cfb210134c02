/*
 * Creates UI objects under a parent and sets their rectangles, then adds images or texts to them.
 * The object functions return the object and the component functions the component, so the caller
 * can go on setting what the arguments leave out.
 */
#include "platform/ui/UiBuild.h"

#include "platform/engine/Scene.h"

namespace Quillon::Platform::UiBuild {

GameObject* Element(Scene& scene, const std::string& name, GameObject* parent, glm::vec2 anchor,
                    glm::vec2 size, glm::vec2 position) {
    GameObject* object = NewUiObject(scene, name, parent);
    object->GetComponent<RectTransform>()->Place(anchor, size, position);
    return object;
}

GameObject* Stretched(Scene& scene, const std::string& name, GameObject* parent, RectOffset margins) {
    GameObject* object = NewUiObject(scene, name, parent);
    auto* rt = object->GetComponent<RectTransform>();
    rt->Stretch();
    // The size is given relative to the parent, so margins make it negative. With left 10, right
    // 30, top 20 and bottom 40 it is {-40, -60}, and the middle moves by {-10, 10}, as y points
    // up.
    rt->sizeDelta = {-(margins.left + margins.right), -(margins.top + margins.bottom)};
    rt->SetAnchoredPosition({(margins.left - margins.right) * 0.5f, (margins.bottom - margins.top) * 0.5f});
    return object;
}

Image* AddImage(GameObject* object, const std::string& sprite, glm::vec4 colour, const std::string& atlas) {
    auto* image = object->AddComponent<Image>();
    image->SetSprite(atlas, sprite);
    image->color = colour;
    return image;
}

Text* AddText(GameObject* object, const std::string& text, float size, glm::vec4 colour, TextAnchor alignment,
              bool bold) {
    auto* t = object->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = colour;
    t->alignment = alignment;
    t->bold = bold;
    return t;
}

} // namespace Quillon::Platform::UiBuild
