/*
 * Checks the texts made from numbers: shortened money, durations, the diamond price of waiting
 * time, and doubles that survive being written and read back. Most tests walk a table of inputs
 * and expected results. Money is also compared with a separate whole-number calculation over the
 * integers gathered from the shipped JSON tables, which must therefore be found under
 * QUILLON_CONTENT_DIR.
 */
#include "core/Format.h"
#include "core/Util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

using namespace Quillon;

TEST(Format, Num2StringAbbreviatesAndTruncates) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},        {999, "999"},       {999.99, "1000"}, {999.4, "999"},   {1000, "1K"},
        {1005, "1K"},    {1234, "1.23K"},    {1239, "1.23K"},  {15500, "15.5K"}, {999999, "999.99K"},
        {1000000, "1M"}, {1999999, "1.99M"}, {2.5e9, "2.5B"},  {1e12, "1000B"},  {12.5, "13"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(Num2String(value), text) << value;
    EXPECT_EQ(UtilExtension::int2String(1500), "1.5K");
    EXPECT_EQ(UtilExtension::float2String(2500.0f), "2.5K");
    EXPECT_EQ(UtilExtension::double2String(42.0), "42");
}

// 3725 is 3600 + 120 + 5, so 1h2m5s. A zero part is dropped even between two others, as in 1h5s,
// and zero seconds give an empty text.
TEST(Format, Second2TimesLeavesOutZeroParts) {
    const std::pair<int, const char*> cases[] = {
        {3725, "1h2m5s"}, {3600, "1h"}, {65, "1m5s"}, {59, "59s"}, {3605, "1h5s"}, {0, ""}, {7260, "2h1m"},
    };
    for (auto [seconds, text] : cases)
        EXPECT_EQ(Second2Times(seconds), text) << seconds;
}

// Minutes are rounded up, so 61 seconds cost 2, and a negative time costs nothing.
TEST(Format, Second2DiamondChargesPerStartedMinute) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {60, 1}, {61, 2}, {3600, 60}, {-30, 0}};
    for (auto [seconds, diamonds] : cases)
        EXPECT_EQ(Second2Diamond(seconds), diamonds) << seconds;
}

TEST(Format, DoublesRoundTripAsShortestText) {
    const double values[] = {0.0, 2500.0, 0.1, 1.0 / 3.0, 1e300, -123.456, 5e-324, 46379.50001157407};
    for (double v : values) {
        const auto back = ParseDouble(ShortestDouble(v));
        ASSERT_TRUE(back.has_value()) << ShortestDouble(v);
        // Compared exactly, since one lost bit would already be a different number.
        EXPECT_EQ(*back, v);
    }
    EXPECT_EQ(ShortestDouble(0.1), "0.1");
    // The whole text has to be a number: this is refused, not read as 12 up to the comma.
    EXPECT_FALSE(ParseDouble("12,5").has_value());
    EXPECT_FALSE(ParseDouble("abc").has_value());
    EXPECT_FALSE(ParseDouble("").has_value());
}

namespace {
// The money text worked out in whole numbers: the amount's hundredths of a K, M or B, truncated.
std::string DecimalReference(int64_t n) {
    if (n < 1000) return std::to_string(n);
    const char* suffix = n >= 1000000000 ? "B" : n >= 1000000 ? "M" : "K";
    // One hundredth of the unit, so the division counts hundredths and drops the rest: 2299 / 10
    // is 229, which splits into 2 and 29 for 2.29K.
    const int64_t divisor = n >= 1000000000 ? 10000000 : n >= 1000000 ? 10000 : 10;
    const int64_t hundredths = n / divisor;
    const int64_t whole = hundredths / 100, cents = hundredths % 100;
    char buffer[64];
    // No cents means no decimal point, 30 is printed as .3, and 5 needs the padding to become .05:
    // 1050 gives 1.05K.
    if (cents == 0)
        std::snprintf(buffer, sizeof buffer, "%lld%s", static_cast<long long>(whole), suffix);
    else if (cents % 10 == 0)
        std::snprintf(buffer, sizeof buffer, "%lld.%lld%s", static_cast<long long>(whole),
                      static_cast<long long>(cents / 10), suffix);
    else
        std::snprintf(buffer, sizeof buffer, "%lld.%02lld%s", static_cast<long long>(whole),
                      static_cast<long long>(cents), suffix);
    return buffer;
}

// Flattens a field that holds one integer or an array of them, nested or not. Other values are
// passed over, as the reference works on whole numbers only.
void CollectNumbers(const nlohmann::json& value, std::vector<int64_t>& out) {
    if (value.is_number_integer()) out.push_back(value.get<int64_t>());
    if (value.is_array())
        for (const nlohmann::json& v : value)
            CollectNumbers(v, out);
}
} // namespace

// A binary floor of a decimal printed prices 0.01 low: 2 300 as 2.29K, 2 010 000 as 2M.
TEST(Format, Num2StringTruncatesInDecimalOverEveryShippedPrice) {
    const std::pair<double, const char*> cases[] = {
        {2300, "2.3K"}, {9200, "9.2K"}, {2010000, "2.01M"}, {1100, "1.1K"}, {4.1e9, "4.1B"}, {2299, "2.29K"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(Num2String(value), text) << value;

    std::vector<int64_t> prices;
    for (const char* table : {"Building", "BuildingItem", "StudyItem", "Staff"}) {
        std::ifstream file(std::string(QUILLON_CONTENT_DIR) + "/JsonData/" + table + ".json");
        ASSERT_TRUE(file) << table;
        const nlohmann::json rows = nlohmann::json::parse(file);
        for (const nlohmann::json& row : rows)
            for (const char* field : {"Price", "Reward", "Reward2", "Reward3", "Capacity"})
                if (row.contains(field)) CollectNumbers(row[field], prices);
    }
    // Keeps the loop below from passing with little or nothing to compare, for instance when the
    // field names no longer match the tables.
    ASSERT_GT(prices.size(), 100u);
    for (int64_t price : prices)
        EXPECT_EQ(Num2String(static_cast<double>(price)), DecimalReference(price)) << price;
}
