#pragma once
// Reads a value back from stored JSON text with the checks that nlohmann's own conversions leave
// out. nlohmann converts any JSON number to any arithmetic type with a plain cast, so a stored
// 1e300 read as an int is undefined behaviour. Here a number that does not fit the target (a
// fraction or a value beyond the range of an integer, a value beyond a float's range, a
// non-finite value for an integer) throws json::out_of_range, just as a value of the wrong kind
// throws json::type_error; GameDataManager::GetObject answers the default for both.
//
// Covers the arithmetic types, enumerations and std::vector of them; any other type is read
// by its own from_json, which must use StoredJson::Get for its numbers (Serialization does).
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace Quillon::StoredJson {

template <class T> T Get(const nlohmann::json& json);

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

[[noreturn]] inline void OutOfRange(const nlohmann::json& json, const char* type) {
    throw nlohmann::json::out_of_range::create(406, "stored number " + json.dump() + " does not fit " + type,
                                               &json);
}

template <class T> T Integer(const nlohmann::json& json) {
    using Limits = std::numeric_limits<T>;
    if (json.is_number_unsigned()) {
        const uint64_t value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(Limits::max())) OutOfRange(json, "an integer");
        return static_cast<T>(value);
    }
    if (json.is_number_integer()) {
        const int64_t value = json.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (value < 0 || static_cast<uint64_t>(value) > static_cast<uint64_t>(Limits::max()))
                OutOfRange(json, "an integer");
        } else {
            if (value < static_cast<int64_t>(Limits::min()) || value > static_cast<int64_t>(Limits::max()))
                OutOfRange(json, "an integer");
        }
        return static_cast<T>(value);
    }
    // A float that holds a whole number in range. The bounds are exact powers of two as doubles;
    // the upper one is exclusive (max + 1 rounds to the next power of two for 64-bit types).
    const double value = json.get<double>();
    const double lowest = static_cast<double>(Limits::min());
    const double end = static_cast<double>(Limits::max()) + 1.0;
    if (!std::isfinite(value) || std::trunc(value) != value || value < lowest || value >= end)
        OutOfRange(json, "an integer");
    return static_cast<T>(value);
}

template <class T> T Real(const nlohmann::json& json) {
    const double value = json.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max()))
        OutOfRange(json, "a float");
    return static_cast<T>(value);
}

} // namespace detail

template <class T> T Get(const nlohmann::json& json) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Get<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_same_v<T, bool>) {
        return json.get<bool>(); // nlohmann takes only true and false here
    } else if constexpr (std::is_arithmetic_v<T>) {
        // nlohmann would take true as 1; only numbers are numbers here.
        if (!json.is_number())
            throw nlohmann::json::type_error::create(
                302, std::string("type must be number, but is ") + json.type_name(), &json);
        if constexpr (std::is_integral_v<T>)
            return detail::Integer<T>(json);
        else
            return detail::Real<T>(json);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array())
            throw nlohmann::json::type_error::create(
                302, std::string("type must be array, but is ") + json.type_name(), &json);
        T list;
        list.reserve(json.size());
        for (const nlohmann::json& entry : json)
            list.push_back(Get<typename T::value_type>(entry));
        return list;
    } else {
        return json.get<T>();
    }
}

} // namespace Quillon::StoredJson
