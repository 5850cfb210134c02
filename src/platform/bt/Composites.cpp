/*
 * Decides, tick by tick, which child a composite runs next and what its children's results add up
 * to. Progress lives in a cursor or result list that outlasts a tick, so children already finished
 * are not run again when the next tick resumes. Task::Execute calls OnStart before the first Tick,
 * which resets that progress.
 */
#include "platform/bt/Composites.h"

#include "platform/engine/Game.h"

namespace Quillon::Platform::Bt {

TaskStatus Sequence::Tick() {
    while (current_ < children_.size()) {
        const TaskStatus status = children_[current_]->Execute();
        if (status != TaskStatus::Success) return status;
        ++current_;
    }
    return TaskStatus::Success;
}

TaskStatus Selector::Tick() {
    while (current_ < children_.size()) {
        const TaskStatus status = children_[current_]->Execute();
        if (status != TaskStatus::Failure) return status;
        ++current_;
    }
    return TaskStatus::Failure;
}

void Parallel::OnStart() {
    results_.assign(children_.size(), TaskStatus::Inactive);
}

TaskStatus Parallel::Tick() {
    bool anyRunning = false;
    for (size_t i = 0; i < children_.size(); ++i) {
        // Execute would start an ended child afresh, so one that has succeeded is skipped until
        // the next OnStart.
        if (results_[i] == TaskStatus::Success) continue;
        results_[i] = children_[i]->Execute();
        if (results_[i] == TaskStatus::Failure) {
            // Also stops later children still running from the previous tick; Abort ignores those
            // already ended.
            AbortChildren();
            return TaskStatus::Failure;
        }
        if (results_[i] == TaskStatus::Running) anyRunning = true;
    }
    return anyRunning ? TaskStatus::Running : TaskStatus::Success;
}

void RandomSelector::OnStart() {
    current_ = 0;
    order_.resize(children_.size());
    for (size_t i = 0; i < order_.size(); ++i)
        order_[i] = i;
    Random& random = game().random();
    // Fisher–Yates: every order equally likely.
    for (size_t i = order_.size(); i > 1; --i) {
        // With three children, i is 3, then 2: each swap settles slot i - 1.
        const size_t j = static_cast<size_t>(random.Range(0, static_cast<int>(i)));
        std::swap(order_[i - 1], order_[j]);
    }
}

TaskStatus RandomSelector::Tick() {
    while (current_ < order_.size()) {
        const TaskStatus status = children_[order_[current_]]->Execute();
        if (status != TaskStatus::Failure) return status;
        ++current_;
    }
    return TaskStatus::Failure;
}

} // namespace Quillon::Platform::Bt
