#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Quillon::Platform {

// Colour as 8-bit RGBA, the way vertex colours are stored on the GPU.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    static Rgba8 FromFloat(const glm::vec4& c);
    glm::vec4 ToFloat() const { return glm::vec4(r, g, b, a) / 255.0f; }
    bool operator==(const Rgba8&) const = default;
};

// One vertex of a flat-shaded mesh: every face has its own corners, all carrying the face normal.
struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    Rgba8 colour;
};

// A triangle mesh on the CPU, ready to hand to the world renderer. Triangles are wound so that
// cross(b - a, c - a) points out of the solid.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices; // three per triangle

    size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;
};

} // namespace Quillon::Platform
