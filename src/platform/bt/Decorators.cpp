/*
 * Turns the result of one child into the decorator's own, either at once or over repeated runs.
 * The repeating kinds go through RunChild and RunAgainNextTick, which share the tick in which the
 * child last ended and so hold its next run back to a later one.
 */
#include "platform/bt/Decorators.h"

#include "platform/bt/FieldBinder.h"

namespace Quillon::Platform::Bt {

TaskStatus Inverter::Tick() {
    const TaskStatus status = Child().Execute();
    if (status == TaskStatus::Success) return TaskStatus::Failure;
    if (status == TaskStatus::Failure) return TaskStatus::Success;
    return status;
}

// Inactive is free to mean "waiting" because Task::Execute turns that answer into Failure.
TaskStatus RepeatingDecorator::RunChild() {
    // The child ended in this tick already: wait for the next one before running it again.
    if (waitTick_ == context()->tick) return TaskStatus::Inactive;
    return Child().Execute();
}

TaskStatus RepeatingDecorator::RunAgainNextTick() {
    waitTick_ = context()->tick;
    // An ended child may leave no running leaf behind, so this flag asks for the next tick.
    context()->tickAgain = true;
    return TaskStatus::Running;
}

void Repeater::DeclareFields(FieldBinder& fields) {
    fields.Value("count", count);
    fields.Value("repeatForever", repeatForever);
    fields.Value("endOnFailure", endOnFailure);
}

void Repeater::OnStart() {
    RepeatingDecorator::OnStart();
    runs_ = 0;
}

TaskStatus Repeater::Tick() {
    // A count of zero or less succeeds without running the child.
    if (!repeatForever && runs_ >= count) return TaskStatus::Success;
    const TaskStatus status = RunChild();
    if (status == TaskStatus::Inactive || status == TaskStatus::Running) return TaskStatus::Running;
    ++runs_;
    // Tested before the count: with count 2 and endOnFailure, a failing second run gives Failure,
    // not Success.
    if (endOnFailure && status == TaskStatus::Failure) return TaskStatus::Failure;
    if (!repeatForever && runs_ >= count) return TaskStatus::Success;
    return RunAgainNextTick();
}

TaskStatus UntilSuccess::Tick() {
    const TaskStatus status = RunChild();
    if (status == TaskStatus::Success) return TaskStatus::Success;
    if (status == TaskStatus::Failure) return RunAgainNextTick();
    return TaskStatus::Running;
}

TaskStatus UntilFailure::Tick() {
    const TaskStatus status = RunChild();
    if (status == TaskStatus::Failure) return TaskStatus::Failure;
    if (status == TaskStatus::Success) return RunAgainNextTick();
    return TaskStatus::Running;
}

} // namespace Quillon::Platform::Bt
