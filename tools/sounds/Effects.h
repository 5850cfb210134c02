// The game's one-shot sound effects, one function per clip. Each returns an un-normalised
// mono clip; the caller levels it.
#pragma once

#include "Synth.h"

namespace Quillon::Tools {

Clip ButtonClick();      // a soft wooden pop
Clip CoinPickup();       // two bright coin tones
Clip DiamondPickup();    // a glassy sparkle
Clip RewardBurst();      // a round pop with a scatter of twinkles
Clip SmallUpgrade();     // a two-note rising chime
Clip BigUpgrade();       // a short brass fanfare with a shimmering chord
Clip ResearchDone();     // a rising sparkle arpeggio resolving on a chord
Clip CheckUpMachine();   // a friendly medical monitor: di-di-di, then a confirming beep
Clip Snore(int variant); // 1: snore and whistle, 2: soft breathing, 3: deep rumbling snore
Clip Munch(int variant); // 1: steady crunching, 2: lapping and slurping, 3: quick nibbling

} // namespace Quillon::Tools
