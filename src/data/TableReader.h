#pragma once
// Turns the text of one table file (a JSON array of row objects) or one configuration file (a
// single JSON object) into records. Never throws: text that is not the expected shape gives
// nothing (an empty table) with an error in the log, and a row that is not an object is
// skipped with an error, so one bad row does not cost the rest of the table.
#include "data/RecordJson.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

// Parses `text`, reporting problems against `file`. Nothing when it is not JSON at all.
std::optional<nlohmann::json> ParseContentJson(std::string_view file, std::string_view text);
void ReportTableNotArray(std::string_view file);
void ReportRowNotObject(std::string_view file, size_t row);

template <class T> std::vector<T> ReadTable(std::string_view file, std::string_view text) {
    std::vector<T> rows;
    std::optional<nlohmann::json> json = ParseContentJson(file, text);
    if (!json) return rows;
    if (!json->is_array()) {
        ReportTableNotArray(file);
        return rows;
    }
    rows.reserve(json->size());
    for (size_t i = 0; i < json->size(); ++i) {
        const nlohmann::json& object = (*json)[i];
        if (!object.is_object()) {
            ReportRowNotObject(file, i);
            continue;
        }
        FieldReader in{std::string(file), i, object};
        T& row = rows.emplace_back();
        ReadRecord(in, row);
    }
    return rows;
}

// One configuration object; nothing (with the error text in `error`) when the text is not a
// JSON object.
template <class T>
std::optional<T> ReadObject(std::string_view file, std::string_view text, std::string& error) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    FieldReader in{std::string(file), FieldReader::kNoRow, json};
    T value{};
    ReadRecord(in, value);
    return value;
}

} // namespace Quillon
