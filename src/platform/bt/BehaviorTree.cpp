#include "platform/bt/BehaviorTree.h"

#include "platform/bt/Task.h"
#include "platform/bt/TreeAsset.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <atomic>

namespace Quillon::Platform {

namespace {
std::atomic<uint64_t> nextCreationOrder{1};
const std::vector<Task*> kNoTasks;
} // namespace

BehaviorTree::BehaviorTree() : creationOrder_(nextCreationOrder++) {}

BehaviorTree::~BehaviorTree() = default;

void BehaviorTree::EnsureRegistered() {
    if (registered_ || !gameObject()) return;
    registered_ = true;
    BehaviorTreeSystem::Of(game()).Add(this);
}

void BehaviorTree::Awake() {
    EnsureRegistered();
}

bool BehaviorTree::SetExternalBehavior(std::shared_ptr<const TreeAsset> asset) {
    EnsureRegistered();
    Retire();
    MarkDormant(false);
    asset_ = std::move(asset);
    status_ = TaskStatus::Inactive;
    if (!asset_) return false;
    std::string error;
    instance_ = asset_->Instantiate(this, error);
    if (!instance_) {
        Log::Error(error);
        asset_.reset();
        return false;
    }
    ++generation_;
    for (Task* task : instance_->tasks)
        task->OnAwake();
    return true;
}

void BehaviorTree::ClearBehavior() {
    Retire();
    asset_.reset();
    status_ = TaskStatus::Inactive;
}

// Stops the current instance; while the tree is ticking it is kept alive until the tick ends.
void BehaviorTree::Retire() {
    if (!instance_) return;
    if (ticking_) {
        stopRequested_ = true;
        instance_->context.halted = true;
        retired_.push_back(std::move(instance_));
    } else {
        if (instance_->root) instance_->root->Abort();
        instance_.reset();
    }
    ++generation_;
}

std::shared_ptr<SharedVariable> BehaviorTree::GetVariable(std::string_view name) const {
    if (!instance_) return nullptr;
    auto it = instance_->variables.find(name);
    return it == instance_->variables.end() ? nullptr : it->second;
}

Task* BehaviorTree::Root() const {
    return instance_ ? instance_->root.get() : nullptr;
}

const std::vector<Task*>& BehaviorTree::Tasks() const {
    return instance_ ? instance_->tasks : kNoTasks;
}

uint64_t BehaviorTree::TickCount() const {
    return instance_ ? instance_->context.tick : 0;
}

void BehaviorTree::Tick() {
    // A sleeping tree's tick would run the same path to the same waiting leaves and change
    // nothing; its running list stays as it is, so their after-frame updates go on.
    if (!instance_ || instance_->context.asleep || !isActiveAndEnabled()) {
        MarkDormant(true);
        return;
    }
    if (status_ != TaskStatus::Inactive && status_ != TaskStatus::Running && !restartWhenComplete) return;
    TreeInstance& instance = *instance_;
    ++instance.context.tick;
    instance.context.running.clear();
    instance.context.halted = false;
    instance.context.sleepers = 0;
    instance.context.tickAgain = false;
    ticking_ = true;
    stopRequested_ = false;
    const TaskStatus result = instance.root->Execute();
    ticking_ = false;
    for (auto& old : retired_)
        if (old->root) old->root->Abort();
    retired_.clear();
    if (stopRequested_) {
        // Stopped (deactivated, cleared or replaced) from inside its own tick.
        stopRequested_ = false;
        if (instance_.get() == &instance) {
            instance.context.halted = false;
            instance.root->Abort();
            instance.context.running.clear();
            instance.context.asleep = false;
            status_ = TaskStatus::Inactive;
        }
        return;
    }
    status_ = result;
    TreeContext& context = instance.context;
    context.asleep = result == TaskStatus::Running && !context.tickAgain && !context.running.empty() &&
                     context.sleepers == context.running.size();
    if (context.asleep) MarkDormant(true);
    RestOrWakeLateUpdate();
}

void BehaviorTree::Wake() {
    if (instance_) instance_->context.asleep = false;
    MarkDormant(false);
}

void BehaviorTree::MarkDormant(bool dormant) {
    if (system_) system_->SetDormant(slot_, dormant);
}

bool BehaviorTree::IsAsleep() const {
    return instance_ && instance_->context.asleep;
}

void BehaviorTree::LateUpdate() {
    if (instance_) {
        const uint64_t generation = generation_;
        // By index and re-checked each time: an after-frame update may replace or stop the
        // tree, and then the list belongs to an instance that is gone.
        const size_t count = instance_->context.running.size();
        for (size_t i = 0; i < count; ++i) {
            if (generation_ != generation || !instance_ || !isActiveAndEnabled()) return;
            if (i >= instance_->context.running.size()) return;
            Task* task = instance_->context.running[i];
            if (task->IsRunning()) task->OnLateUpdate();
        }
    }
    RestOrWakeLateUpdate();
}

// Only a tick fills the running list, so a tree whose running leaves all have the empty
// after-frame update (most waits: a timer, a walk, an animation) sits out the after-update pass
// until a tick runs a leaf that has one. With a thousand dogs that is a thousand calls a frame,
// each touching a tree, its instance and its leaves, saved.
void BehaviorTree::RestOrWakeLateUpdate() {
    bool wanted = false;
    if (instance_)
        for (Task* task : instance_->context.running)
            if (task->IsRunning() && task->HasLateUpdate()) {
                wanted = true;
                break;
            }
    if (wanted)
        WakeLateUpdate();
    else
        RestLateUpdate();
}

void BehaviorTree::Stop() {
    if (!instance_) return;
    if (ticking_) {
        stopRequested_ = true;
        instance_->context.halted = true;
        return;
    }
    if (instance_->root) instance_->root->Abort();
    instance_->context.running.clear();
    instance_->context.asleep = false;
    status_ = TaskStatus::Inactive;
}

void BehaviorTree::OnEnable() {
    EnsureRegistered();
    MarkDormant(false);
}

void BehaviorTree::OnDisable() {
    Stop();
}

void BehaviorTree::OnDestroy() {
    MarkDormant(false); // looked at once more, found gone and dropped from the list
    Stop();
    if (!ticking_) instance_.reset();
}

BehaviorTreeSystem& BehaviorTreeSystem::Of(Game& game) {
    if (auto* existing = game.FindService<BehaviorTreeSystem>()) return *existing;
    game.SetService<BehaviorTreeSystem>(std::shared_ptr<BehaviorTreeSystem>(new BehaviorTreeSystem(game)));
    return *game.FindService<BehaviorTreeSystem>();
}

BehaviorTreeSystem::BehaviorTreeSystem(Game& game) : game_(game) {
    hook_ = game_.AddPhaseHook(FramePhase::BehaviourTrees, [this] { TickAll(); });
}

BehaviorTreeSystem::~BehaviorTreeSystem() = default;

void BehaviorTreeSystem::Add(BehaviorTree* tree) {
    if (ticking_) {
        pending_.emplace_back(tree);
        return;
    }
    Insert(tree);
}

void BehaviorTreeSystem::Insert(BehaviorTree* tree) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(dormant_.size());
        dormant_.push_back(0);
    }
    dormant_[slot] = 0;
    tree->system_ = this;
    tree->slot_ = slot;
    auto at = std::lower_bound(trees_.begin(), trees_.end(), tree->CreationOrder(),
                               [](const Entry& entry, uint64_t order) {
                                   BehaviorTree* t = entry.tree.Get();
                                   return t && t->CreationOrder() < order;
                               });
    trees_.insert(at, Entry{ObjectRef<BehaviorTree>(tree), slot});
}

void BehaviorTreeSystem::TickAll() {
    ticking_ = true;
    bool anyDead = false;
    for (size_t i = 0; i < trees_.size(); ++i) {
        if (dormant_[trees_[i].slot]) continue;
        BehaviorTree* tree = trees_[i].tree.Get();
        if (!tree || tree->IsDestroyed()) {
            anyDead = true;
            continue;
        }
        tree->Tick();
    }
    ticking_ = false;
    if (anyDead) DropDead();
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& ref : pending)
        if (BehaviorTree* t = ref.Get()) Insert(t);
}

// A destroyed tree is never dormant (its OnDestroy wakes it), so the tick finds every dead one.
void BehaviorTreeSystem::DropDead() {
    auto dead = [](const Entry& e) { return !e.tree.Get(); };
    for (const Entry& e : trees_)
        if (dead(e)) freeSlots_.push_back(e.slot);
    trees_.erase(std::remove_if(trees_.begin(), trees_.end(), dead), trees_.end());
}

size_t BehaviorTreeSystem::DormantCount() const {
    size_t count = 0;
    for (const Entry& e : trees_)
        count += dormant_[e.slot];
    return count;
}

} // namespace Quillon::Platform
