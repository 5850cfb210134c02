// A flight always arrives, even when the camera is already where it is sent.
#include "TestGame.h"
#include "camera/CameraManager.h"
#include "core/GameEntry.h"

#include <gtest/gtest.h>

using namespace Quillon;

namespace {

TEST(FlightArrival, ASecondFlightToTheSameViewpointArrivesToo) {
    Testing::TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    int arrived = 0;
    GameEntry::Camera()->Move2Building(BuildingID::前厅, CameraMoveType::LevelUp, [&] { ++arrived; });
    // Stops at the arrival or after 600 frames, so a flight that never lands fails the assertion
    // instead of hanging the test.
    for (int i = 0; i < 600 && arrived == 0; ++i)
        game.Frame();
    ASSERT_EQ(arrived, 1);
    // Same building and move type, hence the same viewpoint and zoom: nothing is left to move.
    GameEntry::Camera()->Move2Building(BuildingID::前厅, CameraMoveType::LevelUp, [&] { ++arrived; });
    for (int i = 0; i < 600 && arrived == 1; ++i)
        game.Frame();
    EXPECT_EQ(arrived, 2) << "no distance to cover is still an arrival";
}

} // namespace
