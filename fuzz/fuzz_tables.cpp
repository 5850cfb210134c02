// Any text handed to the table readers gives records or an empty table, never a crash.
#include "FuzzInput.h"
#include "data/TableReader.h"
#include "platform/engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace Quillon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietConsole();
    const std::string_view text = Fuzz::Text(data, size);
    (void)ReadTable<BuildingData>("Building.json", text);
    (void)ReadTable<BuildingItemData>("BuildingItem.json", text);
    (void)ReadTable<StaffData>("Staff.json", text);
    (void)ReadTable<StudyItemData>("StudyItem.json", text);
    (void)ReadTable<TaskData>("Task.json", text);
    std::string error;
    (void)ReadObject<TestConfig>("TestConfig.json", text, error);
    return 0;
}
