#pragma once
// Runs the game once start-up is done: launches play and carries the run-wide flags that panels
// and visitors read. The revenue and last-seen loops join it with the world.
#include "core/EventID.h"
#include "core/ManagerSingleton.h"

namespace Quillon {

class GameManager : public ManagerSingleton<GameManager> {
public:
    static constexpr const char* kSingletonName = "GameManager";

    int GMCount = 0;
    int EventLength = 0;
    int LoopTimes = 2;
    bool ShowTopUI = true;
    bool ShowUI = true;
    bool InGame = false;

    void OnSingletonInit() override;
    // Start of the game, at the end of start-up: the music; the HUD, the loading screen and the
    // revenue loop follow as their pieces exist.
    void Launcher();
};

} // namespace Quillon
