// People and dogs: the staff busts (one look per building), the centre's mascot dog and the
// mood faces shown over visiting dogs. All drawn in a 128-unit box.
#pragma once

#include "Motifs.h"
#include "Painter.h"

#include <string>

namespace Quillon::Tools::Characters {

// A staff member of the given building, head and shoulders, wearing the building's colours.
void StaffBust(Painter& p, Building b, float line);

// The mascot: a friendly dog's head (and a trainer's cap when `cap` is set).
void DogHead(Painter& p, float line, bool cap);

// A mood face by its name ("chenggong", "kaixin", "shengqi", ...); returns false for an
// unknown name (a neutral face is drawn instead).
bool MoodFace(Painter& p, const std::string& mood, float line);

} // namespace Quillon::Tools::Characters
