#pragma once
// Registers the dog tree's tasks and typed shared variables with the behaviour-tree runtime
// (idempotent), so that the tree asset "AI_Doggy" can name them.
namespace Quillon {

void RegisterVisitorTasks();

} // namespace Quillon
