#pragma once
// What the player reads and taps, measured on the canvas: the smallest size each shown text can
// be drawn at and the hit area of each control, so that tests can hold every panel to a phone's
// bars (text a thumb's length away stays readable, a control takes a fingertip).
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Quillon::Platform {

class Scene;
class Text;

struct UiTextSize {
    std::string path; // the object's path from the scene's root, '/' between names
    std::string text;
    // Canvas units: the font size (the best-fit floor for a text that shrinks) times the scale.
    float size = 0.0f;
    glm::vec2 box{0.0f};          // canvas units: the rectangle the text is laid out in, scaled
    const Text* source = nullptr; // valid until the UI changes (to lay the text out again)
};

struct UiTargetSize {
    std::string path;     // as a text's
    glm::vec2 size{0.0f}; // canvas units: the box around every part of it that catches the pointer
};

struct UiSizes {
    std::vector<UiTextSize> texts;
    std::vector<UiTargetSize> targets;
};

// Measures the UI shown now (layout brought up to date first). Texts count when they have
// something to show and are not faded out, masked away or off the screen; a control counts with
// the raycast targets whose presses reach it (an icon inside a larger hit box is the box).
UiSizes MeasureUiSizes(const Scene& scene);

} // namespace Quillon::Platform
