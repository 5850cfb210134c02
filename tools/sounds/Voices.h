// Instrument voices: each returns one note as a mono sample vector that ends in silence.
// Timbres are additive or lightly filtered so that nothing sounds harsh on phone speakers.
#pragma once

#include "Synth.h"

#include <vector>

namespace Quillon::Tools {

// A wooden bar: bright strike, quick fall to a round tone.
std::vector<float> Marimba(double hz, float velocity);
// A soft vibraphone-like bell with a slow shimmer; used for the melody.
std::vector<float> Vibe(double hz, float velocity, double length);
// A warm sustained chord tone with slow attack and release.
std::vector<float> Pad(double hz, double length, double detuneCents);
// A plucked round bass.
std::vector<float> Bass(double hz, float velocity, double length);
// A clear bell (inharmonic partials), for chimes and sparkles.
std::vector<float> Bell(double hz, float velocity, double decay);
// Frequency-modulated glass ping.
std::vector<float> Glass(double hz, float velocity, double decay);
// A bright, round brass-like tone for fanfares.
std::vector<float> Brass(double hz, float velocity, double length);
// A soft beep with rounded edges (sine plus a little third harmonic).
std::vector<float> Beep(double hz, double length, float roundness);

// Percussion.
std::vector<float> SoftKick(float velocity);
std::vector<float> Shaker(Noise& noise, float velocity);
std::vector<float> WoodBlock(double hz, float velocity);

// A pitch sweep (sine) with exponential amplitude decay: pops, plips and thumps.
std::vector<float> Sweep(double fromHz, double toHz, double sweepSeconds, double decay, double length);
// Band-limited noise with an envelope of `attack` and exponential `decay`.
std::vector<float> NoiseBurst(Noise& noise, double centreHz, double q, double attack, double decay,
                              double length);

} // namespace Quillon::Tools
