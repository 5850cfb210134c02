/*
 * Moves whole saves out of and into a store and tells the outcome in one message. Import keeps a
 * strict order: read and check the file, refuse an empty one, back up the current values, then
 * replace them, so the store is untouched until the last step. Export and Import log their
 * message, while Check leaves it to the caller.
 */
#include "platform/store/SaveTransfer.h"

#include "platform/engine/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/SaveFile.h"
#include "platform/store/StoreBackups.h"

#include <algorithm>
#include <filesystem>

namespace Quillon::Platform::SaveTransfer {

namespace {

constexpr const char* kTutorialCompleteKey = "GuideID新手引导";

SaveTransferResult Refused(const std::string& file, const std::string& why) {
    SaveTransferResult result;
    result.message = "the save " + file + " was not imported: " + why;
    Log::Error(result.message);
    return result;
}

// The flag is read through AsInt, so an integer 1, a float 1.0 and the text "1" all count as
// finished. A missing key, a zero, or a text that is no whole number does not.
bool TutorialComplete(const SaveFile::Rows& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const auto& row) {
        const auto flag = row.first == kTutorialCompleteKey ? AsInt(row.second) : std::nullopt;
        return flag && *flag != 0;
    });
}

} // namespace

SaveTransferResult Export(const ISettingsStore& store, const std::string& file) {
    SaveTransferResult result;
    std::string error;
    std::error_code ec;
    // Tested before anything is written, so a folder gets this plain reason and not a failed
    // rename.
    if (std::filesystem::is_directory(file, ec)) {
        result.message = "cannot export the save to " + file + ": it is a folder";
    } else if (!store.WriteCopy(file, "export", error)) {
        result.message = "cannot export the save to " + file + ": " + error;
    } else {
        store.ForEach([&result](const std::string&, const SettingValue&) { ++result.values; });
        result.ok = true;
        result.message = "exported the save (" + std::to_string(result.values) + " values) to " + file;
    }
    if (result.ok)
        Log::Info(result.message);
    else
        Log::Error(result.message);
    return result;
}

SaveTransferResult Check(const std::string& file) {
    SaveTransferResult result;
    std::string error;
    const auto contents = SaveFile::Read(file, error);
    if (!contents) {
        result.message = file + " is not a save this game can import: " + error;
        return result;
    }
    result.ok = true;
    result.values = contents->rows.size();
    result.message = file + " is a sound save of " + std::to_string(result.values) + " values" +
                     (contents->writtenAt.empty() ? std::string() : ", written " + contents->writtenAt);
    return result;
}

SaveTransferResult Import(ISettingsStore& store, const std::string& file) {
    std::string error;
    const auto contents = SaveFile::Read(file, error);
    if (!contents) return Refused(file, error);
    if (contents->rows.empty()) return Refused(file, "it holds no values");

    SaveTransferResult result;
    result.values = contents->rows.size();
    bool holdsValues = false;
    // The interface has no call for an empty store, so a walk over the values sets the flag.
    store.ForEach([&holdsValues](const std::string&, const SettingValue&) { holdsValues = true; });
    result.backupPath = StoreBackups::Write(store, "before-import");
    // An empty path means no backup was made. That is accepted when the store held nothing or has
    // no file of its own; a store with a file and even one value stops here, before anything is
    // replaced.
    if (result.backupPath.empty() && holdsValues && !store.FilePath().empty())
        return Refused(file, "the current save could not be backed up first");
    if (!store.ReplaceAll(contents->rows, error)) return Refused(file, error);

    result.ok = true;
    result.message =
        "imported the save " + file + " (" + std::to_string(result.values) + " values)" +
        (result.backupPath.empty() ? std::string() : "; the previous save is kept at " + result.backupPath);
    if (!TutorialComplete(contents->rows))
        result.message += "; its tutorial is not finished, so it starts again from the beginning";
    Log::Info(result.message);
    return result;
}

} // namespace Quillon::Platform::SaveTransfer
