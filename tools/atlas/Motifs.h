// The picture of each building of the centre, drawn centred in a 128-unit box, and the colour
// theme that its icons, pictures and staff uniform share.
#pragma once

#include "Painter.h"

namespace Quillon::Tools {

enum class Building {
    FrontHall,
    RestArea,
    Feeding,
    CheckUp,
    Poles,
    Hurdle,
    AFrame,
    Bridge,
    Swimming,
    Tunnel,
    Frisbee,
    Vault,
    FrontDesk,    // special building: the reception desk
    ChangingRoom, // special building
    Unknown,
};

struct Theme {
    Color tile;   // background of icons
    Color accent; // the building's main colour (uniforms, badges)
};

Theme ThemeOf(Building b);

namespace Motifs {
// Draws the building's motif; `line` is the outline width in the motif's units.
void Draw(Painter& p, Building b, float line);
} // namespace Motifs

} // namespace Quillon::Tools
