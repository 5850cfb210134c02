/*
 * Builds geometry as trees of small read-only nodes. The functions at the end create the leaves,
 * and the operators of Shape wrap existing shapes in a combining, growing or transforming node. A
 * distance query runs from the root down to the leaves, and each node adjusts the answer on its
 * way back up. Bounds takes the same path and tells the painter which pixels to visit, so a box
 * may be larger than its shape but must not be smaller, or part of the picture would be cut off.
 */
#include "Shape.h"

#include <utility>

namespace Quillon::Tools {

namespace {

class CircleNode : public SdfNode {
public:
    CircleNode(Vec2 c, float r) : _c(c), _r(r) {}
    float Distance(Vec2 p) const override { return Length(p - _c) - _r; }
    Box Bounds() const override { return {_c.x - _r, _c.y - _r, _c.x + _r, _c.y + _r}; }

private:
    Vec2 _c;
    float _r;
};

// Both radii must be above zero, since they are divided by.
class EllipseNode : public SdfNode {
public:
    EllipseNode(Vec2 c, float rx, float ry) : _c(c), _rx(rx), _ry(ry) {}
    float Distance(Vec2 p) const override {
        // A close approximation of the true distance that stays smooth across the edge.
        const Vec2 q = p - _c;
        const float k0 = Length({q.x / _rx, q.y / _ry});
        const float k1 = Length({q.x / (_rx * _rx), q.y / (_ry * _ry)});
        // At the centre both lengths are zero and the quotient below is undefined, so the depth to
        // the nearest edge is returned: the smaller radius, negated.
        if (k1 < 1e-6f) return -std::min(_rx, _ry);
        return k0 * (k0 - 1.0f) / k1;
    }
    Box Bounds() const override { return {_c.x - _rx, _c.y - _ry, _c.x + _rx, _c.y + _ry}; }

private:
    Vec2 _c;
    float _rx, _ry;
};

class RoundRectNode : public SdfNode {
public:
    RoundRectNode(Box b, float r) : _b(b), _r(r) {}
    float Distance(Vec2 p) const override {
        const Vec2 c{(_b.minX + _b.maxX) * 0.5f, (_b.minY + _b.maxY) * 0.5f};
        // The straight-sided core is smaller than the box by the radius on each side. Distance is
        // measured to that core and the radius is taken off at the end, which rounds the corners
        // and brings the sides back to the box.
        const Vec2 half{(_b.maxX - _b.minX) * 0.5f - _r, (_b.maxY - _b.minY) * 0.5f - _r};
        const Vec2 q{std::fabs(p.x - c.x) - half.x, std::fabs(p.y - c.y) - half.y};
        const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - _r;
    }
    Box Bounds() const override { return _b; }

private:
    Box _b;
    float _r;
};

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = Dot(ba, ba);
    // The clamp keeps the nearest point between a and b, which gives the round caps. A segment of
    // no length counts as the point a.
    const float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(pa - ba * h);
}

class PolylineNode : public SdfNode {
public:
    PolylineNode(std::vector<Vec2> pts, float hw) : _pts(std::move(pts)), _hw(hw) {
        for (Vec2 p : _pts)
            _box.Include(p);
        _box = _box.Grown(hw);
    }
    float Distance(Vec2 p) const override {
        float d = 1e9f;
        // A single point has no segment for the loop to measure, so it is drawn as a dot of radius
        // `_hw`.
        if (_pts.size() == 1) return Length(p - _pts[0]) - _hw;
        for (size_t i = 1; i < _pts.size(); ++i)
            d = std::min(d, SegmentDistance(p, _pts[i - 1], _pts[i]));
        return d - _hw;
    }
    Box Bounds() const override { return _box; }

private:
    std::vector<Vec2> _pts;
    float _hw;
    Box _box;
};

// Needs at least one point, because Distance reads the first one. The last point joins back to the
// first, so callers don't repeat it.
class PolygonNode : public SdfNode {
public:
    explicit PolygonNode(std::vector<Vec2> v) : _v(std::move(v)) {
        for (Vec2 p : _v)
            _box.Include(p);
    }
    float Distance(Vec2 p) const override {
        const size_t n = _v.size();
        // Distances stay squared until the return, so only one square root is needed per query.
        float d = Dot(p - _v[0], p - _v[0]);
        float sign = 1.0f;
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            const Vec2 e = _v[j] - _v[i], w = p - _v[i];
            const float h = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-12f), 0.0f, 1.0f);
            const Vec2 b = w - e * h;
            d = std::min(d, Dot(b, b));
            // Counts the edges crossed by a horizontal ray from p, and each crossing flips the
            // sign, so an odd number means inside whichever way the points run. Testing one end
            // with >= and the other with < counts a corner shared by two edges once.
            const bool c1 = p.y >= _v[i].y, c2 = p.y<_v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    }
    Box Bounds() const override { return _box; }

private:
    std::vector<Vec2> _v;
    Box _box;
};

class ArcNode : public SdfNode {
public:
    ArcNode(Vec2 c, float r, float from, float to, float hw) : _c(c), _r(r), _from(from), _to(to), _hw(hw) {
        _a = Polar(c, r, from);
        _b = Polar(c, r, to);
    }
    float Distance(Vec2 p) const override {
        const Vec2 q = p - _c;
        float angle = std::atan2(q.y, q.x) * 180.0f / kPi;
        // atan2 answers between -180 and 180, so the angle is brought into the full turn that
        // starts at `_from`. For an arc from 180 to 360, a point straight above the centre has
        // -90, becomes 270 and is found inside the arc.
        while (angle < _from)
            angle += 360.0f;
        while (angle >= _from + 360.0f)
            angle -= 360.0f;
        if (angle <= _to) return std::fabs(Length(q) - _r) - _hw;
        // Outside the sweep the nearest part is one of the two ends, which gives the band round
        // caps.
        return std::min(Length(p - _a), Length(p - _b)) - _hw;
    }
    Box Bounds() const override {
        // Uses the box of the whole ring whatever the sweep, which is simple and large enough.
        const float e = _r + _hw;
        return {_c.x - e, _c.y - e, _c.x + e, _c.y + e};
    }

private:
    Vec2 _c, _a, _b;
    float _r, _from, _to, _hw;
};

enum class Op { Union, Subtract, Intersect };

class CombineNode : public SdfNode {
public:
    CombineNode(Shape a, Shape b, Op op) : _a(std::move(a)), _b(std::move(b)), _op(op) {}
    float Distance(Vec2 p) const override {
        const float da = _a.Distance(p);
        switch (_op) {
        case Op::Union:
            return std::min(da, _b.Distance(p));
        case Op::Subtract:
            // Negating b's distance swaps its inside and outside. Growing the result also shrinks
            // the hole: a hole of radius 16 grown by 4 is left with radius 12, so a sticker's
            // outline runs inside holes too.
            return std::max(da, -_b.Distance(p));
        case Op::Intersect:
            return std::max(da, _b.Distance(p));
        }
        return da;
    }
    Box Bounds() const override {
        switch (_op) {
        case Op::Union:
            return _a.Bounds().Union(_b.Bounds());
        case Op::Subtract:
            return _a.Bounds();
        case Op::Intersect:
            return _a.Bounds().Intersect(_b.Bounds());
        }
        return _a.Bounds();
    }

private:
    Shape _a, _b;
    Op _op;
};

class GrowNode : public SdfNode {
public:
    GrowNode(Shape s, float r, bool onion) : _s(std::move(s)), _r(r), _onion(onion) {}
    float Distance(Vec2 p) const override {
        const float d = _s.Distance(p);
        // The onion form measures from the edge in both directions: a circle of radius 39 with a
        // half width of 1.6 becomes a ring from 37.4 to 40.6.
        return _onion ? std::fabs(d) - _r : d - _r;
    }
    // An inset keeps the original box, which still contains the smaller shape.
    Box Bounds() const override { return _s.Bounds().Grown(std::max(_r, 0.0f)); }

private:
    Shape _s;
    float _r;
    bool _onion;
};

class TransformNode : public SdfNode {
public:
    TransformNode(Shape s, Vec2 pivot, float degrees, float scale, Vec2 offset)
        : _s(std::move(s)), _pivot(pivot), _deg(degrees), _scale(scale), _offset(offset) {}
    float Distance(Vec2 p) const override {
        // Undoes the transform on the point instead of moving the shape, so the steps run in the
        // reverse order of those in Bounds. The distance is then multiplied by the scale to return
        // to outer units; the scale must be above zero.
        const Vec2 local = Rotate(p - _offset - _pivot, -_deg) / _scale + _pivot;
        return _s.Distance(local) * _scale;
    }
    Box Bounds() const override {
        const Box b = _s.Bounds();
        if (b.Empty()) return b;
        Box out;
        for (Vec2 corner :
             {Vec2{b.minX, b.minY}, Vec2{b.maxX, b.minY}, Vec2{b.minX, b.maxY}, Vec2{b.maxX, b.maxY}})
            out.Include(Rotate(corner - _pivot, _deg) * _scale + _pivot + _offset);
        return out;
    }

private:
    Shape _s;
    Vec2 _pivot;
    float _deg, _scale;
    Vec2 _offset;
};

// The node is shared and const, so copying a Shape copies a pointer and several shapes can use the
// same subtree.
template <typename T, typename... Args> Shape Make(Args&&... args) {
    return Shape(std::make_shared<const T>(std::forward<Args>(args)...));
}

// Inward mitre offset of a polygon's corners, for rounding.
std::vector<Vec2> Inset(const std::vector<Vec2>& pts, float r) {
    float area = 0.0f;
    for (size_t i = 0; i < pts.size(); ++i)
        area += Cross(pts[i], pts[(i + 1) % pts.size()]);
    const float inward = area > 0 ? 1.0f : -1.0f; // y points down: positive area is clockwise
    std::vector<Vec2> out;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        auto normal = [&](Vec2 a, Vec2 b) {
            const Vec2 d = (b - a) / std::max(Length(b - a), 1e-6f);
            return Vec2{-d.y * inward, d.x * inward};
        };
        const Vec2 n1 = normal(prev, cur), n2 = normal(cur, next);
        const float k = 1.0f + Dot(n1, n2);
        // Moves the corner until it is r away from both edges: at a right angle k is 1 and the
        // corner moves by r along each normal. The floor of 0.2 limits the move at sharp spikes to
        // about 3.2 times r.
        out.push_back(cur + (n1 + n2) * (r / std::max(k, 0.2f)));
    }
    return out;
}

} // namespace

Shape Shape::operator|(const Shape& o) const {
    // An invalid shape counts as nothing, so a union can be built up from a default Shape.
    if (!Valid()) return o;
    if (!o.Valid()) return *this;
    return Make<CombineNode>(*this, o, Op::Union);
}
Shape Shape::operator-(const Shape& o) const {
    return o.Valid() ? Make<CombineNode>(*this, o, Op::Subtract) : *this;
}
Shape Shape::operator&(const Shape& o) const {
    return Make<CombineNode>(*this, o, Op::Intersect);
}
Shape Shape::Grown(float r) const {
    return Make<GrowNode>(*this, r, false);
}
Shape Shape::Onion(float hw) const {
    return Make<GrowNode>(*this, hw, true);
}
Shape Shape::Moved(float dx, float dy) const {
    return Make<TransformNode>(*this, Vec2{}, 0.0f, 1.0f, Vec2{dx, dy});
}
Shape Shape::Rotated(float deg, Vec2 pivot) const {
    return Make<TransformNode>(*this, pivot, deg, 1.0f, Vec2{});
}
Shape Shape::Scaled(float s, Vec2 pivot) const {
    return Make<TransformNode>(*this, pivot, 0.0f, s, Vec2{});
}

Shape Circle(Vec2 c, float r) {
    return Make<CircleNode>(c, r);
}
Shape Ellipse(Vec2 c, float rx, float ry) {
    return Make<EllipseNode>(c, rx, ry);
}
Shape RoundRect(float x0, float y0, float x1, float y1, float radius) {
    const Box b = Box::Of({x0, y0}, {x1, y1});
    // The radius stops at half the shorter side, or the core in RoundRectNode would get a negative
    // size. A box 30 by 6 with a radius of 10 gets 3 and becomes a pill.
    const float r = std::min({radius, (b.maxX - b.minX) * 0.5f, (b.maxY - b.minY) * 0.5f});
    return Make<RoundRectNode>(b, r);
}
Shape Segment(Vec2 a, Vec2 b, float hw) {
    return Make<PolylineNode>(std::vector<Vec2>{a, b}, hw);
}
Shape Polyline(const std::vector<Vec2>& points, float hw) {
    return Make<PolylineNode>(points, hw);
}
Shape Polygon(std::vector<Vec2> points) {
    return Make<PolygonNode>(std::move(points));
}
Shape RoundPolygon(const std::vector<Vec2>& points, float radius) {
    // Growing by the inset amount returns the straight sides to their place and leaves outward
    // corners round. Notches that point inward stay sharp. The radius must be small enough that
    // the inset outline doesn't cross itself.
    return Polygon(Inset(points, radius)).Grown(radius);
}
Shape Arc(Vec2 c, float r, float fromDeg, float toDeg, float hw) {
    return Make<ArcNode>(c, r, fromDeg, toDeg, hw);
}

Shape Star(Vec2 c, float outer, float inner, int points, float rotationDeg) {
    std::vector<Vec2> v;
    // Outer and inner corners alternate, 180 / points degrees apart: 36 degrees for five tips.
    for (int i = 0; i < points * 2; ++i)
        v.push_back(
            Polar(c, (i % 2 == 0) ? outer : inner, rotationDeg + 180.0f * static_cast<float>(i) / points));
    return Polygon(v);
}

Shape RegularPolygon(Vec2 c, float r, int sides, float rotationDeg) {
    std::vector<Vec2> v;
    for (int i = 0; i < sides; ++i)
        v.push_back(Polar(c, r, rotationDeg + 360.0f * static_cast<float>(i) / sides));
    return Polygon(v);
}

Shape Heart(Vec2 c, float r) {
    std::vector<Vec2> v;
    const float k = r / 16.0f;
    // Stops before 64 because the polygon closes itself. The curve is defined with y upwards,
    // hence the minus below. With r = 52, k is 3.25 and the widest points lie 16 * 3.25 = 52 from
    // the centre.
    for (int i = 0; i < 64; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / 64.0f;
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s;
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        v.push_back({c.x + x * k, c.y - y * k - 1.5f * k});
    }
    return Polygon(v);
}

std::vector<Vec2> QuadCurve(Vec2 a, Vec2 control, Vec2 b, int steps) {
    std::vector<Vec2> out;
    // Gives steps + 1 points, including both ends; steps must be at least 1. The curve is pulled
    // towards the control point without reaching it, as that point weighs at most 0.5, at the
    // middle.
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps, u = 1.0f - t;
        out.push_back(a * (u * u) + control * (2 * u * t) + b * (t * t));
    }
    return out;
}

} // namespace Quillon::Tools
