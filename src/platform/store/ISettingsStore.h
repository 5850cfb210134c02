#pragma once
// The persistent key-value store behind all of the player's progress: integers, floats and
// strings, with has-key, delete-key and delete-all. Reads answer from memory; every write
// reaches the disk at once. A failed write is logged and the value still answers for the run.
#include "platform/store/SaveFile.h"
#include "platform/store/SettingValue.h"

#include <cstdint>
#include <functional>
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

    // The value as it is stored, whatever its type; null when the key is absent. The pointer
    // lasts until the next change to the store.
    virtual const SettingValue* Find(std::string_view key) const = 0;
    // Every key with its value, in no particular order.
    virtual void ForEach(const std::function<void(const std::string&, const SettingValue&)>& visit) const = 0;

    // Writes every value into one save file at `path` (SaveFile: a temporary file renamed when
    // complete); `why` is recorded in it. False, with the reason in `error`, when it could not.
    virtual bool WriteCopy(const std::string& path, const std::string& why, std::string& error) const {
        return SaveFile::WriteRows(*this, path, why, error);
    }
    // Replaces every value with `rows` at once: all of them reach the store, or none do and the
    // reason is in `error`.
    virtual bool ReplaceAll(const SaveFile::Rows& rows, std::string& error) = 0;
    // The file that holds the values; empty for a store that keeps them in memory.
    virtual std::string FilePath() const { return {}; }
};

} // namespace Quillon::Platform
