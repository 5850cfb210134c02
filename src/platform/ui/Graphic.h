#pragma once
// Base of what a UI element shows (Image, Text): colour, the material name ("" for the default,
// "gray_mat" for the grey look), whether the pointer can hit it, and the tint a button puts on it.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>
#include <string>

namespace Quillon::Platform {

inline constexpr const char* kGreyMaterial = "gray_mat";

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    std::string material; // "" : default

    bool IsGrey() const { return material == kGreyMaterial; }
    void SetMaterial(std::string name) { material = std::move(name); }
    void SetAlpha(float a) { color.a = a; }

    // Set by the Selectable that uses this graphic as its target (pressed and disabled looks).
    glm::vec4 tint{1.0f};

    void Awake() override; // makes sure the object has a RectTransform
};

} // namespace Quillon::Platform
