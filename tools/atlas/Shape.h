// Shapes as signed distance fields: negative inside, positive outside, in design units. Any
// shape can be combined (union, difference, intersection), grown, moved, rotated or scaled, and
// the painter turns the distance into an anti-aliased edge.
#pragma once

#include "Geometry.h"

#include <memory>
#include <vector>

namespace Quillon::Tools {

class SdfNode {
public:
    virtual ~SdfNode() = default;
    virtual float Distance(Vec2 p) const = 0;
    virtual Box Bounds() const = 0;
};

class Shape {
public:
    Shape() = default;
    explicit Shape(std::shared_ptr<const SdfNode> node) : _node(std::move(node)) {}

    bool Valid() const { return _node != nullptr; }
    float Distance(Vec2 p) const { return _node ? _node->Distance(p) : 1e9f; }
    Box Bounds() const { return _node ? _node->Bounds() : Box{}; }

    Shape operator|(const Shape& other) const; // union
    Shape operator-(const Shape& other) const; // this without other
    Shape operator&(const Shape& other) const; // intersection
    Shape Grown(float r) const;                // outset (negative: inset); rounds corners
    Shape Moved(float dx, float dy) const;
    Shape Rotated(float degrees, Vec2 pivot) const;
    Shape Scaled(float s, Vec2 pivot) const;
    Shape Onion(float halfWidth) const; // a band of the given half width around the edge

private:
    std::shared_ptr<const SdfNode> _node;
};

Shape Circle(Vec2 c, float r);
Shape Ellipse(Vec2 c, float rx, float ry);
// Rectangle from corner to corner with rounded corners.
Shape RoundRect(float x0, float y0, float x1, float y1, float radius);
// A thick line with round caps.
Shape Segment(Vec2 a, Vec2 b, float halfWidth);
// A thick open polyline with round joints and caps.
Shape Polyline(const std::vector<Vec2>& points, float halfWidth);
// A filled polygon (any simple polygon, either winding).
Shape Polygon(std::vector<Vec2> points);
// A polygon whose corners are rounded by `radius` (it keeps its outer size).
Shape RoundPolygon(const std::vector<Vec2>& points, float radius);
// A ring sector: angles in degrees (0 right, clockwise), radius `r` to the middle of the band.
Shape Arc(Vec2 c, float r, float fromDeg, float toDeg, float halfWidth);
// A star with `points` tips.
Shape Star(Vec2 c, float outer, float inner, int points, float rotationDeg = -90.0f);
// A regular polygon.
Shape RegularPolygon(Vec2 c, float r, int sides, float rotationDeg = -90.0f);
// A classic heart, centred at c, about 2r wide.
Shape Heart(Vec2 c, float r);
// Quadratic curve sampled into a polyline.
std::vector<Vec2> QuadCurve(Vec2 a, Vec2 control, Vec2 b, int steps = 16);

} // namespace Quillon::Tools
