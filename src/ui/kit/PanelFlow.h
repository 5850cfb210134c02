#pragma once
// How the building panels reach each other and the world: opening a building's panel with the
// camera token it was reached by, camera flights that open a panel on arrival, the trip to the
// vault when a price is beyond the vault's capacity, the research pages, the queue-full dialog
// and the panel requests of the managers (tasks, research) that open real panels.
#include "camera/CameraManager.h"

#include <functional>
#include <string>

namespace Quillon {

class BuildingBase;
class StudyItemData;
class TaskData;

namespace PanelFlow {

// The HUD's lower-left buttons (lucky spin, double income, vault, settings) shown or hidden.
void ShowLeftDownButton(bool show);
// The rating prompt.
void OpenHaoping();

// Registers the panels' templates and the item-row template (once per process).
void RegisterPanelTemplates();
// Registers the panels' openers, so that the requests of the map (taps, the busy builder) and of
// the managers (tasks' go actions, the busy researchers) open them (once per process).
void InstallPanelRouting();

// Opens "Page_LevelUp", "Page_Treasury", "Page_UnLockBuilding" or
// "Page_UnLockBuilding_QueueIsFull" for a building at the pop-up level; false for another name.
bool OpenBuildingPanel(const std::string& panel, BuildingBase* building, const std::string& token,
                       TaskData* task = nullptr);
// The builder (building set) or every researcher (research set) is busy.
void OpenQueueIsFull(BuildingBase* building, StudyItemData* study);

// Flies the camera to a building and opens `panel` for it on arrival with the flight's token;
// returns the token ("" when there is no camera director: the panel opens at once). onOpened
// runs once the panel has been asked to open.
std::string FlyAndOpen(const std::string& buildingID, CameraMoveType type, const std::string& panel,
                       const std::function<void()>& onOpened = {});
// The price is beyond the vault's capacity: tip "金库不够大" and off to the vault panel.
std::string GoToVault();
// Off to the vault's upgrade: the camera flies to the vault and its sheet opens there (the
// HUD's vault button, the Go of a reward the vault caps).
std::string OpenVaultUpgrade();
// The research page of a building, with one research item to show. Until the research panels
// exist the requests are recorded and logged.
void OpenResearch(const std::string& buildingID, const std::string& studyID, double delay);
// The task panel at the pop-up level (a closing panel whose task is now met).
void OpenTaskPanel();

} // namespace PanelFlow
} // namespace Quillon
