/*
 * Answers the whole settings interface from one SettingsMirror, so values, typed reads and the
 * revision all come from the same object and vanish with it. FilePath keeps its inherited empty
 * answer, and by that SaveTransfer::Import knows it may go on here without a backup.
 */
#pragma once
// Stored settings that live only as long as the object: for tests and tools that need a store
// but no disk. Behaves exactly like the SQLite store's reads (same typed mirror).
#include "platform/store/ISettingsStore.h"
#include "platform/store/SettingsMirror.h"

namespace Quillon::Platform {

class MemorySettingsStore final : public ISettingsStore {
public:
    bool HasKey(std::string_view key) const override { return mirror_.Has(key); }
    uint64_t Revision() const override { return mirror_.Revision(); }
    void DeleteKey(std::string_view key) override { mirror_.Erase(key); }
    void DeleteAll() override { mirror_.Clear(); }

    void SetInt(std::string_view key, int32_t value) override { mirror_.Set(key, value); }
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override {
        return mirror_.GetInt(key, defaultValue);
    }
    void SetFloat(std::string_view key, float value) override { mirror_.Set(key, value); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return mirror_.GetFloat(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override {
        // The view may point at text that does not outlive the call, so the mirror is given a
        // string of its own.
        mirror_.Set(key, std::string(value));
    }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return mirror_.GetString(key, defaultValue);
    }
    const SettingValue* Find(std::string_view key) const override { return mirror_.Find(key); }
    void ForEach(const std::function<void(const std::string&, const SettingValue&)>& visit) const override {
        mirror_.ForEach(visit);
    }
    // Cannot fail, so the error is left alone. Clearing first drops keys that `rows` does not
    // name, and a key listed twice ends with its later value. Replacing two values with three new
    // keys raises the revision by four: one for the clearing and one for each key.
    bool ReplaceAll(const SaveFile::Rows& rows, std::string& /*error*/) override {
        mirror_.Clear();
        for (const auto& [key, value] : rows)
            mirror_.Set(key, value);
        return true;
    }

private:
    SettingsMirror mirror_;
};

} // namespace Quillon::Platform
