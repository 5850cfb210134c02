#pragma once
// How many tweeners and sequences the tween system prepares for. Start-up sets it before any
// tween runs; the tween manager reads it when it is created and warns once if play goes past.
#include "platform/engine/Game.h"

#include <memory>

namespace Quillon::Platform {

struct TweenCapacity {
    int tweeners = 200;
    int sequences = 50;
};

inline void SetTweenCapacity(Game& game, int tweeners, int sequences) {
    game.SetService<TweenCapacity>(std::make_shared<TweenCapacity>(TweenCapacity{tweeners, sequences}));
}

} // namespace Quillon::Platform
