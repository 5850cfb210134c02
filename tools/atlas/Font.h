// Text as shapes: glyphs of a packaged TrueType font turned into a distance field, so words and
// numbers on badges get the same outlines and anti-aliasing as every other shape.
#pragma once

#include "Shape.h"

#include <memory>
#include <string>

namespace Quillon::Tools {

class Font {
public:
    // Loads the font file; returns false (and text becomes empty shapes) when it cannot.
    bool Load(const std::string& path);
    bool Loaded() const { return _face != nullptr; }

    // A line of text (UTF-8) whose cap height is `height` design units, centred on `centre`.
    Shape Text(const std::string& utf8, Vec2 centre, float height) const;

private:
    struct Face;
    std::shared_ptr<const Face> _face;
};

} // namespace Quillon::Tools
