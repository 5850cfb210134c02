/*
 * Turns JSON values into record fields without throwing. Each Read looks its field up with Find,
 * converts it with one of the As helpers and writes the output only on success; a value that does
 * not convert goes to ReportWrongType, which counts and logs it. Lists share ReadList, and nested
 * objects get a reader of their own whose path extends this one's and whose errors are added back.
 */
#include "data/FieldReader.h"

#include "platform/engine/Log.h"

#include <cmath>
#include <limits>
#include <optional>

namespace Quillon {

namespace {
using Json = nlohmann::json;

// Integers may be written as 5 or 5.0; a fraction or a value beyond 32 bits is not an integer.
std::optional<int32_t> AsInt32(const Json& value) {
    if (value.is_number_integer()) {
        // Unsigned values are tested before any signed read: 18446744073709551615 read as int64_t
        // would become -1 and pass the range check below.
        if (value.is_number_unsigned()) {
            const auto u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
            return static_cast<int32_t>(u);
        }
        const auto i = value.get<int64_t>();
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(i);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // NaN fails the first test because it never equals itself; infinity passes that one and is
        // stopped by the range tests. So 5.0 gives 5, while 5.5 and 3e9 give nothing.
        if (std::trunc(d) != d || d < std::numeric_limits<int32_t>::min() ||
            d > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(d);
    }
    return std::nullopt;
}

std::optional<double> AsDouble(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

// A short sample of the offending value for the log, cut on a character boundary.
std::string Sample(const Json& value) {
    // With the replace handler, invalid UTF-8 in the value cannot make dump throw while an error
    // is being reported.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    constexpr size_t kMax = 60;
    if (text.size() <= kMax) return text;
    size_t cut = kMax;
    // text[cut] is the first byte dropped. While it is a UTF-8 continuation byte the cut moves
    // back, so a three-byte character at 59 to 61 is dropped whole and 59 bytes remain.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "...";
}

std::optional<std::string> AsString(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}
} // namespace

// The reader holds a reference to `object`, not a copy, so the JSON must outlive it.
FieldReader::FieldReader(std::string file, size_t row, const nlohmann::json& object, std::string path)
    : file_(std::move(file)), row_(row), object_(object), path_(std::move(path)) {}

// Absent, null and "not an object at all" give the same nullptr, which callers treat as "keep the
// default" without an error.
const nlohmann::json* FieldReader::Find(std::string_view field) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(field);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

std::string FieldReader::FieldPath(std::string_view field) const {
    return path_.empty() ? std::string(field) : path_ + "." + std::string(field);
}

void FieldReader::ReportWrongType(std::string_view fieldPath, std::string_view expected,
                                  const nlohmann::json& found) {
    ++errors_;
    std::string where = file_;
    // Rows are stored from 0 and printed from 1, so row_ 0 appears as "row 1".
    if (row_ != kNoRow) {
        where += ", row " + std::to_string(row_ + 1);
        if (!rowID_.empty()) where += " (ID " + rowID_ + ")";
    }
    Platform::Log::Error(where + ", field " + std::string(fieldPath) + ": expected " + std::string(expected) +
                         ", found " + found.type_name() + " " + Sample(found) + "; it keeps its default");
}

void FieldReader::Read(std::string_view field, int32_t& out) {
    const Json* value = Find(field);
    if (!value) return;
    if (auto v = AsInt32(*value))
        out = *v;
    else
        ReportWrongType(FieldPath(field), "a 32-bit integer", *value);
}

void FieldReader::Read(std::string_view field, float& out) {
    const Json* value = Find(field);
    if (!value) return;
    if (auto v = AsDouble(*value))
        out = static_cast<float>(*v);
    else
        ReportWrongType(FieldPath(field), "a number", *value);
}

void FieldReader::Read(std::string_view field, double& out) {
    const Json* value = Find(field);
    if (!value) return;
    if (auto v = AsDouble(*value))
        out = *v;
    else
        ReportWrongType(FieldPath(field), "a number", *value);
}

void FieldReader::Read(std::string_view field, bool& out) {
    const Json* value = Find(field);
    if (!value) return;
    if (value->is_boolean())
        out = value->get<bool>();
    else
        ReportWrongType(FieldPath(field), "true or false", *value);
}

void FieldReader::Read(std::string_view field, std::string& out) {
    const Json* value = Find(field);
    if (!value) return;
    if (auto v = AsString(*value))
        out = std::move(*v);
    else
        ReportWrongType(FieldPath(field), "a string", *value);
}

const nlohmann::json* FieldReader::FindList(std::string_view field, std::string_view expected) {
    const Json* value = Find(field);
    if (!value) return nullptr;
    if (!value->is_array()) {
        ReportWrongType(FieldPath(field), expected, *value);
        return nullptr;
    }
    return value;
}

template <class T, class Convert>
void FieldReader::ReadList(std::string_view field, std::vector<T>& out, std::string_view listExpected,
                           std::string_view entryExpected, Convert convert) {
    const Json* list = FindList(field, listExpected);
    if (!list) return;
    // Filled aside and moved into `out` at the end, so the list replaces the record's initial
    // entries instead of adding to them; an empty JSON list leaves `out` empty.
    std::vector<T> values;
    values.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        if (auto v = convert(entry)) {
            values.push_back(std::move(*v));
        } else {
            // The placeholder keeps later entries at their index: [5, "x", 7] gives 5, 0, 7 with
            // one error, and a null entry gives 0 with none.
            values.push_back(T{});
            if (!entry.is_null())
                ReportWrongType(FieldPath(field) + "[" + std::to_string(i) + "]", entryExpected, entry);
        }
    }
    out = std::move(values);
}

void FieldReader::Read(std::string_view field, std::vector<int32_t>& out) {
    ReadList(field, out, "a list of integers", "a 32-bit integer", AsInt32);
}

void FieldReader::Read(std::string_view field, std::vector<double>& out) {
    ReadList(field, out, "a list of numbers", "a number", AsDouble);
}

void FieldReader::Read(std::string_view field, std::vector<std::string>& out) {
    ReadList(field, out, "a list of strings", "a string", AsString);
}

void FieldReader::ReadObject(std::string_view field, const std::function<void(FieldReader&)>& read) {
    const Json* value = Find(field);
    if (!value) return;
    if (!value->is_object()) {
        ReportWrongType(FieldPath(field), "an object", *value);
        return;
    }
    FieldReader nested(file_, row_, *value, FieldPath(field));
    // Copied so that messages from inside the nested object still name the row's ID.
    nested.rowID_ = rowID_;
    read(nested);
    // The nested reader counts from 0, so its errors are added here for Errors() to cover the
    // nested fields too.
    errors_ += nested.errors_;
}

} // namespace Quillon
