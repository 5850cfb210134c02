#include "platform/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace Quillon::Platform {

namespace {

struct Sweep {
    glm::vec2 centre;
    float lowDegrees; // the wedge's range, counter-clockwise from low to high
    float highDegrees;
};

Sweep RadialSweep(FillMethod method, int origin) {
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        static const Sweep corners[4] = {
            {{0, 0}, 0, 90}, {{0, 1}, -90, 0}, {{1, 1}, 180, 270}, {{1, 0}, 90, 180}};
        return corners[origin];
    }
    if (method == FillMethod::Radial180) {
        static const Sweep edges[4] = {
            {{0.5f, 0}, 0, 180}, {{0, 0.5f}, -90, 90}, {{0.5f, 1}, 180, 360}, {{1, 0.5f}, 90, 270}};
        return edges[origin];
    }
    // Radial360: a full turn starting at the named edge.
    static const float starts[4] = {-90, 180, 90, 0};
    return {{0.5f, 0.5f}, starts[origin], starts[origin] + 360};
}

// Where a ray from `c` at `degrees` leaves the unit square.
glm::vec2 BoundaryHit(const glm::vec2& c, float degrees) {
    const float a = glm::radians(degrees);
    const glm::vec2 d(std::cos(a), std::sin(a));
    float t = 1e9f;
    constexpr float eps = 1e-6f;
    if (d.x > eps) t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -eps) t = std::min(t, -c.x / d.x);
    if (d.y > eps) t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -eps) t = std::min(t, -c.y / d.y);
    return glm::clamp(c + d * t, glm::vec2(0.0f), glm::vec2(1.0f));
}

std::vector<glm::vec2> Quad(glm::vec2 lo, glm::vec2 hi) {
    return {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}};
}

} // namespace

std::vector<glm::vec2> FillTriangles(const FillSpec& fill) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return {};
    switch (fill.method) {
    case FillMethod::Horizontal:
        return fill.origin == 1 ? Quad({1.0f - amount, 0.0f}, {1.0f, 1.0f})
                                : Quad({0.0f, 0.0f}, {amount, 1.0f});
    case FillMethod::Vertical:
        return fill.origin == 1 ? Quad({0.0f, 1.0f - amount}, {1.0f, 1.0f})
                                : Quad({0.0f, 0.0f}, {1.0f, amount});
    default:
        break;
    }
    const Sweep sweep = RadialSweep(fill.method, fill.origin);
    const float span = (sweep.highDegrees - sweep.lowDegrees) * amount;
    // Clockwise on screen is a falling angle here (y points up), so it starts from the high end.
    const float from = fill.clockwise ? sweep.highDegrees - span : sweep.lowDegrees;
    const float to = from + span;

    // Boundary points at both ends of the wedge and at every square corner inside it.
    std::vector<float> angles{from};
    const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const glm::vec2& corner : corners) {
        const glm::vec2 d = corner - sweep.centre;
        if (glm::length(d) < 1e-6f) continue;
        float a = glm::degrees(std::atan2(d.y, d.x));
        while (a < from)
            a += 360.0f;
        while (a - 360.0f >= from)
            a -= 360.0f;
        if (a > from && a < to) angles.push_back(a);
    }
    angles.push_back(to);
    std::sort(angles.begin(), angles.end());

    std::vector<glm::vec2> triangles;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        if (angles[i + 1] - angles[i] < 1e-4f) continue;
        triangles.push_back(sweep.centre);
        triangles.push_back(BoundaryHit(sweep.centre, angles[i]));
        triangles.push_back(BoundaryHit(sweep.centre, angles[i + 1]));
    }
    return triangles;
}

} // namespace Quillon::Platform
