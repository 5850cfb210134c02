// Any text read as the map layout is refused with a reason or gives a layout whose outlines
// and viewpoints can be asked for; never a crash.
#include "FuzzInput.h"
#include "platform/engine/Log.h"
#include "world/MapLayout.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Quillon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietConsole();
    std::string error;
    const auto layout = MapLayout::Parse(std::string(Fuzz::Text(data, size)), &error);
    if (!layout) return 0;
    (void)layout->WorldWalkOutlines(PathRange::外围);
    (void)layout->WorldWalkOutlines(PathRange::室内);
    (void)layout->BuildingPositions();
    (void)layout->FindBuilding("前厅");
    return 0;
}
