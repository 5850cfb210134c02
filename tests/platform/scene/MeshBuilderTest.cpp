/*
 * Checks the meshes MeshBuilder produces: winding, normals, triangle counts, colours and bounds.
 * Solids are built under several transforms and passed to ExpectOutwardFlatFaces, which recomputes
 * each face normal from the positions and compares it with the stored ones. Further tests merge
 * parts into one mesh, append a finished mesh with a tint or a mirroring scale, and collapse a
 * part to nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "platform/scene/MeshBuilder.h"

namespace Quillon::Platform {
namespace {

using M = MeshBuilder;
const glm::vec4 kRed{1, 0, 0, 1};

// Every triangle of a convex solid must face away from `inside`, and carry its own face normal.
void ExpectOutwardFlatFaces(const MeshData& mesh, const glm::vec3& inside, const std::string& what) {
    ASSERT_FALSE(mesh.Empty()) << what;
    // Writing the bound as i + 2 keeps it correct for an empty index list, where size() - 2 would
    // wrap around.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product follows the winding, so swapped indices flip n and fail the check
        // below. A triangle without area gives NaN here, which fails both comparisons too.
        const glm::vec3 n = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
        // The sign test is enough only because the solids are convex: an inner point then lies
        // behind every face. A concave shape could fail it with correct winding.
        EXPECT_GT(glm::dot(n, centroid - inside), 0.0f) << what << " triangle " << i / 3;
        for (const MeshVertex* v : {&a, &b, &c})
            EXPECT_GT(glm::dot(v->normal, n), 0.999f) << what;
    }
}

TEST(MeshBuilder, PrimitivesAreClosedFlatAndFaceOutwards) {
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&, const glm::mat4&)> build;
        size_t triangles;
        glm::vec3 inside{0.0f}; // a point the faces look away from, before the transform
    };
    // Counts follow from the sides. A wall of n quads has 2n triangles and a cap of n corners has
    // n - 2, so the closed 8-sided cylinder has 16 + 2 * 6 = 28. The sphere has 6 triangles at
    // each pole and two bands of 12 between them. The disc has no inside, so a point below it is
    // used, which demands that it faces up.
    const Case cases[] = {
        {"box",
         [](MeshBuilder& b, const glm::mat4& m) {
             b.Box({1, 2, 3}, kRed, m);
         },
         12},
        {"cylinder", [](MeshBuilder& b, const glm::mat4& m) { b.Cylinder(0.5f, 0.5f, 2, 8, kRed, m); },
         16 + 12},
        {"frustum", [](MeshBuilder& b, const glm::mat4& m) { b.Cylinder(0.6f, 0.2f, 1, 6, kRed, m); },
         12 + 8},
        {"cone", [](MeshBuilder& b, const glm::mat4& m) { b.Cone(0.5f, 1, 5, kRed, m); }, 5 + 3},
        {"sphere", [](MeshBuilder& b, const glm::mat4& m) { b.Sphere(1, 4, 6, kRed, m); }, 6 + 6 + 2 * 12},
        // Ends hidden inside other parts are left open.
        {"open tube",
         [](MeshBuilder& b, const glm::mat4& m) { b.Cylinder(0.5f, 0.4f, 2, 8, kRed, m, M::Caps::None); },
         16},
        {"tube closed on top",
         [](MeshBuilder& b, const glm::mat4& m) { b.Cylinder(0.5f, 0.4f, 2, 8, kRed, m, M::Caps::Top); },
         16 + 6},
        {"disc", [](MeshBuilder& b, const glm::mat4& m) { b.Disc(0.5f, 8, kRed, m); }, 6, {0, -1, 0}},
    };
    const glm::vec3 at(2.0f, -1.0f, 4.0f);
    // The uneven scale catches normals that are merely rotated or scaled like positions: they
    // would no longer be perpendicular to the stretched faces.
    const glm::mat4 transforms[] = {glm::mat4(1.0f), M::Trs(at, {30, 60, 10}, {2.0f, 0.5f, 1.0f}),
                                    // A mirroring scale must not turn the solid inside out.
                                    M::Trs(at, {0, 20, 0}, {-1.0f, 1.0f, 1.0f})};
    for (const Case& c : cases) {
        for (size_t t = 0; t < std::size(transforms); ++t) {
            MeshBuilder b;
            c.build(b, transforms[t]);
            // The reference point goes through the same matrix as the mesh, with w = 1 so that the
            // translation applies to it as well.
            const glm::vec3 inside = glm::vec3(transforms[t] * glm::vec4(c.inside, 1));
            ExpectOutwardFlatFaces(b.Mesh(), inside, std::string(c.name) + " transform " + std::to_string(t));
            EXPECT_EQ(b.Mesh().TriangleCount(), c.triangles) << c.name;
        }
    }
}

TEST(MeshBuilder, PartsMergeWithTheirColoursAndPlaces) {
    MeshBuilder b;
    b.Box({1, 1, 1}, {1, 0, 0, 1}, M::Trs({-3, 0, 0}));
    b.Sphere(0.5f, 4, 4, {0, 0, 1, 1}, M::Trs({3, 0, 0})); // a ring on the equator
    const MeshData mesh = b.Build();
    // The box spans x from -3.5 to -2.5 and the sphere from 2.5 to 3.5. Neither part crosses zero,
    // so the sign of x tells below which colour a vertex must have.
    EXPECT_EQ(mesh.BoundsMin().x, -3.5f);
    EXPECT_EQ(mesh.BoundsMax().x, 3.5f);
    for (const MeshVertex& v : mesh.vertices) {
        const Rgba8 expected = v.position.x < 0 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255};
        EXPECT_EQ(v.colour, expected);
    }
    for (std::uint32_t i : mesh.indices)
        EXPECT_LT(i, mesh.vertices.size());
}

TEST(MeshBuilder, AppendTintsAndMovesAnotherMesh) {
    const MeshData part = MeshBuilder().Box({1, 1, 1}, {1, 1, 1, 1}).Build();
    MeshBuilder b;
    b.Append(part, M::Trs({0, 5, 0}), {0.5f, 1, 1, 1});
    b.Append(part, M::Trs({0, -5, 0}, {}, {-1, 1, 1}));
    EXPECT_EQ(b.Mesh().TriangleCount(), 24u);
    // Half of 255 is 127.5, which has to round up to 128 rather than be cut to 127.
    EXPECT_EQ(b.Mesh().vertices.front().colour.r, 128);
    EXPECT_EQ(b.Mesh().BoundsMax().y, 5.5f);
    const MeshData mesh = b.Build();
    MeshData upper, lower;
    // Parts keep the order they were appended in: 12 triangles of 3 indices make the first 36
    // entries the tinted box and the next 36 the mirrored one.
    for (size_t i = 0; i < 36; ++i)
        upper.indices.push_back(mesh.indices[i]);
    for (size_t i = 36; i < 72; ++i)
        lower.indices.push_back(mesh.indices[i]);
    // Both halves get the whole vertex list because the indices count from the start of the merged
    // mesh.
    upper.vertices = lower.vertices = mesh.vertices;
    ExpectOutwardFlatFaces(upper, {0, 5, 0}, "tinted copy");
    ExpectOutwardFlatFaces(lower, {0, -5, 0}, "mirrored copy");
}

TEST(MeshBuilder, ZeroScalePartsAddNothing) {
    MeshBuilder b;
    // At zero scale all corners fall on one point, so no face has a direction to take a normal
    // from.
    b.Box({1, 1, 1}, kRed, M::Trs({0, 0, 0}, {}, {0, 0, 0}));
    EXPECT_TRUE(b.Mesh().Empty());
}

} // namespace
} // namespace Quillon::Platform
