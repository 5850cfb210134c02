#include "data/GameDataManager.h"

#include "platform/engine/Log.h"

#include <charconv>
#include <string>
#include <system_error>

namespace Quillon {
namespace {

// Shortest text that reads back as exactly the same double; std::to_chars ignores the locale.
std::string DoubleToText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The whole text must be one number; anything else (a comma decimal, spaces, garbage) fails.
bool TextToDouble(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Stored texts can be long JSON; the log needs only enough to recognise it.
std::string Excerpt(std::string_view text) {
    constexpr std::size_t kMax = 200;
    return text.size() <= kMax ? std::string(text) : std::string(text.substr(0, kMax)) + "…";
}

} // namespace

Platform::ISettingsStore* GameDataManager::Store() const {
    Platform::Game* game = Platform::Game::Current();
    Platform::ISettingsStore* store = game ? game->FindService<Platform::ISettingsStore>() : nullptr;
    if (!store && !missingStoreReported_) {
        missingStoreReported_ = true;
        Platform::Log::Error("GameDataManager: no stored-settings service is set; progress is not kept");
    }
    return store;
}

void GameDataManager::ReportUnreadable(std::string_view key, std::string_view text) {
    Platform::Log::Error("无法解析数据:" + std::string(key) + ",内容:" + Excerpt(text) + ",使用默认值");
}

void GameDataManager::SetInt(std::string_view key, int value) {
    if (auto* store = Store()) store->SetInt(key, value);
}

int GameDataManager::GetInt(std::string_view key, int defaultValue) const {
    auto* store = Store();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

void GameDataManager::SetFloat(std::string_view key, float value) {
    if (auto* store = Store()) store->SetFloat(key, value);
}

float GameDataManager::GetFloat(std::string_view key, float defaultValue) const {
    auto* store = Store();
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}

void GameDataManager::SetString(std::string_view key, std::string_view value) {
    if (auto* store = Store()) store->SetString(key, value);
}

std::string GameDataManager::GetString(std::string_view key, std::string_view defaultValue) const {
    auto* store = Store();
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

void GameDataManager::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool GameDataManager::GetBool(std::string_view key, bool defaultValue) const {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void GameDataManager::SetDouble(std::string_view key, double value) {
    SetString(key, DoubleToText(value));
}

// An absent key reads the default through the same text form, so both paths answer alike.
double GameDataManager::GetDouble(std::string_view key, double defaultValue) const {
    const std::string text = GetString(key, DoubleToText(defaultValue));
    double value = 0.0;
    if (TextToDouble(text, value)) return value;
    ReportUnreadable(key, text);
    return defaultValue;
}

void GameDataManager::DeleteKey(std::string_view key) {
    if (!HasKey(key)) {
        Platform::Log::Error("不存在数据:" + std::string(key) + ",删除失败");
        return;
    }
    Store()->DeleteKey(key);
}

void GameDataManager::DeleteAll() {
    if (auto* store = Store()) store->DeleteAll();
}

bool GameDataManager::HasKey(std::string_view key) const {
    auto* store = Store();
    return store && store->HasKey(key);
}

} // namespace Quillon
