#pragma once
// The upgrade items a building offers at one of its levels.
#include <string>
#include <vector>

namespace Quillon {

struct Item {
    std::vector<std::string> items; // BuildingItemData IDs
};

} // namespace Quillon
