#pragma once
// A piece of text in a box: size in canvas units, colour, alignment, bold, wrapping, best fit,
// rich-text tags, outline and shadow.
#include "platform/ui/Graphic.h"

#include <glm/glm.hpp>
#include <string>

namespace Quillon::Platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 40.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;
    bool richText = true;
    bool bestFit = false;
    float minFontSize = 16.0f;
    float lineSpacing = 1.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f; // canvas units
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 shadowOffset{0.0f, -3.0f}; // canvas units, y up

    virtual void SetText(const std::string& value) { text = value; }
    const std::string& GetText() const { return text; }
};

} // namespace Quillon::Platform
