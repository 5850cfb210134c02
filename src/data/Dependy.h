#pragma once
// Prerequisites of a construction, upgrade or research: a list of conditions that must all be
// achieved. An empty list is always satisfied.
#include <cstdint>
#include <string>
#include <vector>

namespace Quillon {

struct DependyData {
    // 0 none; 1 research `ID` completed; 2 building `ID` built; 3 building `ID` at level `Target`
    // or more; 4 map level `Target` or more.
    int32_t Type = 0;
    std::string ID; // the literal "null" means no condition
    int32_t Target = 0;

    bool IsAchieved() const;
};

struct Dependy {
    std::vector<DependyData> dependyDatas;

    bool IsAchieved() const;
    // The first condition not achieved, or nullptr when all are.
    const DependyData* FirstNotAchieved() const;
};

} // namespace Quillon
