#pragma once
// Name lookup both ways for the game's enumerations. Record IDs, stored keys and tree assets
// spell enumeration members by name, so every ID enumeration is declared with QUILLON_ENUM,
// which keeps the member list as text next to the enum itself:
//
//   QUILLON_ENUM(BuildingID, None = 10000, 前厅, 休息处)
//
// Members must be contiguous from the first one's value (that is what the tables rely on).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

namespace Detail {
struct EnumNameTable {
    int32_t base = 0;
    std::vector<std::string> names;
};
// Parses "None = 10000, 前厅, 休息处" into a base value and the member names.
EnumNameTable ParseEnumMembers(std::string_view text);
} // namespace Detail

template <class E> struct EnumTraits; // specialised by QUILLON_ENUM

template <class E> const Detail::EnumNameTable& EnumTable() {
    static const Detail::EnumNameTable table = Detail::ParseEnumMembers(EnumTraits<E>::kMembers);
    return table;
}

template <class E> int EnumCount() {
    return static_cast<int>(EnumTable<E>().names.size());
}

// The member's name, or an empty text for a value outside the enumeration.
template <class E> std::string_view EnumName(E value) {
    const auto& t = EnumTable<E>();
    const int64_t i = static_cast<int64_t>(static_cast<int32_t>(value)) - t.base;
    if (i < 0 || i >= static_cast<int64_t>(t.names.size())) return {};
    return t.names[static_cast<size_t>(i)];
}

template <class E> std::optional<E> EnumFromName(std::string_view name) {
    const auto& t = EnumTable<E>();
    for (size_t i = 0; i < t.names.size(); ++i)
        if (t.names[i] == name) return static_cast<E>(t.base + static_cast<int32_t>(i));
    return std::nullopt;
}

template <class E> std::optional<E> EnumFromValue(int32_t value) {
    const auto& t = EnumTable<E>();
    if (value < t.base || value >= t.base + static_cast<int32_t>(t.names.size())) return std::nullopt;
    return static_cast<E>(value);
}

// Every member in declaration order.
template <class E> std::vector<E> EnumValues() {
    std::vector<E> values;
    const auto& t = EnumTable<E>();
    for (size_t i = 0; i < t.names.size(); ++i)
        values.push_back(static_cast<E>(t.base + static_cast<int32_t>(i)));
    return values;
}

} // namespace Quillon

#define QUILLON_ENUM(Name, ...)                                                                              \
    enum class Name : int32_t { __VA_ARGS__ };                                                               \
    template <> struct EnumTraits<Name> { static constexpr const char* kMembers = #__VA_ARGS__; }
