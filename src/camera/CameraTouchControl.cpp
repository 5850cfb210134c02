/*
 * Keeps one camera touch switch per game as a service, made on first lookup, so callers in that
 * game share the same hooks and flag.
 */
#include "camera/CameraTouchControl.h"

#include "platform/engine/Game.h"

namespace Quillon {

CameraTouchControl& CameraTouchControl::Of(Platform::Game& game) {
    if (auto* existing = game.FindService<CameraTouchControl>()) return *existing;
    game.SetService<CameraTouchControl>(std::make_shared<CameraTouchControl>());
    return *game.FindService<CameraTouchControl>();
}

CameraTouchControl* CameraTouchControl::Current() {
    Platform::Game* game = Platform::Game::Current();
    return game ? &Of(*game) : nullptr;
}

} // namespace Quillon
