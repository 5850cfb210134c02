#pragma once
// The two walking areas of the map. A dog's path search is limited to one of them: the number
// is the navigation graph, and a walk restricted to a range uses the graph mask 1 << value.
#include "core/EnumNames.h"

namespace Quillon {

QUILLON_ENUM(PathRange, 外围 = 0, 室内);

// The navigation graph mask of one range.
inline int GraphMask(PathRange range) {
    return 1 << static_cast<int>(range);
}

} // namespace Quillon
