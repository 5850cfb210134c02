/*
 * Takes tutorials from due to done, one at a time. CheckGuide queues those not yet complete,
 * DoGuide claims the single running place, and Ready2Guide waits for a free screen before
 * StartTree loads the tree for the front of the queue. CompleteGuide stores the flag, lifts the
 * holds and starts the next in line. The queue entry stays until then, since StartTree takes the
 * tree's name from it.
 */
#include "tutorial/GuideManager.h"

#include "core/GameEntry.h"
#include "core/PopupGate.h"
#include "data/BuildingData.h"
#include "data/GuideProgress.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeLibrary.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "tutorial/GuideSteps.h"
#include "ui/UIManager.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"

#include <algorithm>

namespace Quillon {

GuideManager* GameEntry::Guide() {
    return GuideManager::Instance();
}

namespace {
constexpr const char* kReadyRoutine = "Ready2Guide";
}

std::string GuideManager::CompleteKey(GuideID id) {
    return GuideProgress::CompleteKey(id);
}

void GuideManager::OnSingletonInit() {
    RegisterGuideTasks();
    _dicGuides.clear();
    // The condition is always met, so this tutorial is due until its completion flag is stored.
    _dicGuides.emplace_back(GuideID::新手引导, [] { return true; });
}

bool GuideManager::IsGuideClear(GuideID id) const {
    return GuideProgress::IsComplete(id);
}

void GuideManager::CheckGuide() {
    for (const auto& [id, condition] : _dicGuides) {
        if (IsGuideClear(id)) continue;
        if (condition && !condition()) continue;
        // CheckGuide may be called again while a tutorial waits or runs; this keeps it from being
        // queued twice.
        if (std::find(_listGuides.begin(), _listGuides.end(), id) != _listGuides.end()) continue;
        _listGuides.push_back(id);
        DoGuide();
    }
}

void GuideManager::DoGuide() {
    if (_listGuides.empty() || _isInGuide) return;
    _isInGuide = true;
    Ready2Guide();
}

void GuideManager::CompleteGuide(GuideID id) {
    GuideProgress::MarkComplete(id);
    // Must be cleared before the DoGuide call below, which returns at once while a guide is marked
    // as running.
    _isInGuide = false;
    PopupGate::Of(game()).Release(kGateHolder);
    HoldBuildHints(false);
    auto it = std::find(_listGuides.begin(), _listGuides.end(), id);
    if (it != _listGuides.end()) {
        _listGuides.erase(it);
        DoGuide();
    }
}

void GuideManager::HoldBuildHints(bool hold) {
    if (MapManager* map = MapManager::Existing()) map->HoldBuildHints(hold);
}

void GuideManager::LetBuild(const BuildingBase* building) {
    // A null or already unlocked building leaves the hold as it is.
    if (building && building->Data && !building->Data->IsUnlocked()) HoldBuildHints(false);
}

int GuideManager::OpenPopUpCount() {
    const UIManager* ui = GameEntry::UI();
    return ui ? ui->GetAllTopUICount() : 0;
}

// Waits frame by frame (in real time, so a paused game still gets there) until the screen is
// free of pop-ups, then starts the tree.
void GuideManager::Ready2Guide() {
    Platform::Game* game = Platform::Game::Current();
    if (!game) return;
    // Stopping the earlier wait first means repeated calls leave one routine, and so one tree
    // start.
    game->routines().Stop(this, kReadyRoutine);
    game->routines().Start(
        this, kReadyRoutine, 0.0,
        [this]() -> std::optional<double> {
            // Returning 0.0 asks for another look on the next frame; returning no value ends the
            // routine.
            if (OpenPopUpCount() > 0) return 0.0;
            StartTree();
            return std::nullopt;
        },
        true);
}

void GuideManager::StartTree() {
    Platform::Game* game = Platform::Game::Current();
    if (_listGuides.empty() || !game || !gameObject()) return;
    // The step types must be known by name before the load below, because the asset refers to them
    // that way.
    RegisterGuideTasks();
    if (!_behavior) _behavior = gameObject()->AddComponent<Platform::BehaviorTree>();
    const std::string name(EnumName(_listGuides.front()));
    Platform::TreeLoadResult tree = Platform::TreeLibrary::Of(*game).Load(name);
    if (!tree) {
        // The library has logged why; the tutorial stays queued and the game plays on without it.
        Platform::Log::Error("引导行为树 <color=red>" + name + "</color> 无法加载");
        return;
    }
    runningTree_ = name;
    // Both holds are taken before the tree is handed over, so its first step is already covered,
    // and only after a successful load, so a failed one holds nothing.
    PopupGate::Of(*game).Hold(kGateHolder);
    HoldBuildHints(true);
    _behavior->SetExternalBehavior(tree.asset);
}

Platform::Task* GuideManager::RunningStep() const {
    if (!_behavior || !_behavior->HasBehavior()) return nullptr;
    // Parent tasks run as long as their children do, so they are skipped to find the leaf. If
    // several leaves run at once, the first in task order is returned.
    for (Platform::Task* task : _behavior->Tasks())
        if (!task->IsParent() && task->IsRunning()) return task;
    return nullptr;
}

std::string GuideManager::RunningStepName() const {
    const Platform::Task* step = RunningStep();
    return step ? step->TypeName() : std::string();
}

int GuideManager::StepsDone() const {
    if (!_behavior || !_behavior->HasBehavior()) return 0;
    int done = 0;
    // The last status counts only once the task has stopped running, and parents are left out so
    // that only real steps are counted.
    for (const Platform::Task* task : _behavior->Tasks())
        if (!task->IsParent() && !task->IsRunning() && task->LastStatus() == Platform::TaskStatus::Success)
            ++done;
    return done;
}

} // namespace Quillon
