#pragma once
// Decides when a tutorial is due, waits until no pop-up panel is open, then loads the tutorial's
// behaviour tree onto its own object and lets it run; the tree's last step marks the tutorial
// complete ("GuideID" + name), which also stops start-up from wiping the store.
#include "core/Component_Ex.h"
#include "core/ManagerSingleton.h"
#include "tutorial/GuideID.h"

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace Quillon {

namespace Platform {
class BehaviorTree;
}

class GuideManager : public ManagerSingleton<GuideManager, Component_Ex> {
public:
    static constexpr const char* kSingletonName = "GuideManager";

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

    static std::string CompleteKey(GuideID id);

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
