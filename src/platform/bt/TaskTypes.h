#pragma once
// Task classes by name, so that tree assets can name them. The runtime's composites and
// decorators are always there ("Sequence", "Selector", "Parallel", "RandomSelector",
// "Inverter", "Repeater", "UntilSuccess", "UntilFailure"); the game registers its own tasks once
// at start-up. Process-wide like the scene templates: the table holds stateless factories only.
#include "platform/bt/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Platform {

namespace TaskTypes {
using Factory = std::function<std::unique_ptr<Task>()>;
// Registers (or replaces) a task class under a name.
void Register(const std::string& name, Factory factory);
template <class T> void Register(const std::string& name) {
    Register(name, [] { return std::make_unique<T>(); });
}
// A new task of that class, or nullptr when the name is unknown.
std::unique_ptr<Task> Create(std::string_view name);
// The factory registered under the name (empty when unknown), to make many without a lookup.
Factory FactoryOf(std::string_view name);
bool IsRegistered(std::string_view name);
std::vector<std::string> Names();
} // namespace TaskTypes

} // namespace Quillon::Platform
