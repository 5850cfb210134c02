#pragma once
// The component that runs a behaviour tree on its object. Setting a tree asset gives the owner a
// fresh instance that starts from its root on the next tick. Trees are ticked once a frame in
// the engine's behaviour-tree phase, in the creation order of their components; their running
// leaves get their after-frame update in LateUpdate. Deactivating the object stops the tree (its
// running tasks end); activating it again starts the tree over from its root.
#include "platform/bt/SharedVariable.h"
#include "platform/bt/TaskStatus.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Platform {

class BehaviorTreeSystem;
class Task;
class TreeAsset;
struct TreeInstance;

class BehaviorTree : public Component {
public:
    BehaviorTree();
    ~BehaviorTree() override;

    // Replaces the running tree; false (with the reason in the log) when it cannot be built.
    bool SetExternalBehavior(std::shared_ptr<const TreeAsset> asset);
    // Stops and forgets the tree.
    void ClearBehavior();
    const std::shared_ptr<const TreeAsset>& ExternalBehavior() const { return asset_; }
    bool HasBehavior() const { return instance_ != nullptr; }

    // Start over from the root when the tree completes, instead of stopping.
    bool restartWhenComplete = false;

    // Inactive before the first tick and after a stop, Running while it runs, else the final status.
    TaskStatus ExecutionStatus() const { return status_; }

    std::shared_ptr<SharedVariable> GetVariable(std::string_view name) const;
    template <class S> std::shared_ptr<S> GetVariable(std::string_view name) const {
        return std::dynamic_pointer_cast<S>(GetVariable(name));
    }
    Task* Root() const;
    // Every task of the instance, depth first (empty without a tree).
    const std::vector<Task*>& Tasks() const;
    template <class T> T* FindTask() const {
        for (Task* t : Tasks())
            if (auto* typed = dynamic_cast<T*>(t)) return typed;
        return nullptr;
    }

    // One tick of the tree; the engine's behaviour-tree phase calls it.
    void Tick();
    // A sleeping tree (every running leaf waits to be woken, see Task) skips its ticks until
    // this is called; calling it on an awake tree does nothing.
    void Wake();
    bool IsAsleep() const;
    // Something may have changed for the tree: the next TickAll looks at it again (see
    // BehaviorTreeSystem's dormant trees). Wake and the leaves' WakeTree call it.
    void NoteAwake() { MarkDormant(false); }
    uint64_t CreationOrder() const { return creationOrder_; }
    // Ticks of the current instance so far (a sleeping tree is not ticked).
    uint64_t TickCount() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    friend class BehaviorTreeSystem;
    void Stop();
    void Retire();
    void RestOrWakeLateUpdate();
    void MarkDormant(bool dormant);
    void EnsureRegistered();

    std::shared_ptr<const TreeAsset> asset_;
    std::unique_ptr<TreeInstance> instance_;
    std::vector<std::unique_ptr<TreeInstance>> retired_; // replaced while ticking; freed after
    TaskStatus status_ = TaskStatus::Inactive;
    uint64_t creationOrder_;
    uint64_t generation_ = 0;
    bool ticking_ = false;
    bool stopRequested_ = false;
    bool registered_ = false;
    BehaviorTreeSystem* system_ = nullptr; // set once listed there
    uint32_t slot_ = 0;                    // the tree's dormant flag in the system
};

// The world's list of trees, ticked in creation order in FramePhase::BehaviourTrees.
//
// A tree whose tick would do nothing (asleep, switched off, no tree given) is dormant: TickAll
// passes over it by a flag in a small array of its own, without touching the tree, its instance
// or its object, which with a thousand waiting dogs is most of what a frame's ticking cost. The
// tree marks itself dormant when its tick found nothing to do and awake on anything that may
// change that (a wake, switching on, a new tree, its destruction); the tick itself still decides.
class BehaviorTreeSystem {
public:
    static BehaviorTreeSystem& Of(Game& game);
    ~BehaviorTreeSystem();

    void Add(BehaviorTree* tree);
    void TickAll();
    size_t Count() const { return trees_.size(); }
    size_t DormantCount() const;

private:
    friend class BehaviorTree;
    struct Entry {
        ObjectRef<BehaviorTree> tree;
        uint32_t slot;
    };
    explicit BehaviorTreeSystem(Game& game);
    void Insert(BehaviorTree* tree);
    void DropDead();
    void SetDormant(uint32_t slot, bool dormant) { dormant_[slot] = dormant ? 1 : 0; }

    Game& game_;
    int hook_ = 0;
    std::vector<Entry> trees_;
    std::vector<uint8_t> dormant_; // by slot
    std::vector<uint32_t> freeSlots_;
    std::vector<ObjectRef<BehaviorTree>> pending_;
    bool ticking_ = false;
};

} // namespace Quillon::Platform
