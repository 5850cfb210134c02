#pragma once
// A shop product (table "IAP"); no gameplay reads it.
#include "data/BaseData.h"
#include "data/DataIDs.h"

#include <cstdint>
#include <string>

namespace Quillon {

struct IAPData : BaseData {
    static constexpr const char* kTypeName = "IAPData";
    using IDEnum = IAPID;

    std::string ProductID; // the store's product identifier
    float Price = 0.0f;
    int32_t ProductType = 0;
    int32_t Diamond = 0;
};

} // namespace Quillon
