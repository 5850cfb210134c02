/*
 * Keeps two process-wide name-to-factory tables, one for behaviour-tree tasks and one for shared
 * variables. Each is filled with the runtime's own entries on first use, and one mutex guards
 * both. Registering overwrites an entry; creating finds the factory under the lock and runs a copy
 * of it once the lock is released.
 */
#include "platform/bt/TaskTypes.h"

#include "platform/bt/Composites.h"
#include "platform/bt/Decorators.h"
#include "platform/bt/SharedVariable.h"

#include <map>
#include <mutex>

namespace Quillon::Platform {

namespace {

// The built-ins go in while the static is initialised, so whichever call comes first already finds
// them, and a later Register under the same name replaces one. std::less<> lets find and count
// take a string_view without building a std::string.
std::map<std::string, TaskTypes::Factory, std::less<>>& TaskTable() {
    static std::map<std::string, TaskTypes::Factory, std::less<>> table = [] {
        std::map<std::string, TaskTypes::Factory, std::less<>> t;
        t["Sequence"] = [] { return std::make_unique<Bt::Sequence>(); };
        t["Selector"] = [] { return std::make_unique<Bt::Selector>(); };
        t["Parallel"] = [] { return std::make_unique<Bt::Parallel>(); };
        t["RandomSelector"] = [] { return std::make_unique<Bt::RandomSelector>(); };
        t["Inverter"] = [] { return std::make_unique<Bt::Inverter>(); };
        t["Repeater"] = [] { return std::make_unique<Bt::Repeater>(); };
        t["UntilSuccess"] = [] { return std::make_unique<Bt::UntilSuccess>(); };
        t["UntilFailure"] = [] { return std::make_unique<Bt::UntilFailure>(); };
        return t;
    }();
    return table;
}

std::map<std::string, SharedVariableTypes::Factory, std::less<>>& VariableTable() {
    static std::map<std::string, SharedVariableTypes::Factory, std::less<>> table = [] {
        std::map<std::string, SharedVariableTypes::Factory, std::less<>> t;
        t[SharedInt::kTypeName] = [] { return std::make_shared<SharedInt>(); };
        t[SharedFloat::kTypeName] = [] { return std::make_shared<SharedFloat>(); };
        t[SharedBool::kTypeName] = [] { return std::make_shared<SharedBool>(); };
        t[SharedString::kTypeName] = [] { return std::make_shared<SharedString>(); };
        t[SharedGenericVariable::kTypeName] = [] { return std::make_shared<SharedGenericVariable>(); };
        return t;
    }();
    return table;
}

// Not recursive: code that holds it must not call back into the functions below. As a
// function-local static it is ready even when a Register call runs during another static's
// initialisation.
std::mutex& TableMutex() {
    static std::mutex m;
    return m;
}

} // namespace

void TaskTypes::Register(const std::string& name, Factory factory) {
    std::lock_guard lock(TableMutex());
    TaskTable()[name] = std::move(factory);
}

std::unique_ptr<Task> TaskTypes::Create(std::string_view name) {
    Factory factory;
    {
        std::lock_guard lock(TableMutex());
        auto it = TaskTable().find(name);
        if (it == TaskTable().end()) return nullptr;
        // Copied so that it can run unlocked: a factory may then use these tables itself without
        // deadlock, and a Register at the same moment cannot destroy it mid-call.
        factory = it->second;
    }
    return factory();
}

TaskTypes::Factory TaskTypes::FactoryOf(std::string_view name) {
    std::lock_guard lock(TableMutex());
    auto it = TaskTable().find(name);
    // Returned by value, so a later Register under this name does not change a factory already
    // fetched.
    return it == TaskTable().end() ? Factory() : it->second;
}

bool TaskTypes::IsRegistered(std::string_view name) {
    std::lock_guard lock(TableMutex());
    return TaskTable().count(name) > 0;
}

std::vector<std::string> TaskTypes::Names() {
    std::lock_guard lock(TableMutex());
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, factory] : TaskTable())
        names.push_back(name);
    return names;
}

void SharedVariableTypes::Register(const std::string& typeName, Factory factory) {
    std::lock_guard lock(TableMutex());
    VariableTable()[typeName] = std::move(factory);
}

std::shared_ptr<SharedVariable> SharedVariableTypes::Create(std::string_view typeName) {
    Factory factory;
    {
        std::lock_guard lock(TableMutex());
        auto it = VariableTable().find(typeName);
        if (it == VariableTable().end()) return nullptr;
        factory = it->second;
    }
    // Runs outside the lock for the same reason as in TaskTypes::Create.
    return factory();
}

std::vector<std::string> SharedVariableTypes::Names() {
    std::lock_guard lock(TableMutex());
    std::vector<std::string> names;
    for (const auto& [name, factory] : VariableTable())
        names.push_back(name);
    return names;
}

} // namespace Quillon::Platform
