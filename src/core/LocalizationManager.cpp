/*
 * Looks up the game's texts by key in the current language. On initialising, the manager parses
 * Localization.json into m_Language and picks curLanguage from a forced language, the stored
 * choice or the device, in that order. GetValue then reads the rows through Column, which maps a
 * language to its field, and falls back to English for an empty one. ChangeLanguage replaces
 * curLanguage, stores the choice and tells listeners over the bus.
 */
#include "core/LocalizationManager.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/GameDataManager.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

namespace Quillon {
namespace {

// A language without a column of its own, Unknown included, reads as English. The reference points
// into the row and holds only as long as the row does.
const std::string& Column(const LocalizationData& row, SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
        return row.Chinese;
    case SystemLanguage::ChineseTraditional:
        return row.ChineseTraditional;
    case SystemLanguage::German:
        return row.German;
    case SystemLanguage::Spanish:
        return row.Spanish;
    case SystemLanguage::French:
        return row.French;
    case SystemLanguage::Indonesian:
        return row.Indonesian;
    case SystemLanguage::Italian:
        return row.Italian;
    case SystemLanguage::Japanese:
        return row.Japanese;
    case SystemLanguage::Korean:
        return row.Korean;
    case SystemLanguage::Portuguese:
        return row.Portuguese;
    case SystemLanguage::Russian:
        return row.Russian;
    case SystemLanguage::Thai:
        return row.Thai;
    case SystemLanguage::Turkish:
        return row.Turkish;
    case SystemLanguage::Vietnamese:
        return row.Vietnamese;
    default:
        return row.English;
    }
}

} // namespace

std::vector<LocalizationData> LocalizationManager::ParseTable(const std::string& json,
                                                              const std::string& fileName) {
    std::vector<LocalizationData> rows;
    // With exceptions turned off, a malformed text gives a discarded value, which the next check
    // catches along with valid JSON that is not an array.
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        Platform::Log::Error(fileName + " is not a JSON array; no texts loaded");
        return rows;
    }
    // A new language needs its entry here and its case in Column; with only the entry, its texts
    // load but lookups give English.
    static const std::pair<const char*, std::string LocalizationData::*> fields[] = {
        {"Key", &LocalizationData::Key},
        {"English", &LocalizationData::English},
        {"Chinese", &LocalizationData::Chinese},
        {"ChineseTraditional", &LocalizationData::ChineseTraditional},
        {"German", &LocalizationData::German},
        {"Spanish", &LocalizationData::Spanish},
        {"French", &LocalizationData::French},
        {"Indonesian", &LocalizationData::Indonesian},
        {"Italian", &LocalizationData::Italian},
        {"Japanese", &LocalizationData::Japanese},
        {"Korean", &LocalizationData::Korean},
        {"Portuguese", &LocalizationData::Portuguese},
        {"Russian", &LocalizationData::Russian},
        {"Thai", &LocalizationData::Thai},
        {"Turkish", &LocalizationData::Turkish},
        {"Vietnamese", &LocalizationData::Vietnamese}};
    size_t rowIndex = 0;
    for (const auto& item : parsed) {
        LocalizationData row;
        if (item.is_object()) {
            for (const auto& [name, member] : fields) {
                auto it = item.find(name);
                // Left empty without an error, since GetValue shows English for an empty column.
                if (it == item.end() || it->is_null()) continue;
                if (it->is_string())
                    row.*member = it->get<std::string>();
                else
                    Platform::Log::Error(fileName + " row " + std::to_string(rowIndex) + " field " + name +
                                         " is not a text");
            }
        } else {
            Platform::Log::Error(fileName + " row " + std::to_string(rowIndex) + " is not an object");
        }
        // A row that is not an object is kept as an empty one, so positions in the result match
        // the row numbers in the errors. Lookups never match it, as GetValue returns early on an
        // empty key.
        rows.push_back(std::move(row));
        ++rowIndex;
    }
    return rows;
}

SystemLanguage LocalizationManager::DeviceLanguage() {
    Platform::Game* game = Platform::Game::Current();
    if (const DeviceInfo* device = game ? game->FindService<DeviceInfo>() : nullptr) return device->language;
    return DeviceLanguageFromEnvironment();
}

SystemLanguage LocalizationManager::StoredOrDeviceLanguage() const {
    Platform::Game* game = Platform::Game::Current();
    if (const DeviceInfo* device = game ? game->FindService<DeviceInfo>() : nullptr;
        device && device->languageForced)
        return device->language;
    GameDataManager* data = GameEntry::GameData();
    if (data && data->HasKey("Language")) {
        const int stored = data->GetObject<int>("Language", static_cast<int>(DeviceLanguage()));
        // A stored number that matches no language is passed over, and the device language is
        // used.
        if (auto language = EnumFromValue<SystemLanguage>(stored)) return *language;
    }
    return DeviceLanguage();
}

// Needs Util in the hub already, and GameData too if the stored choice is to count;
// InitBuiltinComponents sets both before it makes this manager.
void LocalizationManager::OnSingletonInit() {
    if (auto text = GameEntry::Util()->ReadJsonDataText("Localization"))
        m_Language = ParseTable(*text, "Localization.json");
    curLanguage = StoredOrDeviceLanguage();
}

// Unknown stands for the current language. For French, a row with an empty French column gives its
// English text, and a key with no row gives the key itself.
std::string LocalizationManager::GetValue(const std::string& key, SystemLanguage language) const {
    if (key.empty()) return {};
    if (language == SystemLanguage::Unknown) language = curLanguage;
    bool found = false;
    const std::string* english = nullptr;
    const std::string* result = nullptr;
    // Every row is scanned: with duplicate keys the last one wins.
    for (const LocalizationData& row : m_Language) {
        if (row.Key != key) continue;
        found = true;
        english = &row.English;
        result = &Column(row, language);
    }
    if (!found) {
        Platform::Log::Error("不存在Key为<color=red>" + key + "</color>的多语言字段");
        return key;
    }
    return result->empty() ? *english : *result;
}

void LocalizationManager::ChangeLanguage(SystemLanguage language) {
    // Set before the send below, because handlers run inside it and any text they look up must
    // already be in the new language.
    curLanguage = language;
    // The player's choice now holds over a language named on the command line.
    Platform::Game* game = Platform::Game::Current();
    if (DeviceInfo* device = game ? game->FindService<DeviceInfo>() : nullptr) device->languageForced = false;
    if (GameDataManager* data = GameEntry::GameData())
        data->SetObject<int>("Language", static_cast<int>(language));
    if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::LanguageChanged);
}

// Runs three columns together with no separators and no English fallback, so an empty column adds
// nothing.
std::string LocalizationManager::AllText() const {
    std::string all;
    for (const LocalizationData& row : m_Language)
        for (const std::string* s : {&row.English, &row.Chinese, &row.ChineseTraditional})
            all += *s;
    return all;
}

// Uses the same English fallback as GetValue, but takes in every row, including earlier duplicates
// of a key that GetValue passes over.
std::string LocalizationManager::LanguageText(SystemLanguage language) const {
    std::string text;
    for (const LocalizationData& row : m_Language) {
        const std::string& value = Column(row, language);
        text += value.empty() ? row.English : value;
    }
    return text;
}

namespace UtilExtension {
// Until the hub has its LocalizationManager, the caller gets the key back instead of a text.
std::string AsLocalization(const std::string& key) {
    LocalizationManager* loc = GameEntry::Localization();
    return loc ? loc->GetValue(key, SystemLanguage::Unknown) : key;
}
} // namespace UtilExtension

} // namespace Quillon
