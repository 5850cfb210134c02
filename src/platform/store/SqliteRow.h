#pragma once
// The settings table as the SQLite store keeps it, shared by the store and by the save files
// (backups, exports): its schema, and how one value is bound into a row and read back out.
#include "platform/store/SettingValue.h"

#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace Quillon::Platform::Sqlite {

// The value column has no declared type, so SQLite keeps integers, reals and texts as given.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings ("
                                     "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value"
                                     ") WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)";
// The layout of the file, for whoever has to read an older one.
constexpr int kSchemaVersion = 1;

// A result code that says the file is damaged or no database.
bool IsDamage(int rc);
// "20261225-013000", local time, for the names of files set aside.
std::string LocalTimestamp();

std::string ColumnText(sqlite3_stmt* statement, int column);
bool BindText(sqlite3_stmt* statement, int index, std::string_view text);
bool BindValue(sqlite3_stmt* statement, int index, const SettingValue& value);

// A row's value as the column holds it. The type column says what the game wrote; the value
// column is read by what it actually holds, so a row written under one type with a value of
// another (an older build, a hand edit) keeps its value for the typed readers to judge, and a
// value too big for its 32-bit type is kept as its text rather than cut down to size. A row of
// an unknown type is read by the kind of value it holds. Nothing for a value that holds
// nothing readable (NULL, other than a float's NaN).
std::optional<SettingValue> RowValue(sqlite3_stmt* statement, int type, int column);

} // namespace Quillon::Platform::Sqlite
