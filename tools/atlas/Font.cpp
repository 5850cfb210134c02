/*
 * Turns a line of text into one distance-field Shape that can be combined like the drawn shapes.
 * Load reads the font file; Text then decodes the UTF-8, sets out pen positions, merges a distance
 * bitmap per glyph into a shared grid and wraps that in a GridNode, which samples it on demand.
 * The grid belongs to the returned Shape, so the text doesn't depend on the Font afterwards.
 */
#include "Font.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace Quillon::Tools {

// info points into data rather than copying it, so the two live together and data must not change
// after stbtt_InitFont.
struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

namespace {

constexpr int kPad = 16;            // distance field reach around each glyph, grid pixels
constexpr float kCapPixels = 72.0f; // resolution of the field
constexpr float kOnEdge = 128.0f;
// One pixel of distance is worth 8 byte steps, so the byte falls from 128 on the outline to 0 at
// 16 pixels outside.
constexpr float kPerPixel = kOnEdge / kPad;

std::vector<int> DecodeUtf8(const std::string& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int cp = c, extra = 0;
        if (c >= 0xF0)
            cp = c & 0x07, extra = 3;
        else if (c >= 0xE0)
            cp = c & 0x0F, extra = 2;
        else if (c >= 0xC0)
            cp = c & 0x1F, extra = 1;
        ++i;
        // Each following byte adds six bits: E4 BD A0 grows from 0x4 to 0x13D to 0x4F60. The size
        // check ends a sequence cut short by the end of the text.
        for (int k = 0; k < extra && i < s.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

// A distance grid (grid pixels, positive outside) placed in design space.
class GridNode : public SdfNode {
public:
    GridNode(std::vector<float> grid, int w, int h, Vec2 origin, float unitsPerPixel)
        : _grid(std::move(grid)), _w(w), _h(h), _origin(origin), _k(unitsPerPixel) {}

    float Distance(Vec2 p) const override {
        const float gx = (p.x - _origin.x) / _k - 0.5f, gy = (p.y - _origin.y) / _k - 0.5f;
        const float cx = std::clamp(gx, 0.0f, static_cast<float>(_w - 1));
        const float cy = std::clamp(gy, 0.0f, static_cast<float>(_h - 1));
        // Stopping at _w - 2 and _h - 2 keeps the right and lower neighbours inside the grid.
        const int x0 = std::min(static_cast<int>(cx), _w - 2), y0 = std::min(static_cast<int>(cy), _h - 2);
        const float fx = cx - x0, fy = cy - y0;
        auto at = [&](int x, int y) { return _grid[static_cast<size_t>(y) * _w + x]; };
        const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
        const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
        const float inside = top + (bottom - top) * fy;
        // Beyond the grid, the distance to its edge is added to the edge value, so a point 10
        // pixels out from a cell holding 16 reads 26.
        const float outside = Length({gx - cx, gy - cy});
        return (inside + outside) * _k;
    }
    Box Bounds() const override { return {_origin.x, _origin.y, _origin.x + _w * _k, _origin.y + _h * _k}; }

private:
    std::vector<float> _grid;
    int _w, _h;
    Vec2 _origin;
    float _k;
};

} // namespace

bool Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    auto face = std::make_shared<Face>();
    face->data.assign(std::istreambuf_iterator<char>(in), {});
    if (face->data.empty()) return false;
    if (!stbtt_InitFont(&face->info, face->data.data(), stbtt_GetFontOffsetForIndex(face->data.data(), 0)))
        return false;
    // Replaced only after the checks pass, so a failed load leaves an earlier font in use.
    _face = std::move(face);
    return true;
}

Shape Font::Text(const std::string& utf8, Vec2 centre, float height) const {
    if (!_face) return {};
    const stbtt_fontinfo* info = &_face->info;
    int x0, y0, x1, y1;
    stbtt_GetCodepointBox(info, 'H', &x0, &y0, &x1, &y1);
    const float scale = kCapPixels / static_cast<float>(std::max(1, y1 - y0));
    const std::vector<int> codepoints = DecodeUtf8(utf8);

    // Pen positions along the baseline.
    std::vector<float> pen;
    float x = kPad;
    for (size_t i = 0; i < codepoints.size(); ++i) {
        pen.push_back(x);
        int advance, bearing;
        stbtt_GetCodepointHMetrics(info, codepoints[i], &advance, &bearing);
        x += advance * scale;
        if (i + 1 < codepoints.size())
            x += stbtt_GetCodepointKernAdvance(info, codepoints[i], codepoints[i + 1]) * scale;
    }
    const int w = static_cast<int>(std::ceil(x)) + kPad;
    const int h = static_cast<int>(kCapPixels * 1.6f) + 2 * kPad;
    const float baseline = kPad + kCapPixels * 1.25f;
    std::vector<float> grid(static_cast<size_t>(w) * h, static_cast<float>(kPad));

    for (size_t i = 0; i < codepoints.size(); ++i) {
        int gw = 0, gh = 0, xoff = 0, yoff = 0;
        unsigned char* sdf =
            stbtt_GetCodepointSDF(info, scale, codepoints[i], kPad, static_cast<unsigned char>(kOnEdge),
                                  kPerPixel, &gw, &gh, &xoff, &yoff);
        // Glyphs without an outline, such as a space, have no bitmap; their advance is already
        // counted in pen.
        if (!sdf) continue;
        const int ox = static_cast<int>(std::lround(pen[i])) + xoff,
                  oy = static_cast<int>(std::lround(baseline)) + yoff;
        for (int gy = 0; gy < gh; ++gy) {
            for (int gx = 0; gx < gw; ++gx) {
                const int tx = ox + gx, ty = oy + gy;
                if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
                const float d = (kOnEdge - sdf[gy * gw + gx]) / kPerPixel;
                float& cell = grid[static_cast<size_t>(ty) * w + tx];
                // Neighbouring fields overlap by their padding; keeping the smaller distance gives
                // the union of the glyphs.
                cell = std::min(cell, d);
            }
        }
        stbtt_FreeSDF(sdf, nullptr);
    }
    const float k = height / kCapPixels;
    const float inkWidth = x - kPad;
    // Centres on the advance width and on half the capital height. For height 18, k is 0.25 and
    // the baseline, at grid row 106, lands 26.5 - 17.5 = 9 below centre.
    const Vec2 origin{centre.x - (kPad + inkWidth * 0.5f) * k, centre.y - (baseline - kCapPixels * 0.5f) * k};
    return Shape(std::make_shared<const GridNode>(std::move(grid), w, h, origin, k));
}

} // namespace Quillon::Tools
