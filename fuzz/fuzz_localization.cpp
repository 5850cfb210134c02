// Any text read as the localisation table gives rows (broken ones reported) or none; never a
// crash.
#include "FuzzInput.h"
#include "core/LocalizationManager.h"
#include "platform/engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Quillon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietConsole();
    (void)LocalizationManager::ParseTable(std::string(Fuzz::Text(data, size)), "Localization.json");
    return 0;
}
