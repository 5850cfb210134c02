// The top-up offer: opened by the HUD's plus buttons and the tips line, paid after a watched
// advertisement even when the dialog has gone.
#include "HudTestSupport.h"
#include "ads/SDKManager.h"
#include "data/DataManager.h"
#include "ui/MyButton.h"
#include "ui/reward/Page_ADReward.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::HudWorld;

namespace {

// Opens the offer through the HUD's buttons and reads the live page through Offer, which gives
// null once the dialog has closed. Press answers with an empty string when the click went through,
// so each test asserts that before looking at the page or the balance.
Page_ADReward* Offer() {
    return GameEntry::UI()->GetUI<Page_ADReward>();
}

TEST(AdReward, ThePlusButtonsOfferMoneyOrTwentyDiamonds) {
    HudWorld w;
    ASSERT_EQ(w.Press("Button_AddDiamond"), "");
    w.Run(0.5);
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(Offer()->mData()->Type, RewardType::Diamond);
    EXPECT_EQ(Offer()->RewardValue, 20.0);
    EXPECT_TRUE(Offer()->DiamondGroup[0]->activeSelf());
    EXPECT_FALSE(Offer()->MoneyGroup[0]->activeSelf());
    GameEntry::UI()->CloseUI<Page_ADReward>();

    ASSERT_EQ(w.Press("Button_AddMoney"), "");
    w.Run(0.5);
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(Offer()->mData()->Type, RewardType::Money);
    const double speed = w.data().AllBuildIncomeSpeed();
    // The amount is between 7 and 10 times the income speed, rounded: at a speed of 100, from 700
    // to 1000.
    EXPECT_GE(Offer()->RewardValue, std::nearbyint(speed * 7));
    EXPECT_LE(Offer()->RewardValue, std::nearbyint(speed * 10));
}

TEST(AdReward, TipsDetailsPickTheKind) {
    EXPECT_EQ(Page_ADReward::ParseType("1"), RewardType::Money);
    EXPECT_EQ(Page_ADReward::ParseType("Money"), RewardType::Money);
    EXPECT_EQ(Page_ADReward::ParseType("0"), RewardType::Diamond);
    // An empty detail falls back to diamonds.
    EXPECT_EQ(Page_ADReward::ParseType(""), RewardType::Diamond);
}

TEST(AdReward, AWatchedAdvertisementPaysMoneyPastTheVaultAndDiamondsThroughTheHud) {
    HudWorld w;
    GameEntry::SDK()->SetAdOpen(false); // watched at once
    ASSERT_EQ(w.Press("Button_AddMoney"), "");
    w.Run(0.5);
    ASSERT_NE(Offer(), nullptr);
    // Kept before the press, because the dialog closes after paying.
    const double amount = Offer()->RewardValue;
    const double money = w.data().Money();
    ASSERT_EQ(w.Press("Page_ADReward/Button_Watch"), "");
    // Checked with no frame in between: money is credited during the press, while the diamonds
    // below are read only after a second of frames.
    EXPECT_DOUBLE_EQ(w.data().Money(), money + amount);
    w.Run(1.0);
    EXPECT_EQ(Offer(), nullptr);

    ASSERT_EQ(w.Press("Button_AddDiamond"), "");
    w.Run(0.5);
    const double diamonds = w.data().Diamond();
    ASSERT_EQ(w.Press("Page_ADReward/Button_Watch"), "");
    w.Run(1.0);
    EXPECT_EQ(w.data().Diamond(), diamonds + 20);
}

} // namespace
