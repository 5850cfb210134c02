// The collection album: every visit that ends counts for the dog's coat, milestones pay their
// diamonds once, and the calendar button opens the album.
#include "TestGame.h"
#include "data/DogCollection.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/bonus/Page_Collection.h"
#include "visitors/DoggyManager.h"
#include "visitors/DoggyModel.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

// Checks the served counts in DogCollection from both ends: first against the visits DoggyManager
// has seen end, then through the album page, where a claim moves a coat on to its next milestone.
// Both tests start from a finished tutorial, so play is open from the beginning.
TEST(Collection, EveryEndedVisitCountsForItsCoat) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    game.RunCoarse(120);
    // Summed over all coats, since which coats turn up does not matter. Dogs still inside are in
    // neither number.
    uint64_t served = 0;
    for (int coat = 0; coat < DoggyModel::CoatCount(); ++coat)
        served += static_cast<uint64_t>(DogCollection::Served(DoggyModel::CoatName(coat)));
    EXPECT_GT(served, 0u);
    EXPECT_EQ(served, GameEntry::Doggy()->ExitedCount());
}

TEST(Collection, TheAlbumShowsTheCoatsAndPaysEachMilestoneOnce) {
    TestGame game;
    game.SeedFinishedTutorial();
    game.OpenAndPlay();
    const std::string golden = DoggyModel::CoatName(0);
    // 30 passes the first milestone of 25 and stays short of the second at 100, so exactly one
    // claim is due.
    for (int i = 0; i < 30; ++i)
        DogCollection::AddServed(golden);
    Platform::GameObject* root = game.game().scene().FindRoot(GameEntry::kObjectName);
    // Click returns a problem when it fails, so an empty result is success.
    ASSERT_FALSE(
        Platform::UiTestDriver::Click(game.game(), Platform::UiTestDriver::Find(root, "Button_Calendar")));
    game.Run(0.8);
    auto* album = GameEntry::UI()->GetUI<Page_Collection>();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->Cards[0].Text_Count->text, "30 / 25");
    EXPECT_EQ(album->Cards[1].Text_Name->text, "???") << "a coat not met yet is a silhouette";
    const double diamonds = game.data().Diamond();
    ASSERT_FALSE(Platform::UiTestDriver::Click(game.game(), album->Cards[0].Button_Claim->gameObject()));
    game.Run(0.8);
    EXPECT_EQ(game.data().Diamond(), diamonds + DogCollection::kMilestones[0].diamonds);
    // Claiming raises the target but does not use up the count.
    EXPECT_EQ(album->Cards[0].Text_Count->text, "30 / 100");
    EXPECT_EQ(DogCollection::Claim(golden), 0.0) << "the next milestone is not reached";
    EXPECT_EQ(DogCollection::ClaimedMilestones(golden), 1);
}

} // namespace
