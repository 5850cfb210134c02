#include "core/Format.h"
#include "core/Util.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Quillon;

TEST(Format, Num2StringAbbreviatesAndTruncates) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {999, "999"},          {999.99, "1000"},     {999.4, "999"},   {1000, "1K"},
        {1005, "1K"},      {1234, "1.23K"},       {1239, "1.23K"},      {15500, "15.5K"}, {999999, "999.99K"},
        {1000000, "1M"},   {1999999, "1.99M"},    {2.5e9, "2.5B"},      {1e12, "1000B"},  {12.5, "13"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(Num2String(value), text) << value;
    EXPECT_EQ(UtilExtension::int2String(1500), "1.5K");
    EXPECT_EQ(UtilExtension::float2String(2500.0f), "2.5K");
    EXPECT_EQ(UtilExtension::double2String(42.0), "42");
}

TEST(Format, Second2TimesLeavesOutZeroParts) {
    const std::pair<int, const char*> cases[] = {
        {3725, "1h2m5s"}, {3600, "1h"}, {65, "1m5s"}, {59, "59s"}, {3605, "1h5s"}, {0, ""}, {7260, "2h1m"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(Second2Times(seconds), text) << seconds;
}

TEST(Format, Second2DiamondChargesPerStartedMinute) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {60, 1}, {61, 2}, {3600, 60}, {-30, 0}};
    for (auto [seconds, diamonds] : cases) EXPECT_EQ(Second2Diamond(seconds), diamonds) << seconds;
}

TEST(Format, DoublesRoundTripAsShortestText) {
    const double values[] = {0.0, 2500.0, 0.1, 1.0 / 3.0, 1e300, -123.456, 5e-324, 46379.50001157407};
    for (double v : values) {
        const auto back = ParseDouble(ShortestDouble(v));
        ASSERT_TRUE(back.has_value()) << ShortestDouble(v);
        EXPECT_EQ(*back, v);
    }
    EXPECT_EQ(ShortestDouble(0.1), "0.1");
    EXPECT_FALSE(ParseDouble("12,5").has_value());
    EXPECT_FALSE(ParseDouble("abc").has_value());
    EXPECT_FALSE(ParseDouble("").has_value());
}
