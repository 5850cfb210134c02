/*
 * Checks the triangles that FillTriangles makes for a partly shown image, on a unit square with y
 * up. Area measures how much they cover and Covers tells whether a point is shown, so each table
 * case is checked for both amount and place. A second test steps the radial fills from empty to
 * full and tries amounts outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/ImageFill.h"

namespace Quillon::Platform {
namespace {

// Every three points form one triangle. Sizes are added without sign, so winding does not matter,
// while overlapping triangles count twice and make the sum too large. A 0.3-wide strip cut into
// two triangles gives 0.15 + 0.15 = 0.3.
float Area(const std::vector<glm::vec2>& t) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const glm::vec2 a = t[i + 1] - t[i], b = t[i + 2] - t[i];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

// Whether a point of the unit square is covered by the fill.
bool Covers(const std::vector<glm::vec2>& t, glm::vec2 p) {
    // The sign tells on which side of the line from a to b the point c lies; zero means on the
    // line.
    const auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const float d1 = side(t[i], t[i + 1], p), d2 = side(t[i + 1], t[i + 2], p),
                    d3 = side(t[i + 2], t[i], p);
        // For a point inside, all three signs agree, whichever way the triangle winds. Zeros are
        // let in, so a point on an edge counts as covered.
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

TEST(ImageFill, CoversTheShareOfTheImageItShould) {
    struct Case {
        FillSpec fill;
        float area;
        glm::vec2 inside, outside; // a point that must be shown and one that must not
    };
    const Case cases[] = {
        {{FillMethod::Horizontal, 0, true, 0.3f}, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        {{FillMethod::Horizontal, 1, true, 0.3f}, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {{FillMethod::Vertical, 0, true, 0.75f}, 0.75f, {0.5f, 0.1f}, {0.5f, 0.9f}},
        {{FillMethod::Vertical, 1, true, 0.25f}, 0.25f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        // A quarter turn clockwise from the bottom is the lower-left quarter on screen.
        {{FillMethod::Radial360, 0, true, 0.25f}, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
        {{FillMethod::Radial360, 0, false, 0.25f}, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
        {{FillMethod::Radial360, 2, true, 0.5f}, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {{FillMethod::Radial360, 0, true, 1.0f}, 1.0f, {0.9f, 0.1f}, {-1.0f, -1.0f}},
        {{FillMethod::Radial180, 0, true, 0.5f}, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {{FillMethod::Radial90, 0, true, 0.5f}, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {{FillMethod::Radial90, 2, false, 0.5f}, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
    };
    for (const Case& c : cases) {
        const auto tris = FillTriangles(c.fill);
        const std::string what = "method " + std::to_string(static_cast<int>(c.fill.method)) + " origin " +
                                 std::to_string(c.fill.origin) + " amount " + std::to_string(c.fill.amount);
        EXPECT_NEAR(Area(tris), c.area, 1e-4f) << what;
        EXPECT_TRUE(Covers(tris, c.inside)) << what;
        EXPECT_FALSE(Covers(tris, c.outside)) << what;
        // Area and sample points could both be right while a triangle reaches beyond the image, so
        // each corner is checked too.
        for (const glm::vec2& p : tris) {
            EXPECT_GE(p.x, 0.0f);
            EXPECT_LE(p.x, 1.0f);
            EXPECT_GE(p.y, 0.0f);
            EXPECT_LE(p.y, 1.0f);
        }
    }
}

TEST(ImageFill, GrowsSteadilyAndStaysInRange) {
    for (FillMethod method : {FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360}) {
        float previous = 0.0f;
        for (int step = 0; step <= 20; ++step) {
            // The direction flips at every step, so the area must not shrink as the amount rises,
            // whichever way the fill turns.
            const float area = Area(FillTriangles({method, 3, step % 2 == 0, step / 20.0f}));
            EXPECT_GE(area, previous - 1e-5f);
            previous = area;
        }
        EXPECT_NEAR(previous, 1.0f, 1e-4f);
    }
    EXPECT_TRUE(FillTriangles({FillMethod::Radial360, 0, true, 0.0f}).empty());
    // Amounts are clamped: -2 acts like 0 and gives no triangles, and 7 below acts like 1 and
    // fills the square.
    EXPECT_TRUE(FillTriangles({FillMethod::Horizontal, 0, true, -2.0f}).empty());
    EXPECT_NEAR(Area(FillTriangles({FillMethod::Vertical, 0, true, 7.0f})), 1.0f, 1e-5f);
}

} // namespace
} // namespace Quillon::Platform
