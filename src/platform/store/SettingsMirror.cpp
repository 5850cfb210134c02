/*
 * Holds the values in a map and counts real changes in a revision, which stays put when a call
 * alters nothing. The typed getters go through Find and fall back to the default when the key is
 * absent or holds another type.
 */
#include "platform/store/SettingsMirror.h"

namespace Quillon::Platform {

// The pointer leads into the map itself, so erasing the key or clearing the mirror leaves it
// dangling.
const SettingValue* SettingsMirror::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void SettingsMirror::Set(std::string_view key, SettingValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        ++revision_;
    } else if (it->second != value) {
        it->second = std::move(value);
        ++revision_;
    }
}

void SettingsMirror::Clear() {
    if (values_.empty()) return;
    values_.clear();
    ++revision_;
}

bool SettingsMirror::Erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    ++revision_;
    return true;
}

int32_t SettingsMirror::GetInt(std::string_view key, int32_t defaultValue) const {
    const SettingValue* value = Find(key);
    // Nothing is converted: a stored float 5.0 yields the default here, although AsInt would read
    // it as 5.
    const int32_t* stored = value ? std::get_if<int32_t>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float SettingsMirror::GetFloat(std::string_view key, float defaultValue) const {
    const SettingValue* value = Find(key);
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string SettingsMirror::GetString(std::string_view key, std::string_view defaultValue) const {
    const SettingValue* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

} // namespace Quillon::Platform
