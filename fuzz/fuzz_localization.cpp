// Any text read as the localisation table gives rows (broken ones reported) or none; never a
// crash.
#include "core/LocalizationManager.h"
#include "platform/engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Quillon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        Platform::Log::SilenceConsole();
        return true;
    }();
    (void)quiet;
    (void)LocalizationManager::ParseTable(std::string(reinterpret_cast<const char*>(data), size),
                                          "Localization.json");
    return 0;
}
