#pragma once
// The step codes that the world, the dogs and the panels send with FinishOneGuide at the moments
// the tutorial waits for. Several moments share a code (a tutorial step waits for one of them at a
// time), so a value may have more than one name. Tree assets name steps' codes by number.
namespace Quillon {

enum class GuideCode : int {
    DogRested = 0,          // a dog leaves its bed
    DogInDeskQueue = 1,     // a dog reaches its first front-desk queue place
    UnlockPanelOpened = 1,  // the unlock panel opens
    BuildStarted = 2,       // the player starts building in the unlock panel
    DogRegistered = 3,      // a dog finishes registering at a front desk
    BuildFinishedNow = 3,   // the player finishes a construction with diamonds
    DogAtCheckPoint = 4,    // during the tutorial, a dog reaches a building's check point
    DogParkRunDone = 4,     // during the tutorial, a dog finishes a park run
    DogAtStancePoint = 5,   // a dog reaches the point "扎马步检测点"
    UpgradePanelOpened = 5, // the upgrade panel opens
    ItemAtMaxLevel = 6,     // during the tutorial, an upgrade row shows an item at its maximum
    TaskPanelOpened = 7,    // the task panel opens
    TaskRowPressed = 8,     // a task row's button is pressed
    ItemLevelledUp = 16,    // an upgrade item is levelled in the upgrade panel
    VaultUpgraded = 30,     // the vault is upgraded
    DialogueDone = 999,     // the player skips or finishes a line of dialogue
};

constexpr int ToInt(GuideCode code) {
    return static_cast<int>(code);
}

// Sends FinishOneGuide with the code (nothing without a world's bus).
void SendGuideCode(GuideCode code);
// Sends FinishOneGuide with no payload: an icon that the HUD flew onto a button has arrived.
void SendGuideArrival();

} // namespace Quillon
