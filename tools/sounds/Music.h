// The background music: a calm 16-bar loop in C major (100 beats per minute, 38.4 s) with a
// vibraphone melody, marimba arpeggios, a warm pad, a round bass and light percussion.
#pragma once

#include "Synth.h"

namespace Quillon::Tools {

// Renders the loop so that its last sample flows into its first: note tails and the room's
// echo that run past the end are exactly the ones heard at the start.
Clip RenderMusicLoop();

// Length of the loop in seconds.
double MusicLoopSeconds();

} // namespace Quillon::Tools
