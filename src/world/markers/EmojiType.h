#pragma once
// The moods a dog can show over its head; each has the sprite "Img_zy_" + its member name. The
// visits show success, happy and angry; the others are drawn for later moods.
#include "core/EnumNames.h"

namespace Quillon {

QUILLON_ENUM(EmojiType, chenggong = 0, jiannan, kaixin, shangxin, shengqi, shibai, xinsui);

} // namespace Quillon
