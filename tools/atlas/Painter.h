// Draws shapes onto an Image in a design coordinate system (y down) that can be moved, scaled
// and rotated with a transform stack, so one motif can be drawn as a small badge or a large
// picture. Edges are anti-aliased from the shapes' signed distances.
#pragma once

#include "Image.h"
#include "Shape.h"

#include <vector>

namespace Quillon::Tools {

// How a shape is coloured: one colour, or a linear or radial blend between two.
class Paint {
public:
    Paint(Color c) : _a(c), _b(c) {} // NOLINT: a colour is a paint
    static Paint Linear(Vec2 from, Color a, Vec2 to, Color b);
    static Paint Vertical(float y0, Color top, float y1, Color bottom) {
        return Linear({0, y0}, top, {0, y1}, bottom);
    }
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);
    Color At(Vec2 p) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Kind _kind = Kind::Solid;
    Color _a, _b;
    Vec2 _p0, _p1;
    float _radius = 1.0f;
};

class Painter {
public:
    // Design units: `unitsAcross` units span the image's width; the height keeps the same scale.
    Painter(Image& target, float unitsAcross);

    // Nested frames: a point p of the new frame sits at `origin` + scale·rotate(p) of the old one.
    void Push(Vec2 origin, float scale = 1.0f, float rotateDeg = 0.0f);
    void Pop();

    // Fills a shape. `blur` (design units) softens the edge, for shadows and glows.
    void Fill(const Shape& shape, const Paint& paint, float blur = 0.0f);
    // The house style: a dark outline of `line` units around a filled shape.
    void Sticker(const Shape& shape, const Paint& fill, float line);
    // A soft drop shadow under a shape.
    void Shadow(const Shape& shape, float dy, float blur, float alpha);
    // Light band along the top and a darker band along the bottom of a shape, the flat style's
    // only shading.
    void Shade(const Shape& shape, float band, float light = 0.35f, float dark = 0.14f);

    float PixelsPerUnit() const { return _frames.back().scale; }

private:
    struct Frame {
        Vec2 origin;
        float scale = 1, cosR = 1, sinR = 0;
        Vec2 ToPixel(Vec2 p) const {
            return {origin.x + scale * (p.x * cosR - p.y * sinR),
                    origin.y + scale * (p.x * sinR + p.y * cosR)};
        }
        Vec2 ToDesign(Vec2 q) const {
            const Vec2 d = (q - origin) / scale;
            return {d.x * cosR + d.y * sinR, -d.x * sinR + d.y * cosR};
        }
    };
    Image& _img;
    std::vector<Frame> _frames;
};

} // namespace Quillon::Tools
