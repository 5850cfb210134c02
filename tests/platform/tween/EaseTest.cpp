/*
 * Checks the easing functions against known values: each parameterised case pins one curve at
 * progress 0, 0.5 and 1, while separate tests cover the inner shape of InOutQuad, the name lookup
 * in both directions and the default ease.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

using namespace Quillon::Platform;

namespace {

struct EaseCase {
    Ease ease;
    float at0, atHalf, at1;
};

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, MatchesTheStandardCurveAtStartMiddleAndEnd) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, 0.0f), c.at0, 1e-5f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
    EXPECT_NEAR(Evaluate(c.ease, 1.0f), c.at1, 1e-5f);
}

// The Back curves overshoot by s = 1.70158: InBack(0.5) = 0.25 * (2.70158 * 0.5 - 1.70158).
INSTANTIATE_TEST_SUITE_P(Curves, EaseCurve,
                         ::testing::Values(EaseCase{Ease::Linear, 0.0f, 0.5f, 1.0f},
                                           EaseCase{Ease::OutQuad, 0.0f, 0.75f, 1.0f},
                                           EaseCase{Ease::InOutQuad, 0.0f, 0.5f, 1.0f},
                                           EaseCase{Ease::InBack, 0.0f, -0.0876975f, 1.0f},
                                           EaseCase{Ease::OutBack, 0.0f, 1.0876975f, 1.0f}),
                         [](const auto& info) { return std::string(EaseName(info.param.ease)); });

// Halfway, InOutQuad gives 0.5 just like Linear, so the quarter points tell them apart: 2 * 0.25 *
// 0.25 = 0.125 and 1 - 2 * 0.25 * 0.25 = 0.875, where Linear gives 0.25 and 0.75.
TEST(Ease, InOutQuadIsSlowAtBothEnds) {
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.75f), 0.875f, 1e-6f);
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack})
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    // An unknown name yields an empty optional, so a caller has to check it before use.
    EXPECT_FALSE(EaseFromName("OutBounce").has_value());
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

} // namespace
