#pragma once
// The base of every balancing record: its ID is the name of a member of the matching
// identifier enumeration, and every stored setting about the record is keyed by it.
#include <string>

namespace Quillon {

struct BaseData {
    std::string ID;
};

} // namespace Quillon
