/*
 * Converts settings to and from SQLite columns. BindValue picks the bind call by the type the
 * value holds; RowValue goes by what the column holds, then lets IntegerValue or RealValue fit a
 * number to the row's type. A number too large for that type comes back as text, which the string
 * getter can still read.
 */
#include "platform/store/SqliteRow.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <limits>
#include <sqlite3.h>

namespace Quillon::Platform::Sqlite {

namespace {

SettingValue IntegerValue(sqlite3_int64 value, int type) {
    if (type == static_cast<int>(SettingType::Float)) return static_cast<float>(value);
    // In an Int row 42 stays a number, but 3000000000 is above 2147483647 and comes back as the
    // text "3000000000".
    if (type != static_cast<int>(SettingType::String) && value >= std::numeric_limits<int32_t>::min() &&
        value <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(value);
    return std::to_string(value);
}

SettingValue RealValue(double value, int type) {
    // Infinity and NaN exist as floats and pass; a finite 1e300 does not fit, and casting it would
    // be undefined, so it becomes text.
    if (type != static_cast<int>(SettingType::String) &&
        (!std::isfinite(value) || std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
        return static_cast<float>(value);
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace

bool IsDamage(int rc) {
    // Extended codes keep the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its byte count, because fetching may convert the column and
    // change its length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The length is passed as an int, and a negative one would make SQLite read up to a NUL.
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return false;
    // SQLITE_STATIC: every statement is stepped and reset before the text goes away.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) ==
           SQLITE_OK;
}

bool BindValue(sqlite3_stmt* statement, int index, const SettingValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value))
        return sqlite3_bind_int(statement, index, *number) == SQLITE_OK;
    if (const auto* real = std::get_if<float>(&value)) {
        // SQLite turns a NaN into NULL; RowValue reads a NULL float back as NaN.
        if (std::isnan(*real)) return sqlite3_bind_null(statement, index) == SQLITE_OK;
        return sqlite3_bind_double(statement, index, static_cast<double>(*real)) == SQLITE_OK;
    }
    return BindText(statement, index, std::get<std::string>(value));
}

std::optional<SettingValue> RowValue(sqlite3_stmt* statement, int type, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return IntegerValue(sqlite3_column_int64(statement, column), type);
    case SQLITE_FLOAT:
        return RealValue(sqlite3_column_double(statement, column), type);
    case SQLITE_NULL:
        if (type == static_cast<int>(SettingType::Float)) return std::numeric_limits<float>::quiet_NaN();
        return std::nullopt;
    default:
        return ColumnText(statement, column);
    }
}

} // namespace Quillon::Platform::Sqlite
