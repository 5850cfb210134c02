#pragma once
// The result of one update of a behaviour-tree task. The numbers are part of the contract the
// game's tasks are written against: Inactive (0) is never returned by a task.
namespace Quillon::Platform {

enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

const char* TaskStatusName(TaskStatus status);

} // namespace Quillon::Platform
