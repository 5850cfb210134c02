#pragma once
// Moving a save between machines: export the whole store as one portable file, import such a
// file in place of the store. Used by the command line (--export-save, --import-save) and by
// the settings dialog.
//
//   auto result = SaveTransfer::Export(store, "/media/stick/quillon.save");
//   auto result = SaveTransfer::Import(store, "/media/stick/quillon.save");
//   if (!result.ok) show(result.message);
//
// Import checks the file first (SaveFile::Read: an SQLite save or store file that passes its
// integrity check, of this format and a version this build reads) and replaces the store only
// when it is sound, in one step, after keeping the current values as a backup. A running game
// must start again to show the imported values: its managers and map were built from the old.
#include <string>

namespace Quillon::Platform {

class ISettingsStore;

struct SaveTransferResult {
    bool ok = false;
    // One line for the player or the terminal: what was done, or why nothing was.
    std::string message;
    // Import: where the values replaced were kept (empty for a store without a file).
    std::string backupPath;
    // How many stored values the file holds.
    std::size_t values = 0;
};

namespace SaveTransfer {

SaveTransferResult Export(const ISettingsStore& store, const std::string& file);
SaveTransferResult Import(ISettingsStore& store, const std::string& file);
// Only the checks of Import; changes nothing.
SaveTransferResult Check(const std::string& file);

} // namespace SaveTransfer
} // namespace Quillon::Platform
