/*
 * Turns shapes into pixels by visiting the pixels near a shape and blending each one by how far it
 * lies inside the edge. The top entry of the frame stack links design units to pixels, and Fill
 * uses it both ways: forwards to find the pixel area to visit, backwards to sample the shape and
 * the paint at a pixel's centre. Sticker, Shadow and Shade are built from Fill calls, so what is
 * drawn later covers what was drawn earlier.
 */
#include "Painter.h"

#include "Style.h"

namespace Quillon::Tools {

Paint Paint::Linear(Vec2 from, Color a, Vec2 to, Color b) {
    Paint p(a);
    p._kind = Kind::Linear;
    p._b = b;
    p._p0 = from;
    p._p1 = to;
    return p;
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer) {
    Paint p(inner);
    p._kind = Kind::Radial;
    p._b = outer;
    p._p0 = centre;
    p._radius = radius;
    return p;
}

Color Paint::At(Vec2 p) const {
    switch (_kind) {
    case Kind::Solid:
        return _a;
    case Kind::Linear: {
        const Vec2 d = _p1 - _p0;
        // Projects p onto the line between the two points. For y from 14 to 114, y = 64 gives 50 *
        // 100 / 10000 = 0.5. The floor avoids dividing by zero when both points coincide.
        const float t = Dot(p - _p0, d) / std::max(Dot(d, d), 1e-6f);
        return Mix(_a, _b, std::clamp(t, 0.0f, 1.0f));
    }
    case Kind::Radial:
        return Mix(_a, _b, std::clamp(Length(p - _p0) / _radius, 0.0f, 1.0f));
    }
    return _a;
}

Painter::Painter(Image& target, float unitsAcross) : _img(target) {
    Frame f;
    f.scale = static_cast<float>(target.Width()) / unitsAcross;
    _frames.push_back(f);
}

void Painter::Push(Vec2 origin, float scale, float rotateDeg) {
    const Frame& parent = _frames.back();
    Frame f;
    f.origin = parent.ToPixel(origin);
    f.scale = parent.scale * scale;
    const float r = rotateDeg * kPi / 180.0f;
    // Compose the rotations.
    const float c = std::cos(r), s = std::sin(r);
    f.cosR = parent.cosR * c - parent.sinR * s;
    f.sinR = parent.sinR * c + parent.cosR * s;
    _frames.push_back(f);
}

void Painter::Pop() {
    // The first frame stays, because Push and Fill read the back of the stack.
    if (_frames.size() > 1) _frames.pop_back();
}

void Painter::Fill(const Shape& shape, const Paint& paint, float blur) {
    const Frame& f = _frames.back();
    const Box b = shape.Bounds();
    if (b.Empty()) return;
    const float soft = std::max(1.0f, blur * f.scale);
    Box px;
    for (Vec2 corner :
         {Vec2{b.minX, b.minY}, Vec2{b.maxX, b.minY}, Vec2{b.minX, b.maxY}, Vec2{b.maxX, b.maxY}})
        px.Include(f.ToPixel(corner));
    px = px.Grown(soft + 1.0f);
    const int x0 = std::max(0, static_cast<int>(std::floor(px.minX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(px.minY)));
    const int x1 = std::min(_img.Width(), static_cast<int>(std::ceil(px.maxX)));
    const int y1 = std::min(_img.Height(), static_cast<int>(std::ceil(px.maxY)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p = f.ToDesign({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            const float d = shape.Distance(p) * f.scale;
            // The ramp is `soft` pixels wide and centred on the edge: with soft = 4, d = -2 gives
            // 1, d = 0 gives 0.5 and d = 2 gives 0.
            const float coverage = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            _img.BlendOver(x, y, paint.At(p), coverage);
        }
    }
}

void Painter::Sticker(const Shape& shape, const Paint& fill, float line) {
    // The larger ink shape goes underneath, so the outline lies outside the fill.
    if (line > 0) Fill(shape.Grown(line), Style::kInk);
    Fill(shape, fill);
}

void Painter::Shadow(const Shape& shape, float dy, float blur, float alpha) {
    Fill(shape.Moved(0, dy), WithAlpha(Style::kInk, alpha), blur);
}

void Painter::Shade(const Shape& shape, float band, float light, float dark) {
    // As y points down, cutting away a copy moved down leaves a strip along the top.
    if (light > 0) Fill(shape - shape.Moved(0, band), Color{1, 1, 1, light});
    if (dark > 0) Fill(shape - shape.Moved(0, -band), WithAlpha(Style::kInk, dark));
}

} // namespace Quillon::Tools
