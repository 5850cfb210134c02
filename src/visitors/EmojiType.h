#pragma once
// The moods a dog shows over its head: success, angry, heartbroken, happy.
#include "core/EnumNames.h"

namespace Quillon {

QUILLON_ENUM(EmojiType, chenggong = 0, shengqi, xinsui, kaixin);

} // namespace Quillon
