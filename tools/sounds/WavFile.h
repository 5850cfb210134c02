// Writes 16-bit PCM WAV files (44.1 kHz, mono or stereo), which SDL_mixer plays directly.
#pragma once

#include "Synth.h"

#include <string>

namespace Quillon::Tools {

// Returns false (and leaves no partial file behind) when the file cannot be written.
bool WriteWav(const std::string& path, const Clip& clip);

} // namespace Quillon::Tools
