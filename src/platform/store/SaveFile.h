#pragma once
// A save as one portable file: an SQLite database holding the settings table exactly as the
// store keeps it, plus one save_info row naming the format and its version. Backups, the copy
// kept before a wipe and exported saves are all such files, so any of them can be imported.
//
// Files are written to "<path>.tmp" and renamed over `path` only once complete, so a crash or a
// full disk never leaves half a save under the final name.
#include "platform/store/SettingValue.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace Quillon::Platform {

class ISettingsStore;

namespace SaveFile {

constexpr const char* kFormat = "quillon-save";
constexpr int kVersion = 1;

using Rows = std::vector<std::pair<std::string, SettingValue>>;

struct Contents {
    Rows rows;
    std::string writtenAt; // local time the file was written, when it says
    std::string why;       // what the file was written for: "export", "backup", ...
};

// Copies an open store database with SQLite's online backup (a consistent picture even while
// the store is in use). False, with the reason in `error`, when the copy could not be written.
bool CopyDatabase(sqlite3* source, const std::string& path, const std::string& why, std::string& error);
// Writes the values of a store that keeps no file of its own.
bool WriteRows(const ISettingsStore& store, const std::string& path, const std::string& why,
               std::string& error);

// Checks a file without changing it and reads its values: it must be an SQLite database that
// passes integrity_check, hold the settings table with its columns and only rows of known types,
// and, when it names a format, name this one at a version this build reads. A store file or a
// backup without save_info passes; any other database, a damaged file or a newer format fails
// with the reason in `error`.
std::optional<Contents> Read(const std::string& path, std::string& error);

} // namespace SaveFile
} // namespace Quillon::Platform
