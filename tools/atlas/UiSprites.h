// The interface atlas: nine-slice buttons, panels, bars and tabs, HUD and state icons, the
// research rows' state badges, rank medals, the mood faces and the game's logo.
#pragma once

#include "Atlas.h"
#include "Font.h"

namespace Quillon::Tools {

// The members of the visitors' mood enumeration, in order; each has the sprite "Img_zy_" + name.
const std::vector<std::string>& MoodNames();

AtlasSheet BuildUiAtlas(const Font& font);

} // namespace Quillon::Tools
