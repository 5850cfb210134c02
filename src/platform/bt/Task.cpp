/*
 * Drives a task through its life: Execute starts it when idle, ticks it and ends it, while Abort
 * ends it from outside. Both rely on running_ to pair OnStart with OnEnd, and Execute reports
 * running leaves to the shared TreeContext.
 */
#include "platform/bt/Task.h"

#include "platform/bt/BehaviorTree.h"
#include "platform/engine/GameObject.h"

namespace Quillon::Platform {

const char* TaskStatusName(TaskStatus status) {
    switch (status) {
    case TaskStatus::Inactive:
        return "Inactive";
    case TaskStatus::Failure:
        return "Failure";
    case TaskStatus::Success:
        return "Success";
    case TaskStatus::Running:
        return "Running";
    }
    return "?";
}

GameObject* Task::gameObject() const {
    BehaviorTree* owner = Owner();
    return owner ? owner->gameObject() : nullptr;
}

Transform& Task::transform() const {
    return gameObject()->transform();
}

Game& Task::game() const {
    return gameObject()->game();
}

void Task::WakeTree() const {
    if (!context_) return;
    context_->asleep = false;
    if (context_->owner) context_->owner->NoteAwake();
}

void Task::OnLateUpdate() {
    lateUpdateMissing_ = true;
}

TaskStatus Task::Execute() {
    // After a halt, answering Running starts nothing and makes a Sequence or Selector stop at this
    // child.
    if (context_ && context_->halted) return TaskStatus::Running;
    if (!running_) {
        running_ = true;
        status_ = TaskStatus::Running;
        OnStart();
    }
    sleepAsked_ = false;
    TaskStatus result = Tick();
    // A task must never answer Inactive; treat it as a failure so the tree cannot stall.
    if (result == TaskStatus::Inactive) result = TaskStatus::Failure;
    status_ = result;
    if (result == TaskStatus::Running) {
        if (!IsParent() && context_) {
            context_->running.push_back(this);
            if (sleepAsked_) ++context_->sleepers;
        }
    } else {
        // Cleared before OnEnd, so an Abort made from within OnEnd returns at once instead of
        // ending the task twice.
        running_ = false;
        OnEnd();
    }
    return result;
}

void Task::Abort() {
    if (!running_) return;
    // Running children get their OnEnd before this task gets its own.
    AbortChildren();
    running_ = false;
    status_ = TaskStatus::Inactive;
    OnEnd();
}

} // namespace Quillon::Platform
