/*
 * Converts stored values between integer, float and text. The numeric readers take the value's own
 * type first, then the other numeric type, then text through ParseNumber, and a number that fails
 * the range checks gives nothing instead of being clamped.
 */
#include "platform/store/SettingValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Quillon::Platform {

namespace {

std::optional<int32_t> WholeNumber(double value) {
    // The upper bound is exclusive and exact: 2^31 as a double.
    constexpr double kMin = static_cast<double>(std::numeric_limits<int32_t>::min());
    constexpr double kEnd = static_cast<double>(std::numeric_limits<int32_t>::max()) + 1.0;
    // These tests must come before the cast, which is undefined for a number out of range.
    // 2147483647.0 passes, while 2147483648.0 and 2.5 are refused.
    if (!std::isfinite(value) || std::trunc(value) != value || value < kMin || value >= kEnd)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<float> FloatInRange(double value) {
    // 1e39 is refused, since a float ends near 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

template <class Number> std::string ShortestText(Number value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

} // namespace

SettingType TypeOf(const SettingValue& value) {
    // Relies on the variant listing its types in the order of SettingType's numbers 0, 1 and 2.
    // Reordering either would mislabel rows in saved files.
    return static_cast<SettingType>(value.index());
}

std::optional<double> ParseNumber(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // "12 apples" parses as 12 but stops before the end, so the second test refuses it. "inf" and
    // "nan" do pass here; AsInt and AsFloat turn them away with their finite checks.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::optional<int32_t> AsInt(const SettingValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return *number;
    if (const auto* real = std::get_if<float>(&value)) return WholeNumber(static_cast<double>(*real));
    const auto parsed = ParseNumber(std::get<std::string>(value));
    return parsed ? WholeNumber(*parsed) : std::nullopt;
}

std::optional<float> AsFloat(const SettingValue& value) {
    if (const auto* real = std::get_if<float>(&value)) return *real;
    // Integers beyond 2^24 may be rounded: 16777217 becomes 16777216.
    if (const auto* number = std::get_if<int32_t>(&value)) return static_cast<float>(*number);
    const auto parsed = ParseNumber(std::get<std::string>(value));
    return parsed ? FloatInRange(*parsed) : std::nullopt;
}

std::optional<std::string> AsText(const SettingValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    return ShortestText(std::get<float>(value));
}

std::string Describe(const SettingValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return "integer " + std::to_string(*number);
    if (const auto* real = std::get_if<float>(&value)) return "float " + ShortestText(*real);
    constexpr std::size_t kMax = 80;
    std::string text = std::get<std::string>(value);
    if (text.size() > kMax) {
        std::size_t cut = kMax;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to where
        // one starts. With a three-byte character at bytes 79 to 81, the cut goes from 80 to 79
        // and the character is left out whole.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text = text.substr(0, cut) + "…";
    }
    return "text \"" + text + "\"";
}

} // namespace Quillon::Platform
