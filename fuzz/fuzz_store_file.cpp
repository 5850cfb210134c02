// Whatever bytes the settings file holds, the store opens (moving an unreadable file aside)
// and keeps answering and writing.
#include "platform/engine/Log.h"
#include "platform/store/SqliteSettingsStore.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace Quillon::Platform;
namespace fs = std::filesystem;

// Writes the input bytes out as the settings database, opens the SQLite store on that file, then
// makes one write and two reads through it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path dir = [] {
        Log::SilenceConsole();
        fs::path d = fs::temp_directory_path() / ("quillon-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    // Starting from an empty directory keeps files left by one input from reaching the next.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "settings.db").string();
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The stream's scope has ended by now, so the bytes are flushed and the file is closed before
    // the store opens it.
    SqliteSettingsStore store(path);
    store.SetInt("BuildingLv前厅", 3);
    (void)store.GetInt("BuildingLv前厅");
    (void)store.GetString("Money", "2500");
    return 0;
}
