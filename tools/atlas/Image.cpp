/*
 * Does the pixel work of the painter's target: allocation, whole-picture adjustments and export to
 * bytes. Colour is stored multiplied by alpha, so Fade and Desaturate can work on the stored
 * values directly, while ToRgba8 divides alpha out again. ToRgba8 then spreads colour into empty
 * pixels of its output and leaves the picture itself unchanged.
 */
#include "Image.h"

#include <cmath>

namespace Quillon::Tools {

Image::Image(int width, int height)
    : _w(width), _h(height), _px(static_cast<size_t>(width) * height * 4, 0.0f) {}

void Image::Fade(float factor) {
    for (float& v : _px)
        v *= factor;
}

void Image::Desaturate(float amount) {
    for (size_t i = 0; i < _px.size(); i += 4) {
        // Brightness is a weighted sum, so taken from premultiplied channels it is premultiplied
        // too, and alpha needs no change.
        const float y = 0.30f * _px[i] + 0.59f * _px[i + 1] + 0.11f * _px[i + 2];
        for (int c = 0; c < 3; ++c)
            _px[i + c] += (y - _px[i + c]) * amount;
    }
}

namespace {
uint8_t To8(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

std::vector<uint8_t> Image::ToRgba8() const {
    std::vector<uint8_t> out(static_cast<size_t>(_w) * _h * 4, 0);
    std::vector<uint8_t> known(static_cast<size_t>(_w) * _h, 0);
    for (size_t i = 0; i < known.size(); ++i) {
        const float a = _px[i * 4 + 3];
        const uint8_t a8 = To8(a);
        // Alpha below about 0.002 rounds to 0; skipping it also keeps the division below away from
        // zero.
        if (a8 == 0) continue;
        for (int c = 0; c < 3; ++c)
            out[i * 4 + c] = To8(_px[i * 4 + c] / a);
        out[i * 4 + 3] = a8;
        known[i] = 1;
    }
    // Bleed colours two pixels outwards into the transparent surroundings.
    for (int pass = 0; pass < 2; ++pass) {
        // New pixels are marked in a copy, so a pass reads just those known at its start;
        // otherwise colour would run on along the scan.
        std::vector<uint8_t> next = known;
        for (int y = 0; y < _h; ++y) {
            for (int x = 0; x < _w; ++x) {
                const size_t i = static_cast<size_t>(y) * _w + x;
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= _w || ny >= _h) continue;
                        const size_t j = static_cast<size_t>(ny) * _w + nx;
                        if (!known[j]) continue;
                        for (int c = 0; c < 3; ++c)
                            sum[c] += out[j * 4 + c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                for (int c = 0; c < 3; ++c)
                    out[i * 4 + c] = static_cast<uint8_t>(sum[c] / count);
                next[i] = 1;
            }
        }
        known = std::move(next);
    }
    return out;
}

} // namespace Quillon::Tools
