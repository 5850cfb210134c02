#pragma once
// A whole game past the first-run guide with a purse to spend (5000 money, 50 diamonds) and the
// centre's own revenue stopped, so that only the panels under test move the wallet.
#include "TestGame.h"
#include "core/GameEntry.h"
#include "platform/engine/Game.h"
#include "progression/GameManager.h"
#include "ui/UIManager.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"

#include <gtest/gtest.h>
#include <string>

namespace Quillon::Testing {

class PlayingCentreTest : public ::testing::Test {
protected:
    void Start() {
        game.SeedFinishedTutorial();
        game.OpenAndPlay();
        game.data().SetMoney(5000);
        game.data().SetDiamond(50);
        game.game().routines().StopAll(GameEntry::GM());
    }
    BuildingBase& Building(const char* id) { return *GameEntry::Map()->GetBuilding(std::string(id)); }
    // Frames of 1/60 s for `seconds` of game time.
    void Frames(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 1.0 / 60)
            game.Frame();
    }
    template <class T> T* Panel() { return GameEntry::UI()->GetUI<T>(); }

    TestGame game;
};

} // namespace Quillon::Testing
