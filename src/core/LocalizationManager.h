#pragma once
// Every player-visible text by key, from one table with a column per language.
#include "core/ManagerSingleton.h"
#include "core/SystemLanguage.h"

#include <functional>
#include <string>
#include <vector>

namespace Quillon {

struct LocalizationData {
    std::string Key, English, Chinese, ChineseTraditional, German, Spanish, French, Indonesian, Italian,
        Japanese, Korean, Portuguese, Russian, Thai, Turkish, Vietnamese;
};

// The device language of this run: set by the launcher from the environment or --language.
struct DeviceInfo {
    SystemLanguage language = SystemLanguage::English;
    bool networkReachable = true;
    // The store page: every address opened (tests read them), and the opener (the browser when empty).
    std::vector<std::string> openedPages;
    std::function<bool(const std::string&)> openPage;
    // The language was named on the command line: it holds for this run over the stored one.
    bool languageForced = false;
    // The vibration motor: a desktop has none. Every request that reached it (milliseconds) is
    // kept for tests; `vibrate` drives a real motor where there is one.
    bool hasVibrator = false;
    std::vector<long> vibrations;
    std::function<void(long)> vibrate;
    // Saves are files in the data folder that a player can move (the settings offer export
    // and import); a phone keeps them to itself.
    bool canMoveSaves = true;
};

class LocalizationManager : public ManagerSingleton<LocalizationManager> {
public:
    static constexpr const char* kSingletonName = "LocalizationManager";

    SystemLanguage curLanguage = SystemLanguage::Chinese;
    std::vector<LocalizationData> m_Language;

    void OnSingletonInit() override;
    // The text of key; Unknown means the current language. Falls back to English when the
    // language's column is empty and to the key itself (with an error) when no row has it.
    std::string GetValue(const std::string& key, SystemLanguage language = SystemLanguage::Unknown) const;
    void ChangeLanguage(SystemLanguage language);

    // The stored language, or the device language when none is stored.
    SystemLanguage StoredOrDeviceLanguage() const;
    static SystemLanguage DeviceLanguage();
    // Every text of the table in one string, for baking the font atlas.
    std::string AllText() const;
    // Every text one language shows (its column, English where the column is empty), for baking
    // only the glyphs that language needs.
    std::string LanguageText(SystemLanguage language) const;

    // Parses a table; rows with a missing field keep empty texts.
    static std::vector<LocalizationData> ParseTable(const std::string& json, const std::string& fileName);
};

namespace UtilExtension {
std::string AsLocalization(const std::string& key);
}

} // namespace Quillon
