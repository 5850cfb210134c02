/*
 * Turns JSON into running tree instances in two ways. FromJson builds a throwaway instance through
 * TreeBuilder, which checks the nodes and records them depth first in a plan. Instantiate then
 * replays that plan, and falls back to a full build from the JSON when the replay gives nothing.
 * Both ways fill the instance's variables before its tasks, because field binding is handed the
 * variable table. An instance that fails part-way is dropped whole.
 */
#include "platform/bt/TreeAsset.h"

#include "platform/bt/TaskTypes.h"

namespace Quillon::Platform {

// Builds the tasks of a tree instance from its JSON; friend of Task to set the node identity.
class TreeBuilder {
public:
    TreeBuilder(const std::string& treeName, TreeInstance& instance,
                std::vector<TreeAsset::NodePlan>* record = nullptr)
        : treeName_(treeName), instance_(instance), record_(record) {}

    // Must run before any node is built. Null stands for an asset without variables and succeeds.
    // A variable is given either as a bare type name, which leaves the value its factory made, or
    // as an object with "type" and an optional "value".
    bool BuildVariables(const nlohmann::json& variables) {
        if (variables.is_null()) return true;
        if (!variables.is_object()) return Fail("'variables' must be an object");
        for (auto it = variables.begin(); it != variables.end(); ++it) {
            const nlohmann::json& spec = it.value();
            std::string type;
            const nlohmann::json* value = nullptr;
            if (spec.is_string()) {
                type = spec.get<std::string>();
            } else if (spec.is_object() && spec.contains("type") && spec["type"].is_string()) {
                type = spec["type"].get<std::string>();
                if (spec.contains("value")) value = &spec["value"];
            } else {
                return Fail("variable '" + it.key() + "' has no type");
            }
            auto variable = SharedVariableTypes::Create(type);
            if (!variable) return Fail("variable '" + it.key() + "' has unknown type '" + type + "'");
            std::string why;
            if (value && !variable->SetFromJson(*value, why))
                return Fail("variable '" + it.key() + "': " + why);
            variable->Name = it.key();
            instance_.variables[it.key()] = std::move(variable);
        }
        return true;
    }

    // Builds one node and, by recursion, everything below it. Null means failure, with the reason
    // already in error_. The path is the chain of child positions: "root/1/0" is the first child
    // of the root's second child.
    std::unique_ptr<Task> BuildNode(const nlohmann::json& node, const std::string& path) {
        if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
            Fail("node " + path + " has no task type");
            return nullptr;
        }
        const std::string type = node["type"].get<std::string>();
        const auto name = node.find("name");
        if (name != node.end() && !name->is_string()) {
            Fail("node " + path + " ('" + type + "'): 'name' must be a text");
            return nullptr;
        }
        const std::string label = name != node.end() ? name->get<std::string>() : std::string();
        const std::string described = label.empty() ? "'" + type + "'" : "'" + label + "' (" + type + ")";
        auto failNode = [&](const std::string& why) {
            Fail("node " + path + " " + described + ": " + why);
            return nullptr;
        };
        std::unique_ptr<Task> task = TaskTypes::Create(type);
        if (!task) return failNode("unknown task type '" + type + "'");
        task->typeName_ = type;
        task->label_ = label;
        task->path_ = path;
        // Points into the instance, so the instance must stay where it is while its tasks live.
        // Build and Replay create it on the heap, and handing on the unique_ptr does not move it.
        task->context_ = &instance_.context;
        TreeAsset::NodePlan* plan = nullptr;
        if (record_) {
            record_->push_back({TaskTypes::FactoryOf(type), type, label, path, {}, 0});
            // Good only until the children are built: their push_back calls may reallocate the
            // record. The binder uses it before that, and the child count goes in through
            // planIndex instead.
            plan = &record_->back();
        }
        const size_t planIndex = record_ ? record_->size() - 1 : 0;

        static const nlohmann::json kNoFields = nlohmann::json::object();
        // Both choices are lvalues, so the reference binds without copying the JSON; the static
        // empty object outlives every use.
        const nlohmann::json& fields = node.contains("fields") ? node["fields"] : kNoFields;
        if (!fields.is_object()) return failNode("'fields' must be an object");
        FieldBinder binder(fields, instance_.variables, plan ? &plan->fields : nullptr);
        task->DeclareFields(binder);
        if (!binder.Ok()) return failNode(binder.Error());
        // Can only be asked after DeclareFields, when the task has named the fields it knows. Only
        // the first unknown one is reported.
        if (auto unknown = binder.UnknownFields(); !unknown.empty())
            return failNode("unknown field '" + unknown.front() + "'");

        // Added before the children, which gives the depth-first order. These are plain pointers;
        // the tasks are owned by their parents and in the end by instance_.root.
        instance_.tasks.push_back(task.get());
        static const nlohmann::json kNoChildren = nlohmann::json::array();
        const nlohmann::json& children = node.contains("children") ? node["children"] : kNoChildren;
        if (!children.is_array()) return failNode("'children' must be a list");
        auto* parent = dynamic_cast<ParentTask*>(task.get());
        if (!parent) {
            // A leaf may still carry an empty "children" list.
            if (!children.empty()) return failNode("a " + type + " takes no children");
            return task;
        }
        const int count = static_cast<int>(children.size());
        // A negative MaxChildren means no upper limit. With a minimum of 1 and a maximum of -1, no
        // children fails as "at least 1" while five pass.
        if (count < parent->MinChildren() || (parent->MaxChildren() >= 0 && count > parent->MaxChildren())) {
            const std::string wanted = parent->MaxChildren() == parent->MinChildren()
                                           ? std::to_string(parent->MinChildren())
                                           : "at least " + std::to_string(parent->MinChildren());
            return failNode("a " + type + " takes " + wanted + " child(ren), the asset gives " +
                            std::to_string(count));
        }
        for (int i = 0; i < count; ++i) {
            auto child = BuildNode(children[i], path + "/" + std::to_string(i));
            // The failing child has set the error already, with its own path.
            if (!child) return nullptr;
            parent->AddChild(std::move(child));
        }
        // Until this point the record says 0 children, which is also what stays there for a leaf.
        if (record_) (*record_)[planIndex].children = static_cast<size_t>(count);
        return task;
    }

    // The same node again from its record, children included; nullptr when a declaration no
    // longer matches the record (the caller then builds from the JSON).
    std::unique_ptr<Task> ReplayNode(const std::vector<TreeAsset::NodePlan>& plan, size_t& at,
                                     const std::vector<std::shared_ptr<SharedVariable>>& ordered) {
        // The cursor is shared by the whole recursion. For a root with two children, the first
        // having one child, the recorded counts are 2, 1, 0, 0: the first child's call takes
        // entries 1 and 2 and leaves the cursor at 3 for the second. This relies on a plan from a
        // complete build.
        const TreeAsset::NodePlan& node = plan[at++];
        std::unique_ptr<Task> task = node.make ? node.make() : nullptr;
        if (!task) return nullptr;
        task->typeName_ = node.type;
        task->label_ = node.label;
        task->path_ = node.path;
        task->context_ = &instance_.context;
        FieldBinder binder(node.fields, instance_.variables, ordered);
        task->DeclareFields(binder);
        // No error text is set in a replay; null is enough to make Instantiate build from the
        // JSON, which gives the reason if that fails too.
        if (!binder.ReplayedAll()) return nullptr;
        instance_.tasks.push_back(task.get());
        if (node.children == 0) return task;
        auto* parent = dynamic_cast<ParentTask*>(task.get());
        if (!parent) return nullptr;
        for (size_t i = 0; i < node.children; ++i) {
            auto child = ReplayNode(plan, at, ordered);
            if (!child) return nullptr;
            parent->AddChild(std::move(child));
        }
        return task;
    }

    const std::string& Error() const { return error_; }

private:
    // Keeps the first reason only, so a later failure cannot hide the cause. Returns false so that
    // callers can return it directly.
    bool Fail(const std::string& why) {
        if (error_.empty()) error_ = "tree '" + treeName_ + "': " + why;
        return false;
    }

    // A reference, so the name must outlive the builder; Build and Replay pass the asset's own
    // name_.
    const std::string& treeName_;
    TreeInstance& instance_;
    std::vector<TreeAsset::NodePlan>* record_;
    std::string error_;
};

std::shared_ptr<const TreeAsset> TreeAsset::Parse(const std::string& name, const std::string& text,
                                                  std::string& error) {
    // With exceptions switched off, bad syntax comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "tree '" + name + "': not valid JSON";
        return nullptr;
    }
    return FromJson(name, std::move(json), error);
}

std::shared_ptr<const TreeAsset> TreeAsset::FromJson(const std::string& name, nlohmann::json json,
                                                     std::string& error) {
    if (!json.is_object() || !json.contains("root")) {
        error = "tree '" + name + "': the asset has no 'root' node";
        return nullptr;
    }
    auto asset = std::shared_ptr<TreeAsset>(new TreeAsset());
    asset->name_ = name;
    asset->json_ = std::move(json);
    // Building one instance checks every node, field and binding once, at load time, and
    // records the nodes for the instances to come.
    std::vector<NodePlan> plan;
    // Built without an owner, so task constructors and DeclareFields run here with a null
    // context.owner. The probe is freed on return; only its node count and the plan are kept.
    auto probe = asset->Build(nullptr, error, &plan);
    if (!probe) return nullptr;
    asset->nodeCount_ = probe->tasks.size();
    asset->plan_ = std::move(plan);
    return asset;
}

std::unique_ptr<TreeInstance> TreeAsset::Instantiate(BehaviorTree* owner, std::string& error) const {
    // A failed replay leaves `error` untouched, and the build that follows starts from a new
    // instance.
    if (auto replayed = Replay(owner)) return replayed;
    return Build(owner, error, nullptr);
}

std::unique_ptr<TreeInstance> TreeAsset::Replay(BehaviorTree* owner) const {
    if (plan_.empty()) return nullptr;
    auto instance = std::make_unique<TreeInstance>();
    instance->context.owner = owner;
    TreeBuilder builder(name_, *instance);
    // Only the nodes come from the plan. Variables are made anew from the JSON, so each instance
    // starts with the asset's values and shares none with another.
    if (!builder.BuildVariables(json_.contains("variables") ? json_["variables"] : nlohmann::json()))
        return nullptr;
    std::vector<std::shared_ptr<SharedVariable>> ordered;
    ordered.reserve(instance->variables.size());
    for (const auto& [name, variable] : instance->variables)
        ordered.push_back(variable);
    size_t at = 0;
    instance->root = builder.ReplayNode(plan_, at, ordered);
    // Entries left over would mean that the walk did not match the plan, so the result is refused.
    if (!instance->root || at != plan_.size()) return nullptr;
    return instance;
}

std::unique_ptr<TreeInstance> TreeAsset::Build(BehaviorTree* owner, std::string& error,
                                               std::vector<NodePlan>* record) const {
    auto instance = std::make_unique<TreeInstance>();
    instance->context.owner = owner;
    TreeBuilder builder(name_, *instance, record);
    if (!builder.BuildVariables(json_.contains("variables") ? json_["variables"] : nlohmann::json())) {
        error = builder.Error();
        return nullptr;
    }
    // json_ is const here, where operator[] needs an existing key; FromJson has made sure of
    // "root" before the asset gets this far.
    instance->root = builder.BuildNode(json_["root"], "root");
    if (!instance->root) {
        error = builder.Error();
        return nullptr;
    }
    return instance;
}

} // namespace Quillon::Platform
