// An RGBA picture in premultiplied floating point, the painter's target, and its conversion to
// the 8-bit straight-alpha pixels written to the atlas PNGs.
#pragma once

#include "Geometry.h"

#include <cstdint>
#include <vector>

namespace Quillon::Tools {

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return _w; }
    int Height() const { return _h; }
    bool Empty() const { return _w == 0 || _h == 0; }

    // Composites a straight colour with the given coverage over the pixel ("over" operator).
    void BlendOver(int x, int y, Color c, float coverage) {
        float* p = &_px[(static_cast<size_t>(y) * _w + x) * 4];
        const float a = c.a * coverage;
        const float keep = 1.0f - a;
        p[0] = c.r * a + p[0] * keep;
        p[1] = c.g * a + p[1] * keep;
        p[2] = c.b * a + p[2] * keep;
        p[3] = a + p[3] * keep;
    }
    float Alpha(int x, int y) const { return _px[(static_cast<size_t>(y) * _w + x) * 4 + 3]; }
    // Scales every pixel's opacity (keeps the picture premultiplied).
    void Fade(float factor);
    // Turns the picture grey, keeping its brightness.
    void Desaturate(float amount);

    // 8-bit straight RGBA. Fully transparent pixels next to visible ones take their neighbours'
    // colour, so that filtering in the renderer never pulls dark fringes into the edges.
    std::vector<uint8_t> ToRgba8() const;

private:
    int _w = 0, _h = 0;
    std::vector<float> _px;
};

} // namespace Quillon::Tools
