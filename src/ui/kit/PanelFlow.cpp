/*
 * Brings a building's panel up from a request by name or from a camera trip. Named requests reach
 * OpenRequested through the openers set by InstallPanelRouting; trips start in FlyAndOpen. Both
 * hold the building through an ObjectRef, wait with OpenOnNextStep, then call OpenBuildingPanel,
 * which fills the page's data object and hands it to the UI manager. The research, task and rating
 * pages are asked for by name through RequestPanel instead.
 */
#include "ui/kit/PanelFlow.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/PanelRequests.h"
#include "core/PopupGate.h"
#include "core/Util.h"
#include "data/BuildingData.h"
#include "data/DataManager.h"
#include "data/StudyItemData.h"
#include "data/TaskData.h"
#include "platform/assets/Templates.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "progression/StudyManager.h"
#include "ui/UIManager.h"
#include "ui/hud/Page_DataUI.h"
#include "ui/kit/PanelKit.h"
#include "ui/levelup/Page_LevelUp.h"
#include "ui/levelup/Page_LevelUp_Item.h"
#include "ui/treasury/Page_Treasury.h"
#include "ui/unlock/Page_UnLockBuilding.h"
#include "ui/unlock/Page_UnLockBuilding_QueueIsFull.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"

#include <sstream>

namespace Quillon::PanelFlow {

void RegisterPanelTemplates() {
    // The flag is a function static, so it lasts for the whole process: a second call returns
    // without registering again.
    static bool done = false;
    if (done) return;
    done = true;
    Platform::Templates::Register(Page_LevelUp::Name, &Page_LevelUp::BuildTemplate);
    Platform::Templates::Register(Page_LevelUp_Item::kTemplateName, &Page_LevelUp_Item::BuildTemplate);
    Platform::Templates::Register(Page_Treasury::Name, &Page_Treasury::BuildTemplate);
    Platform::Templates::Register(Page_UnLockBuilding::Name, &Page_UnLockBuilding::BuildTemplate);
    Platform::Templates::Register(Page_UnLockBuilding_QueueIsFull::Name,
                                  &Page_UnLockBuilding_QueueIsFull::BuildTemplate);
}

// Declared ahead because OpenRequested below calls it. The declaration stays outside the unnamed
// namespace, or it would name a different function from the one defined further down.
void OpenOnNextStep(std::function<void()> open);

namespace {

// Gives null when there is no map or the id is empty, so callers test the result instead of
// checking both beforehand.
BuildingBase* FindBuilding(const std::string& id) {
    MapManager* map = GameEntry::Map();
    return map && !id.empty() ? map->GetBuilding(id) : nullptr;
}

// Stream extraction splits at whitespace and collapses runs of it: "b1  t7 " gives {"b1", "t7"},
// and a blank text gives an empty list.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// A request's detail: "<building> [<task> [<target>]] [<camera token>]" for a building's panel;
// "<research>" or "<building>" for the queue-full dialog.
void OpenRequested(const std::string& page, const std::string& detail) {
    Platform::Log::Info("打开界面 " + page + (detail.empty() ? "" : " (" + detail + ")"));
    const std::vector<std::string> words = Words(detail);
    if (words.empty()) {
        Platform::Log::Error("界面请求没有内容: " + page);
        return;
    }
    // The single word may be a research or a building. Items being studied are tried first, so an
    // ID found there wins; otherwise the word is looked up on the map, and an unknown building
    // ends in OpenQueueIsFull doing nothing.
    if (page == Page_UnLockBuilding_QueueIsFull::Name) {
        if (StudyManager* research = GameEntry::Study())
            for (const StudyItemData& item : research->StudyingItemList())
                if (item.ID == words[0]) {
                    // The loop sees the item as const while the dialog's data takes a mutable
                    // pointer, hence the second lookup by ID.
                    OpenQueueIsFull(nullptr, GameEntry::Data()->GetStudyItemData(item.ID));
                    return;
                }
        OpenQueueIsFull(FindBuilding(words[0]), nullptr);
        return;
    }
    BuildingBase* found = FindBuilding(words[0]);
    if (!found) return;
    // The opening happens a step later, so the building is held by reference object and asked for
    // again then; if it is gone by that time, no panel opens.
    const Platform::ObjectRef<BuildingBase> target(found);
    TaskData* task = nullptr;
    std::string token;
    CameraManager* camera = GameEntry::Camera();
    // Words after the building are told apart by content, not position. With "b1 t7 x3 c9", where
    // the camera remembers c9 and t7 is a task ID, t7 sets the task, x3 is passed over because a
    // task is already set, and c9 becomes the token. The task pointer refers to a row of the list,
    // which must stay in place until the deferred opening has run.
    for (size_t i = 1; i < words.size(); ++i) {
        if (camera && camera->Remembers(words[i]))
            token = words[i];
        else if (!task && GameEntry::Data())
            for (TaskData& row : GameEntry::Data()->GetAllTaskData())
                if (row.ID == words[i]) task = &row;
    }
    OpenOnNextStep([page, target, token, task] {
        if (BuildingBase* building = target.Get()) OpenBuildingPanel(page, building, token, task);
    });
}

} // namespace

void InstallPanelRouting() {
    static bool done = false;
    if (done) return;
    done = true;
    // Each opener owns a copy of its page name and ignores the requested level, because these
    // pages are opened at the pop-up level whatever the request says.
    for (const char* page : {Page_LevelUp::Name, Page_Treasury::Name, Page_UnLockBuilding::Name,
                             Page_UnLockBuilding_QueueIsFull::Name})
        RegisterPanelOpener(page, [page = std::string(page)](UILevel, const std::string& detail) {
            OpenRequested(page, detail);
        });
}

void OpenOnNextStep(std::function<void()> open) {
    // Arrival callbacks run inside the camera's tween step; the panel's own entry animation
    // starts cleanly once that step is over.
    Platform::Game* game = Platform::Game::Current();
    // Without a running game there are no routines to wait on, so the callback runs inside this
    // call. It is invoked unchecked and must therefore hold a function.
    if (!game) {
        open();
        return;
    }
    game->routines().Delay(nullptr, 0.0, std::move(open), true);
}

bool OpenBuildingPanel(const std::string& panel, BuildingBase* building, const std::string& token,
                       TaskData* task) {
    UIManager* ui = GameEntry::UI();
    if (!ui) return false;
    // Handled before the building check because OpenQueueIsFull does its own null test. True is
    // returned here even if that test stops the dialog.
    if (panel == Page_UnLockBuilding_QueueIsFull::Name) {
        OpenQueueIsFull(building, nullptr);
        return true;
    }
    // A building without Data is treated like no building, so the page data objects below are
    // filled only with a building that has it.
    if (!building || !building->Data) {
        Platform::Log::Error("打开建筑界面时没有建筑: " + panel);
        return false;
    }
    if (panel == Page_LevelUp::Name) {
        auto data = std::make_shared<Page_LevelUpData>();
        data->BuildingBase = building;
        data->guid = token;
        data->TaskData = task;
        ui->OpenUI<Page_LevelUp>(UILevel::PopUp, data);
        return true;
    }
    if (panel == Page_Treasury::Name) {
        auto data = std::make_shared<Page_TreasuryData>();
        data->BuildingBase = building;
        data->guid = token;
        data->TaskData = task;
        ui->OpenUI<Page_Treasury>(UILevel::PopUp, data);
        return true;
    }
    if (panel == Page_UnLockBuilding::Name) {
        auto data = std::make_shared<Page_UnLockBuildingData>();
        data->buildingBase = building;
        data->Guid = token;
        data->TaskData = task;
        ui->OpenUI<Page_UnLockBuilding>(UILevel::PopUp, data);
        return true;
    }
    return false;
}

void OpenQueueIsFull(BuildingBase* building, StudyItemData* study) {
    UIManager* ui = GameEntry::UI();
    // One of the two is enough, and the other may stay null; with neither there is nothing to
    // report and no dialog opens.
    if (!ui || (!building && !study)) return;
    auto data = std::make_shared<Page_UnLockBuilding_QueueIsFullData>();
    data->buildingBase = building;
    data->StudyItemData = study;
    ui->OpenUI<Page_UnLockBuilding_QueueIsFull>(UILevel::PopUp, data);
}

std::string FlyAndOpen(const std::string& buildingID, CameraMoveType type, const std::string& panel,
                       const std::function<void()>& onOpened) {
    BuildingBase* building = FindBuilding(buildingID);
    // An unknown building gives an empty token and onOpened is not called. The branch without a
    // camera also returns an empty token, but has called onOpened by then.
    if (!building) return {};
    CameraManager* camera = GameEntry::Camera();
    if (!camera) {
        OpenBuildingPanel(panel, building, "");
        if (onOpened) onOpened();
        return {};
    }
    // The flight may arrive before its token is returned; the panel then opens right after.
    struct Flight {
        // State shared by this function and the arrival callback, which may outlive the call.
        // Whichever side comes second opens the panel: on an early arrival the callback only sets
        // arrived and the code after Move2Building opens; on a later one tokenKnown is already
        // true and the callback opens.
        std::string token;
        bool tokenKnown = false;
        bool arrived = false;
    };
    auto flight = std::make_shared<Flight>();
    const Platform::ObjectRef<BuildingBase> target(building);
    auto open = [flight, target, panel, onOpened] {
        // The token is read from the shared flight when this inner function runs, not when it is
        // built, since `open` exists before Move2Building has returned a token. onOpened runs even
        // if the building has gone meanwhile.
        OpenOnNextStep([flight, target, panel, onOpened] {
            if (BuildingBase* b = target.Get()) OpenBuildingPanel(panel, b, flight->token);
            if (onOpened) onOpened();
        });
    };
    flight->token = camera->Move2Building(buildingID, type, [flight, open] {
        if (flight->tokenKnown)
            open();
        else
            flight->arrived = true;
    });
    // Set only after the token is stored, so a callback that sees tokenKnown also finds the token.
    flight->tokenKnown = true;
    if (flight->arrived) open();
    return flight->token;
}

std::string GoToVault() {
    PanelKit::ShowTips("金库不够大");
    return OpenVaultUpgrade();
}

std::string OpenVaultUpgrade() {
    return FlyAndOpen("金库", CameraMoveType::LevelUp, Page_Treasury::Name);
}

void OpenResearch(const std::string& buildingID, const std::string& studyID, double delay) {
    RequestPanel("Page_Study", UILevel::Common, buildingID);
    // Captures both IDs by value because it may run after this call has returned. The pop-up is
    // requested before the event is sent, so a page opened at once by the request can already be
    // listening.
    auto popup = [buildingID, studyID] {
        RequestPanel("Page_StudyTanChuang", UILevel::PopUp, buildingID + " " + studyID);
        if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::OpenDependyItem, {studyID});
    };
    if (delay <= 0.0)
        popup();
    else
        UtilExtension::Delay2Do(nullptr, static_cast<float>(delay), popup);
}

void OpenTaskPanel() {
    RequestPanel("Page_Task", UILevel::PopUp);
}

void ShowLeftDownButton(bool show) {
    UIManager* ui = GameEntry::UI();
    // A missing UI manager and a HUD that is not open both end in the warning. The wish is not
    // stored, so a HUD opened later learns nothing of it from here.
    if (Page_DataUI* hud = ui ? ui->GetUI<Page_DataUI>() : nullptr) {
        hud->ShowLeftDownButton(show);
        return;
    }
    Platform::Log::Warning(std::string("主界面未打开, 左下按钮未") + (show ? "显示" : "隐藏"));
}

// Asked for after an unlock, it may come while the tutorial points at something: it waits.
void OpenHaoping() {
    OpenPopupWhenFree("Page_Haoping", [] { RequestPanel("Page_Haoping", UILevel::PopUp); });
}

} // namespace Quillon::PanelFlow
