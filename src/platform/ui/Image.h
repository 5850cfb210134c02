#pragma once
// A picture: a sprite from an atlas by name (or a plain coloured rectangle without one),
// simple, nine-sliced or partly filled (progress bars, countdown rings).
#include "platform/ui/Graphic.h"

#include <string>

namespace Quillon::Platform {

enum class ImageType { Simple, Sliced, Filled };
enum class ImageFillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    std::string atlas = "UIAtlas";
    std::string sprite; // "" : a plain rectangle of the colour
    ImageType type = ImageType::Sliced;
    ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: 0 bottom-left … 3
    // bottom-right. Radial180/360: 0 bottom, 1 left, 2 top, 3 right.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    float cornerRadius = 0.0f; // canvas units; plain rectangles only

    void SetSprite(std::string atlasName, std::string spriteName) {
        atlas = std::move(atlasName);
        sprite = std::move(spriteName);
    }
    void SetFillAmount(float amount);
    bool HasSprite() const { return !sprite.empty(); }
};

} // namespace Quillon::Platform
