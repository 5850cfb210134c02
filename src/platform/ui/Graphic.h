#pragma once
// Base of what a UI element shows (Image, Text): colour, the material name ("" for the default,
// "gray_mat" for the grey look), whether the pointer can hit it, and the tint a button puts on it.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <glm/glm.hpp>
#include <string>

namespace Quillon::Platform {

class Selectable;

inline constexpr const char* kGreyMaterial = "gray_mat";

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    std::string material; // "" : default

    bool IsGrey() const { return material == kGreyMaterial; }
    void SetMaterial(std::string name) { material = std::move(name); }
    void SetAlpha(float a) { color.a = a; }

    // The look that the Selectable using this graphic as its target puts on it (pressed,
    // disabled), worked out when read: only drawing reads it, so a headless run never pays
    // for it and a read never sees a stale one.
    glm::vec4 tint() const;
    // The Selectable that targets this graphic (it claims it on waking and every frame).
    void SetTintSource(Selectable* source);

    void Awake() override; // makes sure the object has a RectTransform

private:
    ObjectRef<Selectable> tintSource_;
};

} // namespace Quillon::Platform
