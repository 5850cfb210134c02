/*
 * Drives the panel manager through opening, hiding, covering and closing, and checks callback
 * order, the pop-up list, level placement and camera locking. Each test builds its own PanelWorld
 * and opens the shared test panels through w.ui; the panels write their callbacks to PanelLog,
 * which tests compare as whole sequences or search. PanelLog is cleared just before the step under
 * test so that earlier opens stay out of the comparison. Destruction and exit animations need
 * frames to finish, so tests run w.Frames before checking results that depend on them.
 */
#include "PanelTestSupport.h"

#include "camera/CameraTouchControl.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiTestDriver.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

using Testing::Page_TestDialog;
using Testing::Page_TestDialogData;
using Testing::Page_TestHud;
using Testing::PanelLog;
using Testing::PanelWorld;
using Log = std::vector<std::string>;

// OpenUI answers this type with null and an error that contains Name, so Name has to stay one that
// the manager cannot open.
struct Page_Nowhere : UIPage<UIPanelData> {
    static constexpr const char* Name = "Page_Nowhere";
};

TEST(UIManager, OpeningBuildsThePanelAndRunsInitOpenShowInOrder) {
    PanelWorld w;
    auto data = std::make_shared<Page_TestDialogData>();
    data->guid = "move-1";
    Page_TestDialog* dialog = w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp, data);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(PanelLog(), (Log{"Page_TestDialog init", "Page_TestDialog open", "Page_TestDialog show"}));
    EXPECT_EQ(dialog->mData()->guid, "move-1");
    // This compares pointers: the panel works on the caller's own data object, not on a copy, so a
    // later change by the caller would reach the panel.
    EXPECT_EQ(dialog->panelData, data);
    EXPECT_TRUE(dialog->m_HandleAble);
    EXPECT_TRUE(dialog->m_IsInit);
    EXPECT_EQ(w.ui->GetUI<Page_TestDialog>(), dialog);
    EXPECT_EQ(w.ui->GetAllTopUICount(), 1);

    // The tutorial's way of finding it: a descendant of GameEntry by name, the camera as the
    // child "UICamera" of the panel's grandparent.
    Platform::GameObject* entry = w.game.scene().FindRoot("GameEntry");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->FindDescendant("Page_TestDialog"), dialog->gameObject());
    EXPECT_EQ(dialog->gameObject()->parent()->parent()->FindChild("UICamera"), w.ui->GetUICamera());
    EXPECT_EQ(dialog->gameObject()->parent()->parent(), w.ui->GetUIRoot());
}

// The instance is reused, so init does not run again, yet each reopen here adds an entry to
// AllPopUI. The list can therefore be longer than the number of open panels, which is why its size
// and GetAllTopUICount are checked separately.
TEST(UIManager, OpeningAnOpenPanelAgainOnlyRunsOpenAndAddsASecondPopUpEntry) {
    PanelWorld w;
    Page_TestDialog* first = w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    PanelLog().clear();
    Page_TestDialog* second = w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    EXPECT_EQ(first, second);
    EXPECT_EQ(PanelLog(), (Log{"Page_TestDialog open", "Page_TestDialog show"}));
    EXPECT_EQ(w.ui->AllPopUI.size(), 2u);
    auto fresh = std::make_shared<Page_TestDialogData>();
    fresh->guid = "move-2";
    w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp, fresh);
    EXPECT_EQ(first->mData()->guid, "move-2") << "the new data object is the one the panel works on";
    // The third open made three entries. Dropping one by hand leaves two, so the close below can
    // show that it removes a single entry: 3, 2, then 1.
    w.ui->AllPopUI.pop_back();

    w.ui->CloseUI<Page_TestDialog>();
    EXPECT_EQ(w.ui->AllPopUI.size(), 1u);
    EXPECT_EQ(w.ui->GetAllTopUICount(), 1) << "the panel object still exists until the frame ends";
    EXPECT_EQ(w.ui->GetUI<Page_TestDialog>(), nullptr);
    // One frame carries out the destruction. The leftover list entry then belongs to a dead panel
    // and the count falls from 1 to 0, while GetUI had already stopped finding the panel as soon
    // as it was closed.
    w.Frames(1.0 / 60.0);
    EXPECT_EQ(w.ui->GetAllTopUICount(), 0);

    // Opened again after the close: a fresh panel that starts over at init.
    PanelLog().clear();
    w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    EXPECT_EQ(PanelLog().front(), "Page_TestDialog init");
}

TEST(UIManager, LevelsOrderPanelsAndCommonPanelsAreNotPopUps) {
    PanelWorld w;
    Page_TestDialog* dialog = w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    Page_TestHud* hud = w.ui->OpenUI<Page_TestHud>(UILevel::Common);
    EXPECT_EQ(w.ui->GetAllTopUICount(), 1);
    EXPECT_EQ(hud->gameObject()->parent(), w.ui->GetLevelRoot(UILevel::Common));
    EXPECT_EQ(dialog->gameObject()->parent(), w.ui->GetLevelRoot(UILevel::PopUp));
    EXPECT_LT(w.ui->GetLevelRoot(UILevel::Common)->GetSiblingIndex(),
              w.ui->GetLevelRoot(UILevel::PopUp)->GetSiblingIndex());
    // The pop-up lies over the HUD: its close button takes the pointer.
    w.Frames(1.0);
    // The driver hands back a reason when something blocks a press, so a false result means the
    // button can be pressed. The second of frames before it lets the pop-in finish.
    EXPECT_FALSE(Platform::UiTestDriver::WhyNotPressable(w.game, dialog->Button_Close->gameObject()));

    // Moved to another level when opened there.
    w.ui->OpenUI<Page_TestHud>(UILevel::PopUp);
    // The same hud object is reparented instead of being rebuilt, so the pointer from the first
    // open still holds; its parent and level() have to agree.
    EXPECT_EQ(hud->gameObject()->parent(), w.ui->GetLevelRoot(UILevel::PopUp));
    EXPECT_EQ(hud->level(), UILevel::PopUp);

    w.ui->CloseAllUI();
    // No frame runs before these checks: the call itself empties the list and the lookups, without
    // waiting for the panels' objects to go.
    EXPECT_TRUE(w.ui->AllPopUI.empty());
    EXPECT_EQ(w.ui->GetUI<Page_TestHud>(), nullptr);
    EXPECT_EQ(w.ui->GetUI<Page_TestDialog>(), nullptr);
}

// Hiding by hand differs from being covered by another pop-up. RefreshBuildingUI is sent while the
// dialog is hidden and must be missing from the log even after ShowUI, whereas a covered panel
// does get refresh events when it comes back.
TEST(UIManager, HiddenPanelsRefuseCloseRequestsAndMissEventsWithoutCatchingUp) {
    PanelWorld w;
    Page_TestDialog* dialog = w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    PanelLog().clear();
    EventManager::Instance()->Send(EventID::RefreshDataUI);
    w.ui->HideUI<Page_TestDialog>();
    EXPECT_FALSE(dialog->m_HandleAble);
    EventManager::Instance()->Send(EventID::RefreshBuildingUI);
    int ran = 0;
    // The panel turns the request down while m_HandleAble is off: the callback is not run, and the
    // ShowUI below finds the panel still open.
    dialog->CloseUI([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    w.ui->ShowUI<Page_TestDialog>();
    EventManager::Instance()->Send(EventID::HideOrShow);
    EXPECT_EQ(PanelLog(), (Log{"Page_TestDialog event RefreshDataUI", "Page_TestDialog hide",
                               "Page_TestDialog show", "Page_TestDialog event HideOrShow"}));
    EXPECT_EQ(w.ui->AllPopUI.size(), 1u) << "hide and show leave the pop-up list alone";

    // Closed: unsubscribed.
    w.ui->CloseUI(dialog);
    PanelLog().clear();
    EventManager::Instance()->Send(EventID::RefreshDataUI);
    // Either an empty log or a lone close line passes. What must not appear is an event line,
    // because the panel stops listening at the close, even if its object lasts until the frame
    // ends.
    EXPECT_TRUE(PanelLog().empty() || PanelLog() == Log{"Page_TestDialog close"});
    EXPECT_EQ(EventManager::Instance()->HandlerCount(EventID::RefreshDataUI), 0u);
}

TEST(UIManager, DoubleTappingCloseClosesOnceAfterTheExitAnimation) {
    PanelWorld w;
    Page_TestDialog* dialog = w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    w.Frames(1.0); // the pop-in is over
    PanelLog().clear();
    // Click returns something truthy when the press fails, so ASSERT_FALSE here means that the tap
    // landed. It starts the exit and switches m_HandleAble off.
    ASSERT_FALSE(Platform::UiTestDriver::Click(w.game, dialog->Button_Close->gameObject()));
    EXPECT_FALSE(dialog->m_HandleAble);
    EXPECT_NE(w.ui->GetUI<Page_TestDialog>(), nullptr) << "still playing its exit";
    // The result is ignored on purpose. This tap still makes its sound, as the count of two below
    // shows, but it arrives during the exit and must not lead to a second close.
    Platform::UiTestDriver::Click(w.game, dialog->Button_Close->gameObject());
    w.Frames(0.5);
    EXPECT_EQ(std::count(PanelLog().begin(), PanelLog().end(), "Page_TestDialog close"), 1);
    EXPECT_EQ(w.ui->GetUI<Page_TestDialog>(), nullptr);
    EXPECT_EQ(w.ui->GetAllTopUICount(), 0);
    // Both taps clicked audibly.
    EXPECT_EQ(std::count(w.audio->PlayedSounds().begin(), w.audio->PlayedSounds().end(), "TX_Sn_btn"), 2);
}

TEST(UIManager, OnlyTheFirstPopUpLocksCameraTouchAndItsCloseUnlocksIt) {
    PanelWorld w;
    CameraTouchControl& camera = CameraTouchControl::Of(w.game);
    bool cameraOn = true;
    // These two hooks let a local flag stand in for the camera, so each lock and unlock shows in
    // cameraOn at once.
    camera.isEnabled = [&] { return cameraOn; };
    camera.setEnabled = [&](bool on) { cameraOn = on; };

    Page_TestHud* first = w.ui->OpenUI<Page_TestHud>(UILevel::PopUp);
    EXPECT_FALSE(cameraOn);
    // The flag marks the panel that took the lock and so has to release it. The second pop-up does
    // not carry it; the first is closed first to show that the release follows this flag and not
    // the number of pop-ups left.
    EXPECT_TRUE(first->_needLockCameraTouch);
    Page_TestDialog* second = w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    EXPECT_FALSE(second->_needLockCameraTouch);
    w.ui->CloseUI<Page_TestHud>();
    EXPECT_TRUE(cameraOn) << "unlocked although the second pop-up is still up";
    w.ui->CloseUI<Page_TestDialog>();
    EXPECT_TRUE(cameraOn);
}

TEST(UIManager, APanelDestroyedBehindTheManagersBackNoLongerCountsOrListens) {
    PanelWorld w;
    Page_TestDialog* dialog = w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    // Destroying the object through the scene skips CloseUI, so its AllPopUI entry stays behind.
    // Counting and lookup therefore have to leave out dead panels: the list keeps size 1 while the
    // count is 0.
    w.game.scene().Destroy(dialog->gameObject());
    w.Frames(1.0 / 60.0);
    EXPECT_EQ(w.ui->AllPopUI.size(), 1u);
    EXPECT_EQ(w.ui->GetAllTopUICount(), 0);
    EXPECT_EQ(w.ui->GetUI<Page_TestDialog>(), nullptr);
    EXPECT_EQ(EventManager::Instance()->HandlerCount(EventID::RefreshDataUI), 0u);
    EventManager::Instance()->Send(EventID::RefreshDataUI); // nothing dangles
    EXPECT_NE(w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp), nullptr);
}

TEST(UIManager, AWrongDataObjectIsReplacedAndAnUnknownPanelIsRefused) {
    PanelWorld w;
    // The dialog is handed the HUD's data type. It must end up with a default data object of its
    // own type, since reading a guid out of the wrong type would be invalid.
    Page_TestDialog* dialog =
        w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp, std::make_shared<Testing::Page_TestHudData>());
    ASSERT_NE(dialog->mPrivateData, nullptr);
    EXPECT_EQ(dialog->mData()->guid, "");

    Platform::LogCapture log;
    EXPECT_EQ(w.ui->OpenUI<Page_Nowhere>(UILevel::PopUp), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Page_Nowhere"));
    // The refused open leaves no trace in the count; the one panel counted is the dialog from
    // above.
    EXPECT_EQ(w.ui->GetAllTopUICount(), 1);
}

TEST(UIManager, HideAllHidesEveryOpenPanel) {
    PanelWorld w;
    Page_TestDialog* dialog = w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    Page_TestHud* hud = w.ui->OpenUI<Page_TestHud>(UILevel::Common);
    w.ui->HideAllUI();
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_FALSE(hud->gameObject()->activeSelf());
    // The hidden dialog still counts as open, and the HUD does not count because it sits on the
    // Common level.
    EXPECT_EQ(w.ui->GetAllTopUICount(), 1);
}

TEST(UIManager, APopUpOpenedOverAnotherHidesItUntilItClosesAndTheHiddenOneCatchesUp) {
    PanelWorld w;
    Page_TestDialog* below = w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    Page_TestHud* top = w.ui->OpenUI<Page_TestHud>(UILevel::PopUp);
    EXPECT_FALSE(below->gameObject()->activeSelf()) << "one header and one close button at a time";
    EXPECT_FALSE(below->m_HandleAble);
    EXPECT_EQ(w.ui->CoveredBy(below), top);
    EXPECT_EQ(w.ui->GetAllTopUICount(), 2) << "still open: the guide keeps waiting";

    PanelLog().clear();
    w.ui->CloseUI<Page_TestHud>();
    EXPECT_TRUE(below->gameObject()->activeSelf());
    EXPECT_TRUE(below->m_HandleAble);
    EXPECT_EQ(w.ui->CoveredBy(below), nullptr);
    // The order is part of the contract: the covering panel closes, the one below is shown, and
    // then it receives the two refresh events. The test sends neither of them; they come with the
    // return, so that the panel catches up on what it missed while hidden.
    EXPECT_EQ(PanelLog(),
              (Log{"Page_TestHud close", "Page_TestDialog show", "Page_TestDialog event RefreshDataUI",
                   "Page_TestDialog event RefreshBuildingUI"}));
}

TEST(UIManager, ACoveringPopUpThatHandsOverToAnotherKeepsThePanelBelowHidden) {
    PanelWorld w;
    Page_TestDialog* first = w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    w.ui->OpenUI<Page_TestHud>(UILevel::PopUp); // covers the first
    // The second reopens the first (say, its go button) and then closes itself.
    w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // The first panel is already active again from its reopening, so closing the HUD that once
    // covered it must leave it active and able to take input.
    w.ui->CloseUI<Page_TestHud>();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_TRUE(first->m_HandleAble);

    // A panel on its way out is left to finish its exit animation.
    first->Close();
    Page_TestHud* next = w.ui->OpenUI<Page_TestHud>(UILevel::PopUp);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // A leaving panel is not recorded as covered, so closing the new pop-up later has nothing to
    // bring back.
    EXPECT_EQ(w.ui->CoveredBy(first), nullptr);
    w.Frames(0.5);
    EXPECT_EQ(w.ui->GetUI<Page_TestDialog>(), nullptr);
    EXPECT_TRUE(next->gameObject()->activeSelf());

    // Closing everything shows nothing again on the way.
    w.ui->OpenUI<Page_TestDialog>(UILevel::PopUp);
    PanelLog().clear();
    // Two pop-ups are stacked here. Closing just the upper one would show the lower one again, so
    // closing all has to suppress that step; the loop rejects show lines and leaves the order of
    // the closes open.
    w.ui->CloseAllUI();
    for (const std::string& line : PanelLog())
        EXPECT_EQ(line.find(" show"), std::string::npos) << line;
}

} // namespace
} // namespace Quillon
