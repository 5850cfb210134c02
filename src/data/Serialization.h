#pragma once
// Wrappers that let a list or a map be stored as one JSON object through
// GameDataManager::SetObject / GetObject:
//   Serialization<T>             {"Data": [ ... ]}
//   Serialization<TKey, TValue>  {"keys": [ ... ], "values": [ ... ]}
// The map keeps insertion order (nlohmann::ordered_map, a vector of pairs), so a map read back
// enumerates in the order it was written; the maps stored this way hold a handful of entries,
// so its linear lookup costs nothing.
#include "data/StoredJson.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <concepts>
#include <nlohmann/json.hpp>
#include <vector>

namespace Quillon {

template <class... Ts> class Serialization;

template <class T> class Serialization<T> {
public:
    std::vector<T> Data;

    Serialization() = default;
    explicit Serialization(std::vector<T> list) : Data(std::move(list)) {}

    std::vector<T> ToList() const { return Data; }
};

template <class TKey, class TValue> class Serialization<TKey, TValue> {
public:
    using Map = nlohmann::ordered_map<TKey, TValue>;

    // The stored form: the map's keys and values, pair by pair in the map's order.
    std::vector<TKey> keys;
    std::vector<TValue> values;
    // The map itself; not stored, rebuilt from the two lists after reading.
    Map Data;

    Serialization() = default;
    explicit Serialization(Map map) : Data(std::move(map)) {}
    // From any other map (std::map, std::unordered_map, ...), in that map's enumeration order.
    template <class Other>
    requires(!std::same_as<Other, Map>) explicit Serialization(const Other& map) {
        for (const auto& [key, value] : map)
            Data.insert({key, value});
    }

    Map ToDictionary() const { return Data; }

    // Fills the two lists from the map (done on a copy whenever the object is written).
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : Data) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Rebuilds the map from the first min(keys, values) pairs, in list order. The game never
    // writes a key twice; should a damaged text do so, the first pair stands.
    void OnAfterDeserialize() {
        Data.clear();
        const std::size_t count = std::min(keys.size(), values.size());
        std::size_t duplicates = 0;
        for (std::size_t i = 0; i < count; ++i)
            if (!Data.insert({keys[i], values[i]}).second) ++duplicates;
        if (duplicates > 0)
            Platform::Log::Warning("stored map holds " + std::to_string(duplicates) +
                                   " repeated keys; the first of each was kept");
    }
};

// A missing field reads as an empty list; a field of the wrong kind throws nlohmann's
// type_error, and a number that does not fit its type its out_of_range (StoredJson), which
// GetObject turns into the default and an error in the log.
namespace detail {
template <class T> std::vector<T> StoredList(const nlohmann::json& json, const char* field) {
    if (!json.is_object())
        throw nlohmann::json::type_error::create(
            306, std::string("cannot read a stored list from ") + json.type_name(), &json);
    const auto it = json.find(field);
    return it == json.end() ? std::vector<T>{} : StoredJson::Get<std::vector<T>>(*it);
}
} // namespace detail

template <class T> void to_json(nlohmann::json& json, const Serialization<T>& value) {
    json = nlohmann::json::object();
    json["Data"] = value.Data;
}

template <class T> void from_json(const nlohmann::json& json, Serialization<T>& value) {
    value.Data = detail::StoredList<T>(json, "Data");
}

template <class TKey, class TValue>
void to_json(nlohmann::json& json, const Serialization<TKey, TValue>& value) {
    Serialization<TKey, TValue> written = value;
    written.OnBeforeSerialize();
    json = nlohmann::json::object();
    json["keys"] = written.keys;
    json["values"] = written.values;
}

template <class TKey, class TValue>
void from_json(const nlohmann::json& json, Serialization<TKey, TValue>& value) {
    value.keys = detail::StoredList<TKey>(json, "keys");
    value.values = detail::StoredList<TValue>(json, "values");
    value.OnAfterDeserialize();
}

} // namespace Quillon
