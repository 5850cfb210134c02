#pragma once
// The in-memory copy of the stored settings that every read answers from. Each key holds one
// typed value; asking for a key under another type answers the caller's default, exactly as
// when the key is absent, so an integer never reads back as a string or the other way round.
#include "platform/store/SettingValue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Quillon::Platform {

class SettingsMirror {
public:
    bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
    const SettingValue* Find(std::string_view key) const;
    void Set(std::string_view key, SettingValue value);
    // True when the key was there.
    bool Erase(std::string_view key);
    void Clear();
    std::size_t Size() const { return values_.size(); }

    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    // Counts the changes of the contents; see ISettingsStore::Revision.
    uint64_t Revision() const { return revision_; }

    template <class Fn> void ForEach(Fn&& fn) const {
        for (const auto& [key, value] : values_)
            fn(key, value);
    }

private:
    // Transparent hashing lets a string_view look a key up without building a std::string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    std::unordered_map<std::string, SettingValue, KeyHash, std::equal_to<>> values_;
    uint64_t revision_ = 0;
};

} // namespace Quillon::Platform
