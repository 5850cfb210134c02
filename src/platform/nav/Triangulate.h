#pragma once
// Ear-clipping triangulation of a simple polygon outline (either winding, convex or not). The
// navmesh builder feeds the walk areas to Recast as triangles.
#include <glm/vec2.hpp>

#include <array>
#include <vector>

namespace Quillon::Platform {

// Triangles as index triples into `outline`; empty when the outline has fewer than 3 corners.
// Degenerate (collinear) corners are dropped rather than producing slivers.
std::vector<std::array<int, 3>> TriangulateOutline(const std::vector<glm::vec2>& outline);

// Twice the signed area: positive for counter-clockwise outlines in the (x, y) plane.
float SignedArea2(const std::vector<glm::vec2>& outline);

} // namespace Quillon::Platform
