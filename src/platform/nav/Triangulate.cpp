/*
 * Cuts a polygon outline into triangles by ear clipping. TriangulateOutline puts the corner
 * indices into a counter-clockwise ring, then removes one corner a pass: a flat one silently, a
 * convex one with no other corner in its triangle as an output triangle. The triangles therefore
 * come out counter-clockwise whichever way the outline runs.
 */
#include "platform/nav/Triangulate.h"

#include <cmath>

namespace Quillon::Platform {

float SignedArea2(const std::vector<glm::vec2>& outline) {
    float area = 0.0f;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        const glm::vec2& a = outline[i];
        const glm::vec2& b = outline[(i + 1) % n];
        // The unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, twice its area.
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

namespace {

float Cross(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool InsideOrOn(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

} // namespace

std::vector<std::array<int, 3>> TriangulateOutline(const std::vector<glm::vec2>& outline) {
    std::vector<std::array<int, 3>> triangles;
    const int n = static_cast<int>(outline.size());
    if (n < 3) return triangles;
    std::vector<int> ring(n);
    // Work counter-clockwise so that a convex corner has a positive cross product.
    const bool ccw = SignedArea2(outline) >= 0.0f;
    for (int i = 0; i < n; ++i)
        ring[i] = ccw ? i : n - 1 - i;

    int guard = 0;
    while (ring.size() > 3 && guard < n * n) {
        ++guard;
        bool clipped = false;
        const int m = static_cast<int>(ring.size());
        for (int i = 0; i < m; ++i) {
            const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const glm::vec2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
            const float turn = Cross(a, b, c);
            if (std::fabs(turn) < 1e-9f) { // collinear corner: drop it
                // The erase makes m and i out of date, so the scan starts again on the shorter
                // ring.
                ring.erase(ring.begin() + i);
                clipped = true;
                break;
            }
            if (turn < 0.0f) continue; // reflex corner
            bool blocked = false;
            for (int j = 0; j < m && !blocked; ++j) {
                const int ip = ring[j];
                if (ip == ia || ip == ib || ip == ic) continue;
                const glm::vec2& p = outline[ip];
                // A corner at the same position as one of the ear's own, under another index, must
                // not block it: InsideOrOn counts the border as inside.
                if (p == a || p == b || p == c) continue;
                blocked = InsideOrOn(p, a, b, c);
            }
            if (blocked) continue;
            triangles.push_back({ia, ib, ic});
            ring.erase(ring.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break; // self-intersecting outline: keep what was clipped
    }
    // The last three corners form a triangle unless they are collinear.
    if (ring.size() == 3 && std::fabs(Cross(outline[ring[0]], outline[ring[1]], outline[ring[2]])) >= 1e-9f)
        triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

} // namespace Quillon::Platform
