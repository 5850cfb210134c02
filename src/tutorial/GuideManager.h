#pragma once
// Decides when a tutorial is due, waits until no pop-up panel is open, then loads the tutorial's
// behaviour tree onto its own object and lets it run; the tree's last step marks the tutorial
// complete ("GuideID" + name), which also stops start-up from wiping the store. While its tree
// runs it holds the pop-up gate, so that no pop-up that opens on its own covers a step.
#include "core/Component_Ex.h"
#include "core/ManagerSingleton.h"
#include "tutorial/GuideID.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Quillon {

namespace Platform {
class BehaviorTree;
class Task;
} // namespace Platform

class BuildingBase;

class GuideManager : public ManagerSingleton<GuideManager, Component_Ex> {
public:
    static constexpr const char* kSingletonName = "GuideManager";
    static constexpr const char* kGateHolder = "新手引导";

    // Cleared by a dog that reaches a building's check point during the tutorial; set by
    // nothing in the game (a tree may use it to wait on a dog's animation).
    bool IsPlayAnim = false;

    void OnSingletonInit() override;

    bool IsGuideClear(GuideID id) const;
    void CheckGuide();
    void DoGuide();
    void CompleteGuide(GuideID id);
    void Ready2Guide();

    bool IsInGuide() const { return _isInGuide; }
    const std::deque<GuideID>& QueuedGuides() const { return _listGuides; }
    // The name of the tree running now ("" before one was loaded).
    const std::string& RunningTree() const { return runningTree_; }
    Platform::BehaviorTree* Behavior() const { return _behavior; }

    // The step (leaf task) that runs now, or nullptr; its class name for the report.
    Platform::Task* RunningStep() const;
    std::string RunningStepName() const;
    // Steps of the current tree that have finished with success in this run.
    int StepsDone() const;

    static std::string CompleteKey(GuideID id);

    // The build hints over locked lots wait from the start of a guide; a step that asks the
    // player to build a locked building lets them show (and the guide's end does in any case).
    static void HoldBuildHints(bool hold);
    static void LetBuild(const BuildingBase* building);

private:
    // Loads the tree asset of the first queued tutorial and starts it.
    void StartTree();
    static int OpenPopUpCount();

    std::vector<std::pair<GuideID, std::function<bool()>>> _dicGuides;
    std::deque<GuideID> _listGuides;
    Platform::BehaviorTree* _behavior = nullptr;
    bool _isInGuide = false;
    std::string runningTree_;
};

} // namespace Quillon
