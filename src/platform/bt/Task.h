#pragma once
// A node of a behaviour tree. The runtime calls, on the main thread:
//   OnStart       each time the tree enters the task;
//   OnUpdate      every frame while it runs, the first time in the same frame as OnStart; it
//                 returns Running (update again next frame), Success or Failure (the task ends
//                 and its parent continues in the same frame);
//   OnLateUpdate  after every frame's updates while the task is running (leaf tasks only);
//   OnEnd         when the task has ended or was stopped from outside.
// A leaf that waits for something outside the tree (an arrival, a callback) may answer Running
// after SleepUntilWoken(): the tree then skips its ticks until WakeTree() (or the tree's Wake())
// is called, which whoever changes what the leaf waits for must do. Its after-frame updates go on
// while it sleeps. A leaf must only sleep while its OnUpdate would keep answering Running without
// doing anything else, so that a sleeping tree behaves exactly as one ticked every frame.
// Leaves derive from Action or Conditional (the game's own tasks); composites and decorators
// from ParentTask. Fields are declared in DeclareFields so that tree assets can set them.
#include "platform/bt/TaskStatus.h"
#include "platform/engine/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillon::Platform {

class BehaviorTree;
class FieldBinder;
class Game;

// What the tasks of one tree instance share: the owner and the per-frame bookkeeping.
struct TreeContext {
    BehaviorTree* owner = nullptr;
    uint64_t tick = 0;                // number of the current tree tick
    std::vector<class Task*> running; // leaves that reported Running in the current tick
    bool halted = false;              // the tree was stopped inside its own tick: start nothing more
    size_t sleepers = 0;              // running leaves of this tick that asked to sleep
    bool tickAgain = false;           // something of this tick needs the next tick (a repeat)
    bool asleep = false;              // every running leaf sleeps: skip ticks until woken
};

class Task {
public:
    virtual ~Task() = default;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    // The default does nothing and notes that, so that a tree whose running leaves all have
    // nothing to do after the frame can leave the after-update pass (see BehaviorTree).
    virtual void OnLateUpdate();
    virtual void OnEnd() {}

    // Lists the fields that a tree asset may set; the default has none.
    virtual void DeclareFields(FieldBinder&) {}

    // The registered type name and the label given in the asset (may be empty).
    const std::string& TypeName() const { return typeName_; }
    const std::string& Label() const { return label_; }
    // Where the node sits in its asset, "root/2/0".
    const std::string& Path() const { return path_; }

    bool IsRunning() const { return running_; }
    // False once the task's after-frame update was found to be the empty default.
    bool HasLateUpdate() const { return !lateUpdateMissing_; }
    TaskStatus LastStatus() const { return status_; }
    virtual bool IsParent() const { return false; }

    // The owner of the tree: its component, scene object, transform, world.
    BehaviorTree* Owner() const { return context_ ? context_->owner : nullptr; }
    GameObject* gameObject() const;
    Transform& transform() const;
    Game& game() const;
    template <class T> T* GetComponent() const;

    // Runs the task for this tick: starts it if needed, updates it, ends it when done.
    TaskStatus Execute();
    // Stops a running task (and its running children) from outside; OnEnd is called.
    void Abort();

protected:
    TreeContext* context() const { return context_; }
    // Called by a leaf in OnUpdate before it answers Running (see the top of this file).
    void SleepUntilWoken() { sleepAsked_ = true; }
    // What the sleeping leaf waits for has happened (or may have): tick the tree again.
    void WakeTree() const;
    virtual TaskStatus Tick() { return OnUpdate(); }
    virtual void AbortChildren() {}

private:
    friend class TreeBuilder;
    TreeContext* context_ = nullptr;
    std::string typeName_;
    std::string label_;
    std::string path_;
    bool running_ = false;
    bool sleepAsked_ = false;
    bool lateUpdateMissing_ = false;
    TaskStatus status_ = TaskStatus::Inactive;
};

// A task that does something.
class Action : public Task {};
// A task that checks something; the distinction only matters to conditional aborts.
class Conditional : public Task {};

// Composites and decorators: tasks with children.
class ParentTask : public Task {
public:
    bool IsParent() const override { return true; }
    const std::vector<std::unique_ptr<Task>>& Children() const { return children_; }
    void AddChild(std::unique_ptr<Task> child) { children_.push_back(std::move(child)); }
    // Child count the asset must give: [min, max]; max < 0 means no limit.
    virtual int MinChildren() const { return 1; }
    virtual int MaxChildren() const { return -1; }

protected:
    void AbortChildren() override {
        for (auto& child : children_)
            child->Abort();
    }
    std::vector<std::unique_ptr<Task>> children_;
};

} // namespace Quillon::Platform

namespace Quillon::Platform {
template <class T> T* Task::GetComponent() const {
    GameObject* object = gameObject();
    return object ? object->GetComponent<T>() : nullptr;
}
} // namespace Quillon::Platform
