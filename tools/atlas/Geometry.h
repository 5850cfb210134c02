// Small value types of the icon painter: points, boxes and colours.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Quillon::Tools {

// Single-precision pi, used wherever degrees are turned into radians.
constexpr float kPi = 3.14159265358979f;

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
};

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// The sign tells the turn from a to b: with y down, (1,0) to (0,1) gives +1, a clockwise turn on
// screen.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
// Positive degrees turn clockwise on screen because y points down: (1,0) turned by 90 becomes
// (0,1), the same sense as Polar.
inline Vec2 Rotate(Vec2 p, float degrees) {
    const float r = degrees * kPi / 180.0f, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
// A point on a circle; angle in degrees, 0 pointing right, growing clockwise (y is down).
inline Vec2 Polar(Vec2 centre, float radius, float degrees) {
    const float r = degrees * kPi / 180.0f;
    return {centre.x + radius * std::cos(r), centre.y + radius * std::sin(r)};
}

// Axis-aligned box; an empty box has min > max.
struct Box {
    // The defaults are inverted so that the first Include replaces all four limits, provided
    // coordinates stay within ±1e9.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    static Box Of(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    bool Empty() const { return minX > maxX || minY > maxY; }
    // An empty box is returned as it is, since growing could make it look valid: limits 10 and 8
    // grown by 2 would become 8 to 10.
    Box Grown(float r) const { return Empty() ? *this : Box{minX - r, minY - r, maxX + r, maxY + r}; }
    Box Union(const Box& o) const {
        // A box inverted on one axis can still hold ordinary numbers on the other, so min/max
        // alone would let them leak into the result.
        if (Empty()) return o;
        if (o.Empty()) return *this;
        return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX),
                std::max(maxY, o.maxY)};
    }
    // Boxes that do not overlap give min > max, which Empty reports; boxes that merely touch give
    // zero width and do not count as empty.
    Box Intersect(const Box& o) const {
        return {std::max(minX, o.minX), std::max(minY, o.minY), std::min(maxX, o.maxX),
                std::min(maxY, o.maxY)};
    }
    void Include(Vec2 p) {
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
};

// Straight (not premultiplied) colour, components 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}
inline Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color Lighter(Color c, float t) {
    // The white target takes c's own alpha, so the mix leaves opacity unchanged.
    return Mix(c, Color{1, 1, 1, c.a}, t);
}
inline Color Darker(Color c, float t) {
    return Mix(c, Color{0, 0, 0, c.a}, t);
}
inline Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}
// Greyscale with the same brightness, for disabled looks.
inline Color Grey(Color c) {
    const float y = 0.30f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {y, y, y, c.a};
}

} // namespace Quillon::Tools
