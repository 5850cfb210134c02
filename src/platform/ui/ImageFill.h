#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace Quillon::Platform {

// How much of an image is shown, for progress bars and countdown rings: horizontal or vertical
// bars, or a wedge swept around a corner (90), an edge's midpoint (180) or the centre (360).
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
// Radial180 and Radial360: 0 bottom, 1 left, 2 top, 3 right.
struct FillSpec {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    bool clockwise = true;
    float amount = 1.0f; // 0..1
};

// The shown part of a unit rectangle as triangles (three points each). Points are in the unit
// square with (0, 0) at the bottom-left and (1, 1) at the top-right; the caller maps them to the
// screen rectangle and to texture coordinates alike.
std::vector<glm::vec2> FillTriangles(const FillSpec& fill);

} // namespace Quillon::Platform
