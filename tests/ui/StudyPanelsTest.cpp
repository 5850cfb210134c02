// The research panels over the shipped content: opened from the HUD, a research started and
// finished for diamonds, and the refusals (money, diamonds, every researcher busy).
#include "ui/study/StudyPanels.h"
#include "HudTestSupport.h"
#include "core/PanelRequests.h"
#include "core/Util.h"
#include "data/BuildingData.h"
#include "data/DataManager.h"
#include "data/StudyItemData.h"
#include "progression/StudyManager.h"
#include "ui/kit/PanelKit.h"
#include "ui/reward/Page_ADReward.h"
#include "ui/study/Page_Study.h"
#include "ui/study/Page_StudyBuildItem.h"
#include "ui/study/Page_StudyItem.h"
#include "ui/study/Page_StudyTanChuang.h"
#include "ui/unlock/Page_UnLockBuilding_QueueIsFull.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// Extends the HUD world with steps through the research panels. The panel getters look the page up
// on each call and keep nothing, so they stay correct after a panel closes and reopens, but they
// return null while it is closed.
class StudyWorld : public HudWorld {
public:
    DataManager* tables() { return GameEntry::Data(); }
    Page_Study* study() { return GameEntry::UI()->GetUI<Page_Study>(); }
    Page_StudyTanChuang* popup() { return GameEntry::UI()->GetUI<Page_StudyTanChuang>(); }
    // Searches the unlocked rows first and then the locked ones. It returns null when the research
    // panel is not open or no row has this page, so callers check the result.
    Page_StudyBuildItem* Row(const std::string& pageID) {
        if (!study()) return nullptr;
        // The loop runs over the addresses of the two lists, so neither is copied.
        for (auto* list : {&study()->page_StudyItemsUnLockList, &study()->page_StudyItemsLockList})
            for (Page_StudyBuildItem* row : *list)
                if (row->StudyUIData && row->StudyUIData->ID == pageID) return row;
        return nullptr;
    }
    // Opens the research panel with the HUD button, then the page's popup with its row's button.
    void OpenPage(const std::string& pageID) {
        // Skipped when the research panel is already open, which lets a test call this again after
        // closing only the popup. The method returns void because gtest's ASSERT macros need that.
        if (!study()) {
            ASSERT_EQ(Press("Button_Study"), "");
            Frame();
            ASSERT_NE(study(), nullptr);
            Run(1.0);
        }
        Page_StudyBuildItem* row = Row(pageID);
        ASSERT_NE(row, nullptr);
        // Only rows of built buildings show this button, so the page passed in must belong to an
        // unlocked building.
        ASSERT_TRUE(row->Button_Study->activeSelf());
        // Click returns an optional problem; value_or turns "no problem" into the empty string
        // that the assertion expects.
        ASSERT_EQ(Platform::UiTestDriver::Click(game(), row->Button_Study).value_or(""), "");
        Frame();
        ASSERT_NE(popup(), nullptr);
        Run(0.5);
    }
    // Selects the popup's slot of a research by tapping it.
    void Select(const std::string& id) {
        // The popup has to be open, since it is used here without a check. The loop returns at the
        // first matching slot, so FAIL is reached only when none matched.
        for (Page_StudyItem* slot : popup()->Page_StudyItemsNowHaveList)
            if (slot->studyItemData->ID == id) {
                ASSERT_EQ(Platform::UiTestDriver::Click(game(), slot->gameObject()).value_or(""), "");
                Frame();
                return;
            }
        FAIL() << "no slot for " << id;
    }
    std::string PressAction(const std::string& name) { return Press("Page_StudyTanChuang/" + name); }
};

// The front moves from -462 with nothing studied to 0 with everything studied. For 3 of 7 the
// remaining share is 4/7, and -462 * 4 / 7 = -264. A page with no items at all counts as nothing
// studied instead of dividing by zero.
TEST(StudyPanels, ProgressFrontSlidesByStudiedShare) {
    EXPECT_EQ(Page_StudyBuildItem::ProgressFrontX(3, 7), -264);
    EXPECT_EQ(Page_StudyBuildItem::ProgressFrontX(0, 4), -462);
    EXPECT_EQ(Page_StudyBuildItem::ProgressFrontX(4, 4), 0);
    EXPECT_EQ(Page_StudyBuildItem::ProgressFrontX(0, 0), -462);
}

TEST(StudyPanels, HudButtonOpensOneRowPerPageSplitByBuilt) {
    StudyWorld w;
    ASSERT_EQ(w.Press("Button_Study"), "");
    w.Frame();
    ASSERT_NE(w.study(), nullptr);
    const size_t pages = w.tables()->GetAllStudyUIData().size();
    // The two lists together must hold as many rows as there are pages, so a page that is missing
    // or listed twice changes the sum.
    EXPECT_EQ(w.study()->page_StudyItemsUnLockList.size() + w.study()->page_StudyItemsLockList.size(), pages);
    for (Page_StudyBuildItem* row : w.study()->page_StudyItemsUnLockList) {
        EXPECT_TRUE(row->_buildingData->IsUnlocked());
        EXPECT_TRUE(row->Button_Study->activeSelf());
        EXPECT_FALSE(row->Button_Build->activeSelf());
    }
    for (Page_StudyBuildItem* row : w.study()->page_StudyItemsLockList) {
        EXPECT_FALSE(row->_buildingData->IsUnlocked());
        // Unequal states mean that exactly one of the two buttons is showing, whichever it is.
        EXPECT_NE(row->Button_Build->activeSelf(), row->Button_FinishNow->activeSelf());
        // A locked row shows the unlock hint unless its building is under construction.
        EXPECT_TRUE(row->Image_UnLockToResearch->activeSelf() || row->_buildingData->InBuilding());
    }
    Page_StudyBuildItem* lobby = w.Row("前厅");
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->Text_Progress->text, "0/4");
}

TEST(StudyPanels, StartAResearchThenFinishItWithDiamonds) {
    StudyWorld w;
    w.OpenPage("前厅");
    StudyItemData* record = w.tables()->GetStudyItemData("前厅收益增加");
    ASSERT_NE(record, nullptr);
    // The 100 on top of the price is what must be left after the start, and it is checked below.
    w.tables()->SetMoney(record->Price + 100.0);
    w.Select(record->ID);
    ASSERT_NE(w.popup()->_selectStudyItemData, nullptr);
    EXPECT_EQ(w.popup()->_selectStudyItemData->ID, record->ID);
    ASSERT_EQ(w.popup()->_selectStudyItemState, StudyItemState::CanStudy)
        << w.tables()->GetBuildingData("前厅")->Level();
    // The entries of BtnList follow the state of the selected item: 1 while it can be studied, 2
    // while it is being studied, 3 once it is done. This test goes through all three in that
    // order.
    EXPECT_TRUE(w.popup()->BtnList[1]->activeSelf());
    EXPECT_EQ(w.PressAction("Button_Research"), "");
    w.Frame();
    EXPECT_TRUE(record->InBuilding());
    EXPECT_DOUBLE_EQ(w.tables()->Money(), 100.0);
    EXPECT_EQ(w.popup()->_selectStudyItemState, StudyItemState::Studying);
    EXPECT_TRUE(w.popup()->BtnList[2]->activeSelf());
    EXPECT_FALSE(w.popup()->Text_StudyingRemainTime->text.empty());

    // Reopening the popup selects the running research at once.
    GameEntry::UI()->CloseUI(w.popup());
    w.Frame();
    w.OpenPage("前厅");
    ASSERT_NE(w.popup()->_selectStudyItemData, nullptr);
    EXPECT_EQ(w.popup()->_selectStudyItemData->ID, record->ID);

    // The price of finishing depends on the time that remains, so it is worked out just before the
    // tap instead of being written as a number.
    const int cost = Util::Instance()->Second2Diamond(record->RemainingTime());
    w.tables()->SetDiamond(cost + 5.0);
    EXPECT_EQ(w.PressAction("Button_Finish"), "");
    w.Frame();
    EXPECT_TRUE(record->IsStudied());
    EXPECT_FALSE(record->InBuilding());
    // A frame of game time may pass between working out the cost and paying it, so the amount left
    // may be off by up to one diamond.
    EXPECT_NEAR(w.tables()->Diamond(), 5.0, 1.0);
    EXPECT_EQ(w.popup()->_selectStudyItemState, StudyItemState::OverStudy);
    EXPECT_TRUE(w.popup()->BtnList[3]->activeSelf());
}

// Goes through three refusals on one popup. Each step relies on the one before: the research
// started in the second step is still running in the third, which is why its dependent item is
// locked.
TEST(StudyPanels, RefusalsLeaveTheResearchAsItWas) {
    StudyWorld w;
    w.OpenPage("前厅");
    StudyItemData* record = w.tables()->GetStudyItemData("前厅收益增加");
    ASSERT_NE(record, nullptr);

    // Not enough money: tipped, nothing starts.
    w.tables()->SetMoney(record->Price - 1.0);
    w.Select(record->ID);
    EXPECT_EQ(w.PressAction("Button_Research"), "");
    EXPECT_FALSE(record->InBuilding());
    ASSERT_FALSE(PanelKit::ShownTips().empty());
    EXPECT_EQ(PanelKit::ShownTips().back(), "金钱不足");

    // Not enough diamonds to finish: tipped, it keeps running.
    w.tables()->SetMoney(record->Price);
    // One handler serves each state of the popup, and what it does depends on the selected item.
    // The first call here starts the research, the second asks to finish it for diamonds, and the
    // last one in this test jumps to the missing dependency.
    w.popup()->BtnOnClick();
    ASSERT_TRUE(record->InBuilding());
    w.tables()->SetDiamond(0.0);
    w.popup()->BtnOnClick();
    EXPECT_TRUE(record->InBuilding());
    EXPECT_EQ(PanelKit::ShownTips().back(), "钻石不足");
    // The tip offers diamonds for an advertisement; the player declines.
    GameEntry::UI()->CloseUI<Page_ADReward>();

    // A locked dependency: the go button selects the missing item of this page.
    StudyItemData* later = w.tables()->GetStudyItemData("前厅消耗");
    ASSERT_NE(later, nullptr);
    // (The diamond shortage may have put the top-up offer over the popup: select directly.)
    w.popup()->StudyItemToggleSelect(true, later->Index);
    ASSERT_EQ(w.popup()->_selectStudyItemState, StudyItemState::NoDependy);
    EXPECT_FALSE(w.popup()->Text_NoDependy->text.empty());
    w.popup()->BtnOnClick();
    ASSERT_NE(w.popup()->_selectStudyItemData, nullptr);
    // The selection moved from the locked item back to the research it depends on.
    EXPECT_EQ(w.popup()->_selectStudyItemData->ID, record->ID);
}

TEST(StudyPanels, EveryResearcherBusyOpensTheQueueFullDialog) {
    StudyWorld w;
    w.OpenPage("前厅");
    StudyItemData* first = w.tables()->GetStudyItemData("前厅收益增加");
    ASSERT_NE(first, nullptr);
    // Far more than needed, so that a shortage of money cannot be the reason for the refusal.
    w.tables()->SetMoney(1e6);
    w.Select(first->ID);
    w.popup()->BtnOnClick();
    ASSERT_TRUE(first->InBuilding());
    // The scenario rests on there being one researcher; with two, the second research would be
    // allowed to start.
    ASSERT_EQ(w.tables()->ResearcherNum(), 1);

    // A second research on another page while the only researcher works.
    BuildingData* rest = w.tables()->GetBuildingData("休息处");
    ASSERT_NE(rest, nullptr);
    // Level 1 makes the building count as built, without which its research could not be selected
    // as ready to study.
    if (!rest->IsUnlocked()) rest->SetLevel(1);
    StudyItemData* second = w.tables()->GetStudyItemData("休息处收益增加");
    ASSERT_NE(second, nullptr);
    GameEntry::UI()->CloseUI(w.popup());
    w.Frame();
    // Opens the popup straight from the page data, without a tap on the page's row in the research
    // panel.
    ASSERT_TRUE(StudyPanels::OpenPopup(w.tables()->GetStudyUIData("休息处")));
    w.Run(0.5);
    w.Select(second->ID);
    ASSERT_NE(w.popup()->_selectStudyItemData, nullptr);
    // The item itself is ready to study. A busy researcher is noticed only when the button is
    // pressed, not in the state shown.
    ASSERT_EQ(w.popup()->_selectStudyItemState, StudyItemState::CanStudy);
    // Read after the first research was paid for, so the comparison below covers only the refused
    // one.
    const double money = w.tables()->Money();
    w.popup()->BtnOnClick();
    w.Frame();
    EXPECT_FALSE(second->InBuilding());
    EXPECT_DOUBLE_EQ(w.tables()->Money(), money);
    // The request counter and the open page are checked separately: the dialog was asked for once,
    // and it really came up.
    EXPECT_EQ(PanelRequests()->Count("Page_UnLockBuilding_QueueIsFull"), 1);
    EXPECT_NE(GameEntry::UI()->GetUI<Page_UnLockBuilding_QueueIsFull>(), nullptr);
}

TEST(StudyPanels, DependencyRequestOpensThePopupWithTheItemSelected) {
    StudyWorld w;
    // The argument holds the page and the item separated by a space: "前厅" is the page and
    // "前厅Rank3" the item to select.
    ASSERT_TRUE(RequestPanel("Page_StudyTanChuang", UILevel::PopUp, "前厅 前厅Rank3"));
    w.Frame();
    ASSERT_NE(w.popup(), nullptr);
    ASSERT_NE(w.popup()->_selectStudyItemData, nullptr);
    EXPECT_EQ(w.popup()->_selectStudyItemData->ID, "前厅Rank3");
    // An unknown page is logged and leaves the open popup as it is.
    RequestPanel("Page_StudyTanChuang", UILevel::PopUp, "没有这页");
    w.Frame();
    EXPECT_EQ(w.popup()->_selectStudyItemData->ID, "前厅Rank3");
}

} // namespace
} // namespace Quillon::Testing
