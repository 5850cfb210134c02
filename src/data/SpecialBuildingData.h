#pragma once
// A special building (table "SpecialBuilding"); only its ID is read by the game.
#include "data/BaseData.h"
#include "data/DataIDs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillon {

struct SpecialBuildingData : BaseData {
    static constexpr const char* kTypeName = "SpecialBuildingData";
    using IDEnum = SpecialBuildingID;

    std::string Name;
    std::string Des;
    std::string IconName;
    std::string ItemName;
    std::string ItemIconName;
    int32_t Gain = 0;
    float Duration = 0.0f;
    float LevelReward = 0.0f;
    std::vector<int32_t> ItemPrice01;
    std::vector<int32_t> ItemPrice02;
    std::vector<int32_t> ItemPrice03;
};

} // namespace Quillon
