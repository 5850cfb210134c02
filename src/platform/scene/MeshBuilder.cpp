/*
 * Collects coloured parts into one triangle list. A primitive works out the corners of its flat
 * faces around its own origin, Outward fixes their order, and Face applies the part's transform,
 * computes the normal and adds vertices and indices to mesh_. Append bypasses Face and copies a
 * finished mesh with its own normals. Faces share no vertices, which keeps the shading flat. Parts
 * pile up in mesh_ in call order until Clear.
 */
#include "platform/scene/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace Quillon::Platform {

namespace {

// Newell's method: robust for any planar polygon, whatever its first corners look like.
glm::vec3 PolygonNormal(const std::vector<glm::vec3>& corners) {
    // The summed vector is twice the polygon's area long, and its sign follows the corner order.
    // Corners (0,0,0), (0,0,1), (1,0,0) give (0,1,0).
    glm::vec3 n(0.0f);
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3& a = corners[i];
        const glm::vec3& b = corners[(i + 1) % corners.size()];
        n += glm::vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    // Same direction as cross(b - a, c - a) for a triangle.
    const float len = glm::length(n);
    // Corners on one line or in one point sum to zero; Face looks for that zero vector and skips
    // the polygon.
    return len > 0.0f ? n / len : glm::vec3(0.0f);
}

glm::vec3 Centroid(const std::vector<glm::vec3>& corners) {
    glm::vec3 c(0.0f);
    for (const glm::vec3& p : corners)
        c += p;
    return c / static_cast<float>(corners.size());
}

glm::vec3 Transform(const glm::mat4& m, const glm::vec3& p) {
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

// Orders a convex primitive's face so that it faces away from the primitive's inside.
std::vector<glm::vec3> Outward(std::vector<glm::vec3> corners, const glm::vec3& outward) {
    // Only the sign of the dot product counts, so outward need not be unit length. A collapsed
    // face gives 0 and keeps its order.
    if (glm::dot(PolygonNormal(corners), outward) < 0.0f) std::reverse(corners.begin(), corners.end());
    return corners;
}

} // namespace

Rgba8 Rgba8::FromFloat(const glm::vec4& c) {
    const auto to8 = [](float v) {
        // Clamping first keeps the cast in range, and the added half rounds to nearest: 0.5
        // becomes 128, and 1.0 gives 255.5, cut to 255.
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

glm::vec3 MeshData::BoundsMin() const {
    glm::vec3 lo(0.0f);
    for (size_t i = 0; i < vertices.size(); ++i)
        lo = i == 0 ? vertices[i].position : glm::min(lo, vertices[i].position);
    return lo;
}

glm::vec3 MeshData::BoundsMax() const {
    glm::vec3 hi(0.0f);
    for (size_t i = 0; i < vertices.size(); ++i)
        hi = i == 0 ? vertices[i].position : glm::max(hi, vertices[i].position);
    return hi;
}

glm::mat4 MeshBuilder::Trs(const glm::vec3& position, const glm::vec3& eulerDegrees, const glm::vec3& scale) {
    // Each call multiplies on the right, so a point meets the last one first: with scale 2 on X
    // and a Y turn of 90, (1,0,0) becomes (2,0,0) and then (0,0,-2).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(eulerDegrees.y), glm::vec3(0, 1, 0));
    m = glm::rotate(m, glm::radians(eulerDegrees.x), glm::vec3(1, 0, 0));
    m = glm::rotate(m, glm::radians(eulerDegrees.z), glm::vec3(0, 0, 1));
    return glm::scale(m, scale);
}

void MeshBuilder::Face(const std::vector<glm::vec3>& localCorners, const glm::vec4& colour,
                       const glm::mat4& local) {
    if (localCorners.size() < 3) return;
    std::vector<glm::vec3> corners;
    corners.reserve(localCorners.size());
    for (const glm::vec3& p : localCorners)
        corners.push_back(Transform(local, p));
    // A mirroring transform turns the winding inside out.
    if (glm::determinant(glm::mat3(local)) < 0.0f) std::reverse(corners.begin(), corners.end());
    // Taken from the transformed corners after any reversal, so it stays right under uneven scale
    // without an inverse transpose.
    const glm::vec3 normal = PolygonNormal(corners);
    if (normal == glm::vec3(0.0f)) return; // collapsed by a zero scale

    // Must be read before the corners are added: the fan's indices count from this face's first
    // vertex.
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    const Rgba8 c = Rgba8::FromFloat(colour);
    for (const glm::vec3& p : corners)
        mesh_.vertices.push_back({p, normal, c});
    // Fans out from the first corner, which covers the polygon properly only if it is convex. Four
    // corners at base 8 give 8,9,10 and 8,10,11.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        mesh_.indices.push_back(base);
        mesh_.indices.push_back(base + i);
        mesh_.indices.push_back(base + i + 1);
    }
}

MeshBuilder& MeshBuilder::Box(const glm::vec3& size, const glm::vec4& colour, const glm::mat4& local) {
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            std::vector<glm::vec3> corners(4, glm::vec3(0.0f));
            // The signs walk round the rectangle's edge. The order is the same for both sides of
            // an axis, so Outward reverses the negative one.
            const float us[4] = {-1, 1, 1, -1};
            const float vs[4] = {-1, -1, 1, 1};
            for (int i = 0; i < 4; ++i) {
                corners[i][axis] = sign * h[axis];
                corners[i][u] = us[i] * h[u];
                corners[i][v] = vs[i] * h[v];
            }
            glm::vec3 outward(0.0f);
            outward[axis] = sign;
            Face(Outward(corners, outward), colour, local);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float radiusBottom, float radiusTop, float height, int segments,
                                   const glm::vec4& colour, const glm::mat4& local, Caps caps) {
    segments = std::max(segments, 3);
    const float hy = height * 0.5f;
    std::vector<glm::vec3> bottom, top;
    for (int i = 0; i < segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
        bottom.push_back(dir * radiusBottom + glm::vec3(0, -hy, 0));
        top.push_back(dir * radiusTop + glm::vec3(0, hy, 0));
    }
    for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % segments;
        std::vector<glm::vec3> side;
        side.push_back(bottom[i]);
        side.push_back(bottom[j]);
        // With a zero top radius both top corners are one point, so one is left out and the side
        // is a triangle. If both radii are zero, two corners remain and Face adds nothing.
        if (radiusTop > 0.0f) side.push_back(top[j]);
        side.push_back(top[i]);
        if (radiusBottom <= 0.0f) side.erase(side.begin()); // the two bottom corners coincide
        const glm::vec3 mid = Centroid(side);
        Face(Outward(side, glm::vec3(mid.x, 0.0f, mid.z)), colour, local);
    }
    const bool bottomCap = caps == Caps::Both || caps == Caps::Bottom;
    const bool topCap = caps == Caps::Both || caps == Caps::Top;
    // Both rings run the same way round, facing down, so Outward keeps the bottom and reverses the
    // top. A zero radius has no end to close.
    if (radiusBottom > 0.0f && bottomCap) Face(Outward(bottom, glm::vec3(0, -1, 0)), colour, local);
    if (radiusTop > 0.0f && topCap) Face(Outward(top, glm::vec3(0, 1, 0)), colour, local);
    return *this;
}

MeshBuilder& MeshBuilder::Disc(float radius, int segments, const glm::vec4& colour, const glm::mat4& local) {
    segments = std::max(segments, 3);
    std::vector<glm::vec3> rim;
    for (int i = 0; i < segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        rim.emplace_back(std::cos(a) * radius, 0.0f, std::sin(a) * radius);
    }
    // The rim is one face without a centre vertex, so 12 segments make 10 triangles.
    Face(Outward(rim, glm::vec3(0, 1, 0)), colour, local);
    return *this;
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, int segments, const glm::vec4& colour,
                               const glm::mat4& local) {
    return Cylinder(radius, 0.0f, height, segments, colour, local);
}

MeshBuilder& MeshBuilder::Sphere(float radius, int rings, int segments, const glm::vec4& colour,
                                 const glm::mat4& local) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    const auto point = [&](int ring, int seg) {
        const float phi = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        // For the last face seg equals segments, a full turn, which lands back on seg 0 but for
        // rounding.
        const float theta = glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(segments);
        return glm::vec3(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)) *
               radius;
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            std::vector<glm::vec3> face;
            if (r == 0) {
                face = {point(0, s), point(1, s), point(1, s + 1)}; // north pole fan
            } else if (r + 1 == rings) {
                face = {point(r, s), point(r + 1, s), point(r, s + 1)}; // south pole fan
            } else {
                face = {point(r, s), point(r + 1, s), point(r + 1, s + 1), point(r, s + 1)};
            }
            Face(Outward(face, Centroid(face)), colour, local);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Plane(float sizeX, float sizeZ, const glm::vec4& colour, const glm::mat4& local) {
    const float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
    Face(Outward({{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}}, glm::vec3(0, 1, 0)), colour,
         local);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshData& mesh, const glm::mat4& local, const glm::vec4& tint) {
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    // The inverse transpose keeps normals at right angles to their surfaces under uneven scale;
    // local must be invertible, so no axis may have zero scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(local)));
    for (const MeshVertex& v : mesh.vertices) {
        MeshVertex out = v;
        out.position = Transform(local, v.position);
        out.normal = glm::normalize(normalMatrix * v.normal);
        out.colour = Rgba8::FromFloat(v.colour.ToFloat() * tint);
        mesh_.vertices.push_back(out);
    }
    const bool mirrored = glm::determinant(glm::mat3(local)) < 0.0f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        mesh_.indices.push_back(base + mesh.indices[i]);
        // A mirroring transform turns triangles inside out; swapping the last two corners, 0,1,2
        // to 0,2,1, makes the winding match the normals again.
        mesh_.indices.push_back(base + mesh.indices[mirrored ? i + 2 : i + 1]);
        mesh_.indices.push_back(base + mesh.indices[mirrored ? i + 1 : i + 2]);
    }
    return *this;
}

} // namespace Quillon::Platform
