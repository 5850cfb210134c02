#pragma once
// A JSON number read into an arithmetic type only when it fits: nlohmann converts with a plain
// cast, and a tree asset's 1e300 in an int field would be undefined behaviour.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Quillon::Platform {

template <class T> bool ReadFittingNumber(const nlohmann::json& json, T& out) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    if (!json.is_number()) return false;
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            const uint64_t value = json.get<uint64_t>();
            if (value > static_cast<uint64_t>(Limits::max())) return false;
            out = static_cast<T>(value);
            return true;
        }
        if (json.is_number_integer()) {
            const int64_t value = json.get<int64_t>();
            if (value < static_cast<int64_t>(Limits::min()) ||
                (value > 0 && static_cast<uint64_t>(value) > static_cast<uint64_t>(Limits::max())))
                return false;
            out = static_cast<T>(value);
            return true;
        }
        const double value = json.get<double>();
        if (!std::isfinite(value) || std::trunc(value) != value ||
            value < static_cast<double>(Limits::min()) || value >= static_cast<double>(Limits::max()) + 1.0)
            return false;
        out = static_cast<T>(value);
        return true;
    } else {
        const double value = json.get<double>();
        if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(Limits::max())) return false;
        out = static_cast<T>(value);
        return true;
    }
}

} // namespace Quillon::Platform
