#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/FontLibrary.h"

namespace Quillon::Platform {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

// How a piece of UI text looks and fits its box. Sizes are drawable pixels.
struct TextStyle {
    float size = 24.0f;
    glm::vec4 colour{1.0f};
    bool bold = false;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool wrap = true;     // break lines at the box width (between words, or between CJK characters)
    bool richText = true; // honour <color=…>, <b>, <i>, <size=…> tags
    float lineSpacing = 1.0f;
    bool bestFit = false; // shrink (down to minSize) until the text fits the box
    float minSize = 10.0f;
    float sizeTagScale = 1.0f; // pixels per unit of a <size=N> tag
    float alpha = 1.0f;        // multiplies every colour (a canvas group's alpha)
    glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f; // pixels; legibility over the 3D world
    glm::vec4 shadowColour{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 shadowOffset{0.0f, 2.0f};
};

// One stretch of a line in a single font, size and colour.
struct TextRun {
    std::string text; // UTF-8
    glm::vec4 colour{1.0f};
    ImFont* font = nullptr;
    float size = 0.0f; // size handed to ImGui
    float x = 0.0f;    // from the line's left end
    float y = 0.0f;    // from the line's top, so that mixed sizes share a baseline
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;  // without trailing spaces
    float height = 0.0f; // including line spacing
    float top = 0.0f;    // from the block's top
};

// Laid-out text: lines of runs ready to draw, and the size the text takes.
struct TextBlock {
    std::vector<TextLine> lines;
    glm::vec2 size{0.0f};
    float fontSize = 0.0f; // after best fit
};

// Turns UI text into lines: rich-text tags, line breaks at spaces and between CJK characters
// (keeping closing punctuation such as "，" or "。" off the start of a line), explicit newlines,
// best fit. Characters the fonts have not baked yet are reported to the font library.
class TextLayout {
public:
    // maxWidth <= 0: no wrapping; maxHeight <= 0: no height limit for best fit.
    static TextBlock Layout(FontLibrary& fonts, std::string_view text, const TextStyle& style, float maxWidth,
                            float maxHeight = 0.0f);

    struct StyledChar {
        char32_t c;
        glm::vec4 colour;
        bool bold;
        float size;
    };
    // The characters of `text` with the style each one ends up with.
    static std::vector<StyledChar> Parse(std::string_view text, const TextStyle& style);

    // Parses a rich-text colour: #RGB, #RRGGBB, #RRGGBBAA or a name such as "red".
    static bool ParseColour(std::string_view value, glm::vec4& out);
};

} // namespace Quillon::Platform
