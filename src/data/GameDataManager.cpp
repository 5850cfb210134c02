#include "data/GameDataManager.h"

#include "platform/engine/Log.h"

#include <charconv>
#include <optional>
#include <string>

namespace Quillon {
namespace {

// Shortest text that reads back as exactly the same double; std::to_chars ignores the locale.
std::string DoubleToText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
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

// Each key is reported once a run (reads happen every frame); writing the key clears its report.
bool GameDataManager::FirstReport(std::string_view key) const {
    return reportedKeys_.emplace(key).second;
}

void GameDataManager::Written(std::string_view key) {
    if (auto it = reportedKeys_.find(key); it != reportedKeys_.end()) reportedKeys_.erase(it);
}

void GameDataManager::ReportUnreadable(std::string_view key, std::string_view text) const {
    if (!FirstReport(key)) return;
    Platform::Log::Error("无法解析数据:" + std::string(key) + ",内容:" + Excerpt(text) + ",使用默认值");
}

void GameDataManager::ReportMistyped(std::string_view key, const Platform::SettingValue& value,
                                     std::string_view wanted) const {
    if (!FirstReport(key)) return;
    Platform::Log::Error("stored settings: \"" + std::string(key) + "\" holds " + Platform::Describe(value) +
                         ", not " + std::string(wanted) +
                         "; it reads as the default and is left as stored until the game writes it");
}

const Platform::SettingValue* GameDataManager::Find(std::string_view key) const {
    auto* store = Store();
    return store ? store->Find(key) : nullptr;
}

void GameDataManager::SetInt(std::string_view key, int value) {
    Written(key);
    if (auto* store = Store()) store->SetInt(key, value);
}

int GameDataManager::GetInt(std::string_view key, int defaultValue) const {
    const Platform::SettingValue* value = Find(key);
    if (!value) return defaultValue;
    if (auto number = Platform::AsInt(*value)) return *number;
    ReportMistyped(key, *value, "a whole number");
    return defaultValue;
}

void GameDataManager::SetFloat(std::string_view key, float value) {
    Written(key);
    if (auto* store = Store()) store->SetFloat(key, value);
}

float GameDataManager::GetFloat(std::string_view key, float defaultValue) const {
    const Platform::SettingValue* value = Find(key);
    if (!value) return defaultValue;
    if (auto number = Platform::AsFloat(*value)) return *number;
    ReportMistyped(key, *value, "a float");
    return defaultValue;
}

void GameDataManager::SetString(std::string_view key, std::string_view value) {
    Written(key);
    if (auto* store = Store()) store->SetString(key, value);
}

// A number stored where a text belongs (a double written as a number by another build) reads
// as the number's text, so that GetDouble and GetObject see its value.
std::string GameDataManager::GetString(std::string_view key, std::string_view defaultValue) const {
    const Platform::SettingValue* value = Find(key);
    if (!value) return std::string(defaultValue);
    return Platform::AsText(*value).value_or(std::string(defaultValue));
}

template <class Write> void GameDataManager::WriteTally(Write&& write) {
    const Platform::ISettingsStore* store = Store();
    if (!store) return;
    if (store != tallyStore_) {
        tallyStore_ = store;
        tallySteps_ = 0;
    }
    const uint64_t before = store->Revision();
    write();
    tallySteps_ += store->Revision() - before;
}

void GameDataManager::SetTallyInt(std::string_view key, int value) {
    WriteTally([&] { SetInt(key, value); });
}

void GameDataManager::SetTallyDouble(std::string_view key, double value) {
    WriteTally([&] { SetDouble(key, value); });
}

uint64_t GameDataManager::FiguresRevision() const {
    const Platform::ISettingsStore* store = Store();
    return store ? FiguresRevision(*store) : 0;
}

uint64_t GameDataManager::FiguresRevision(const Platform::ISettingsStore& store) const {
    return store.Revision() - (&store == tallyStore_ ? tallySteps_ : 0);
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
    // The default is put in text only when it is needed (the wallet is read many times a frame).
    const Platform::SettingValue* value = Find(key);
    std::optional<std::string> stored = value ? Platform::AsText(*value) : std::nullopt;
    const std::string text = stored ? std::move(*stored) : DoubleToText(defaultValue);
    if (auto value = Platform::ParseNumber(text)) return *value;
    ReportUnreadable(key, text);
    return defaultValue;
}

void GameDataManager::DeleteKey(std::string_view key) {
    if (!HasKey(key)) {
        Platform::Log::Error("不存在数据:" + std::string(key) + ",删除失败");
        return;
    }
    Written(key);
    Store()->DeleteKey(key);
}

void GameDataManager::DeleteAll() {
    reportedKeys_.clear();
    if (auto* store = Store()) store->DeleteAll();
}

bool GameDataManager::HasKey(std::string_view key) const {
    auto* store = Store();
    return store && store->HasKey(key);
}

} // namespace Quillon
