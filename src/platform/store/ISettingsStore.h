#pragma once
// The persistent key-value store behind all of the player's progress: integers, floats and
// strings, with has-key, delete-key and delete-all. Reads answer from memory; every write
// reaches the disk at once. A failed write is logged and the value still answers for the run.
#include <cstdint>
#include <string>
#include <string_view>

namespace Quillon::Platform {

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    // Grows whenever a stored value changes (set to another value, added, deleted). Figures
    // derived from stored values are cached against it: an unchanged revision means every read
    // would answer as before.
    virtual uint64_t Revision() const = 0;
};

} // namespace Quillon::Platform
