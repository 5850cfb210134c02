#pragma once
// Short forms for building UI trees in template factories and tests:
//
//   GameObject* bg = UiBuild::Element(scene, "Bg", root, {0.5f, 0.5f}, {900, 1000});
//   UiBuild::AddImage(bg, "Panel_Bg");
//   UiBuild::AddText(UiBuild::Element(scene, "Title", bg, {0.5f, 1}, {700, 90}, {0, -70}), "金库", 56);
//   GameObject* sheet = UiBuild::Stretched(scene, "down", root, {0, 0, 0, 0});
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quillon::Platform {

class Scene;

namespace UiBuild {

// An element anchored at one point of its parent (fractions), of a fixed size, its pivot at
// `position` from that point.
GameObject* Element(Scene& scene, const std::string& name, GameObject* parent, glm::vec2 anchor,
                    glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));
// An element filling its parent less the margins.
GameObject* Stretched(Scene& scene, const std::string& name, GameObject* parent, RectOffset margins = {});
// A sprite of an atlas (nine-sliced when it has a border), or a plain rectangle when `sprite` is "".
Image* AddImage(GameObject* object, const std::string& sprite, glm::vec4 colour = glm::vec4(1.0f),
                const std::string& atlas = "UIAtlas");
Text* AddText(GameObject* object, const std::string& text, float size, glm::vec4 colour = glm::vec4(1.0f),
              TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false);

} // namespace UiBuild
} // namespace Quillon::Platform
