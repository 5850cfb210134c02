#include "core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace Quillon {

std::string ShortestDouble(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc{}) return "0";
    return std::string(buffer, end);
}

std::optional<double> ParseDouble(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

namespace {
// "0.##": up to two decimals, trailing zeros and a trailing point dropped.
std::string UpToTwoDecimals(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    // snprintf follows the C locale of the process; the game never changes LC_NUMERIC, but a
    // comma would still be normalised here so the money text never depends on it.
    for (char& c : text)
        if (c == ',') c = '.';
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text;
}

// "##": nothing for zero.
std::string Hashes(int value) {
    return value == 0 ? std::string{} : std::to_string(value);
}
} // namespace

std::string Num2String(double num) {
    if (num < 1000.0) {
        // "F0" rounds half away from zero.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f", std::round(num));
        std::string text = buffer;
        return text == "-0" ? "0" : text;
    }
    // Truncated to hundredths of the unit in one division by a power of ten: a whole amount
    // divides exactly, where dividing by 1000 and multiplying by 100 is a binary fraction just
    // below the decimal one (2 300 would print 2.29K).
    const char* suffix = "K";
    double hundredthDivisor = 10.0;
    if (num >= 1e9) {
        suffix = "B";
        hundredthDivisor = 1e7;
    } else if (num >= 1e6) {
        suffix = "M";
        hundredthDivisor = 1e4;
    }
    const double hundredths = std::floor(num / hundredthDivisor);
    return UpToTwoDecimals(hundredths / 100.0) + suffix;
}

std::string Second2Times(int second) {
    const int hours = second / 3600;
    const int minutes = second / 60 - hours * 60;
    const int seconds = second % 60;
    std::string text = Hashes(hours);
    if (second >= 3600) text += "h";
    text += Hashes(minutes);
    if (minutes > 0) text += "m";
    text += Hashes(seconds);
    if (seconds > 0) text += "s";
    return text;
}

int Second2Diamond(int second) {
    return static_cast<int>(std::ceil(static_cast<float>(second) / 60.0f));
}

} // namespace Quillon
