// The small celebrations over the first minutes, played through the real panels and world: the
// "+X/m" a purchase promises is the income it adds, a construction that ends says "Built!" once,
// each locked lot's sign names its building, and the top-up offer's title says what it pays.
#include "PlayingCentre.h"
#include "TestGame.h"
#include "core/EventManager.h"
#include "core/LocalizationText.h"
#include "core/PanelRequests.h"
#include "core/Util.h"
#include "data/BuildingData.h"
#include "data/BuildingItemData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "progression/GameManager.h"
#include "ui/UIManager.h"
#include "ui/kit/IncomeBadge.h"
#include "ui/kit/PanelFlow.h"
#include "ui/levelup/Page_LevelUp.h"
#include "ui/levelup/Page_LevelUp_Item.h"
#include "ui/reward/Page_ADReward.h"
#include "ui/unlock/Page_UnLockBuilding.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"
#include "world/markers/BuiltBurst.h"
#include "world/markers/LotSign.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Testing::TestGame;

namespace {

class CelebrationsTest : public Quillon::Testing::PlayingCentreTest {
protected:
    void Press(Platform::GameObject* target) {
        ASSERT_NE(target, nullptr);
        const auto problem = Platform::UiTestDriver::Click(game.game(), target);
        ASSERT_FALSE(problem.has_value()) << *problem;
    }
    static bool PillShown(const Platform::Text* badge) {
        return badge && badge->gameObject()->parent()->activeSelf();
    }
};

// The unlock button's "+X/m" is what the centre earns more once the building stands; the
// construction's end says "Built!" once, and the lot's name plate has gone with its lock.
TEST_F(CelebrationsTest, TheUnlockPromiseIsTheIncomeItAddsAndTheEndSaysBuiltOnce) {
    game.store().SetInt("BuildingLv喂食区", 1); // what the check-up room needs first
    Start();
    BuildingBase& room = Building("体检处");
    LotSign* sign = room.gameObject()->GetComponentInChildren<LotSign>(true);
    ASSERT_NE(sign, nullptr);
    game.Frame();
    ASSERT_TRUE(sign->Shown()) << "the locked lot's sign carries a name plate";
    ASSERT_NE(sign->Name(), nullptr);
    EXPECT_EQ(sign->Name()->text, "Check-up Room");
    for (const char* built : {"前厅", "休息处", "金库"})
        EXPECT_EQ(Building(built).Burst()->TimesPlayed(), 0) << built << ": the first start's own buildings";

    const double before = game.data().AllBuildIncomeSpeed();
    PanelFlow::OpenBuildingPanel("Page_UnLockBuilding", &room, "");
    Frames(1.5);
    Page_UnLockBuilding* dialog = Panel<Page_UnLockBuilding>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PillShown(dialog->Text_IncomeGain));
    const std::string promised = dialog->Text_IncomeGain->text;
    Press(dialog->Button_BuildingUnLock);
    game.Frame();
    EXPECT_FALSE(sign->Shown()) << "the plate goes with the lock";
    EXPECT_EQ(room.Burst()->TimesPlayed(), 0) << "not before it ends";
    Frames(0.5);
    Press(dialog->Button_BuildingSkip);
    Frames(0.5);
    ASSERT_EQ(room.Data->Level(), 1);
    EXPECT_EQ(promised, IncomeBadge::Format(game.data().AllBuildIncomeSpeed() - before));
    EXPECT_EQ(room.Burst()->TimesPlayed(), 1);
    EXPECT_TRUE(room.Burst()->Showing());
    EXPECT_EQ(room.Burst()->Word()->text, "Built!");
    Frames(3.0);
    EXPECT_FALSE(room.Burst()->Showing()) << "it pops, holds and fades";
    EXPECT_EQ(room.Burst()->TimesPlayed(), 1) << "once per construction";
}

// Each item button promises what its next level adds; the promise is kept; a rank-up is
// cheered with confetti, not with "Built!".
TEST_F(CelebrationsTest, AnItemsPromiseIsTheIncomeItAddsAndARankUpIsNoNewBuilding) {
    Start();
    BuildingBase& hall = Building("前厅");
    PanelFlow::OpenBuildingPanel("Page_LevelUp", &hall, "");
    Frames(1.5);
    Page_LevelUp* sheet = Panel<Page_LevelUp>();
    ASSERT_NE(sheet, nullptr);
    int checked = 0;
    for (size_t i = 0; i < sheet->ItemList.size(); ++i) {
        Page_LevelUp_Item* row = sheet->ItemList[i];
        if (!row->BuildingItemData || row->BuildingItemData->Type > 2) continue; // price and speed
        ASSERT_TRUE(PillShown(row->Text_IncomeGain)) << row->BuildingItemData->ID;
        EXPECT_FALSE(row->Caption_LevelUp->activeSelf()) << "the promise stands in for the caption";
        const std::string promised = row->Text_IncomeGain->text;
        const double before = game.data().AllBuildIncomeSpeed();
        row->LevelUp();
        EXPECT_EQ(promised, IncomeBadge::Format(game.data().AllBuildIncomeSpeed() - before))
            << row->BuildingItemData->ID;
        ++checked;
    }
    EXPECT_GE(checked, 2);

    // Every item bought: the rank-up can be built; what it adds is what the rank-up button says.
    for (const std::string& id : hall.Data->CurItems())
        game.data()
            .GetBuildingItemData(std::string_view(id))
            ->SetLevel(game.data().GetBuildingItemData(std::string_view(id))->MaxLevel());
    const double withItems = game.data().AllBuildIncomeSpeed();
    const double rankGain = hall.Data->IncomeGainOfRank(hall.UnlockEquipsNum());
    ASSERT_TRUE(hall.DoBuild(false));
    hall.CompleteByDiamond(0);
    EXPECT_GT(rankGain, 0.0);
    EXPECT_DOUBLE_EQ(game.data().AllBuildIncomeSpeed() - withItems, rankGain);
    EXPECT_EQ(hall.Burst()->TimesPlayed(), 0) << "a rank-up is not a new building";
}

TEST_F(CelebrationsTest, TheTopUpOffersTitleSaysWhatItPays) {
    Start();
    for (const char* kind : {"Money", "Diamond"}) {
        RequestPanel("Page_ADReward", UILevel::PopUp, kind);
        Frames(1.0);
        Page_ADReward* offer = Panel<Page_ADReward>();
        ASSERT_NE(offer, nullptr);
        const std::string amount = UtilExtension::double2String(offer->RewardValue);
        EXPECT_EQ(offer->Text_Title->text,
                  std::string("Free ") + amount + (std::string(kind) == "Money" ? " coins!" : " diamonds!"));
        offer->CloseUI();
        Frames(1.0);
    }
}

} // namespace
