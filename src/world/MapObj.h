#pragma once
// Root component of the map object: the map is taken once from the "Map" pool at start-up.
#include "core/PoolObj.h"

namespace Quillon {

class MapObj : public PoolObj {};

} // namespace Quillon
