#pragma once
// One research page (table "StudyUI").
#include "data/BaseData.h"
#include "data/DataIDs.h"

#include <cstdint>
#include <string>

namespace Quillon {

struct StudyUIData : BaseData {
    static constexpr const char* kTypeName = "StudyUIData";
    using IDEnum = StudyUIID;

    int32_t StudyID = 0; // page number, matched by StudyItemData::StudyID
    std::string Name;
    std::string Des;
    std::string IconName;
};

} // namespace Quillon
