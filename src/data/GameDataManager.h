#pragma once
// The game's typed layer over the stored settings. Nothing is cached: every getter reads the
// store again and every setter writes through at once.
//
// Every read checks what it finds. A value stored as the other numeric kind (an integer where a
// float or a double belongs, a whole float or a text holding a whole number where an integer
// belongs) reads as its value. Anything else (a fraction or a number too big for the type, a
// text that is no number, JSON of the wrong shape or range) answers the default and logs the
// key once; the stored value stays as it is until the game writes the key.
#include "core/ManagerSingleton.h"
#include "platform/store/ISettingsStore.h"

#include "data/StoredJson.h"
#include "platform/store/SettingValue.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

namespace Quillon {

class GameDataManager : public ManagerSingleton<GameDataManager> {
public:
    static constexpr const char* kSingletonName = "GameDataManager";

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Stored as the integer 1 or 0; true exactly when the stored integer is 1.
    void SetBool(std::string_view key, bool value);
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    // Stored as shortest round-trip decimal text, the same in every locale. A stored text that
    // does not parse logs an error and answers the default.
    void SetDouble(std::string_view key, double value);
    double GetDouble(std::string_view key, double defaultValue = 0.0) const;

    // Stored as JSON text of the value (T needs to_json/from_json). An absent key or empty text
    // answers the default; a text that does not parse logs an error and answers the default.
    template <class T> void SetObject(std::string_view key, const T& value) {
        // Text that is not valid UTF-8 is replaced rather than thrown over: a save never fails.
        SetString(key, nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    template <class T> T GetObject(std::string_view key, const T& defaultValue = T{}) const {
        const std::string text = GetString(key, "");
        if (text.empty()) return defaultValue;
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        if (parsed.is_discarded()) {
            ReportUnreadable(key, text);
            return defaultValue;
        }
        try {
            return StoredJson::Get<T>(parsed);
        } catch (const nlohmann::json::exception&) {
            ReportUnreadable(key, text);
            return defaultValue;
        }
    }

    void DeleteKey(std::string_view key);
    void DeleteAll();
    bool HasKey(std::string_view key) const;

    // The store behind the manager: the world's ISettingsStore service.
    Platform::ISettingsStore* Store() const;

    // Tallies (the statistics' counts, the collection's dogs served) change many times a minute
    // and no derived figure reads them. Written through these, they leave FiguresRevision as it
    // was, so that the buildings' figures cached against it are not counted again for a tally.
    void SetTallyInt(std::string_view key, int value);
    void SetTallyDouble(std::string_view key, double value);
    // The store's revision less the steps that tallies made: equal values mean that no stored
    // value but tallies changed in between (any other write, however made, moves it).
    uint64_t FiguresRevision() const;
    // The same for `store`, the manager's Store() (saves looking it up again).
    uint64_t FiguresRevision(const Platform::ISettingsStore& store) const;

private:
    const Platform::SettingValue* Find(std::string_view key) const;
    bool FirstReport(std::string_view key) const;
    void Written(std::string_view key);
    void ReportUnreadable(std::string_view key, std::string_view text) const;
    void ReportMistyped(std::string_view key, const Platform::SettingValue& value,
                        std::string_view wanted) const;

    // A world without a store is reported once, not on every read.
    mutable bool missingStoreReported_ = false;
    // Revision steps of the store made by tallies (counted again from 0 for another store).
    template <class Write> void WriteTally(Write&& write);
    const Platform::ISettingsStore* tallyStore_ = nullptr;
    uint64_t tallySteps_ = 0;
    // Keys already reported as unreadable this run.
    mutable std::set<std::string, std::less<>> reportedKeys_;
};

} // namespace Quillon
