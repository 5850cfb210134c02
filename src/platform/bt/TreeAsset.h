#pragma once
// A behaviour-tree asset: the JSON description of a tree, checked once when it is loaded, from
// which every owner gets its own instance (its own tasks and variables).
//
//   {
//     "name": "AI_Doggy",
//     "variables": { "LoopTimes": { "type": "SharedInt", "value": 0 },
//                    "Doggy":     { "type": "SharedDoggy" } },
//     "root": { "type": "Sequence", "name": "visit", "children": [
//               { "type": "Seek", "fields": { "PointName": { "var": "PointName" },
//                                              "IsExit": false } } ] }
//   }
//
// A node has a registered task "type", an optional "name" (a label for logs), "fields" (plain
// values, {"var": name} bindings to tree variables, or literals for private shared fields) and
// "children" (composites and decorators only). Loading fails, naming the node, when a task type,
// a field or a variable is unknown, a value does not fit its field, or a node has the wrong
// number of children.
#include "platform/bt/FieldBinder.h"
#include "platform/bt/Task.h"
#include "platform/bt/TaskTypes.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quillon::Platform {

// One owner's running copy of a tree.
struct TreeInstance {
    TreeContext context;
    VariableTable variables;
    std::unique_ptr<Task> root;
    std::vector<Task*> tasks; // every node, depth first
};

class TreeAsset {
public:
    // Parses and checks an asset; nullptr with the reason in `error` when it is not usable.
    static std::shared_ptr<const TreeAsset> Parse(const std::string& name, const std::string& text,
                                                  std::string& error);
    static std::shared_ptr<const TreeAsset> FromJson(const std::string& name, nlohmann::json json,
                                                     std::string& error);

    const std::string& Name() const { return name_; }
    // A fresh instance for an owner (nullptr with the reason when it cannot be built). Built
    // from the nodes recorded when the asset was checked, without reading the JSON again (a
    // pooled visitor gets its tree anew at every visit).
    std::unique_ptr<TreeInstance> Instantiate(BehaviorTree* owner, std::string& error) const;
    // Number of nodes in the tree.
    size_t NodeCount() const { return nodeCount_; }

    // One node as checked: its class, identity, field sources and number of children.
    struct NodePlan {
        TaskTypes::Factory make;
        std::string type, label, path;
        std::vector<FieldSource> fields;
        size_t children = 0;
    };

private:
    friend class TreeBuilder;
    std::unique_ptr<TreeInstance> Build(BehaviorTree* owner, std::string& error,
                                        std::vector<NodePlan>* record) const;
    std::unique_ptr<TreeInstance> Replay(BehaviorTree* owner) const;

    std::string name_;
    nlohmann::json json_;
    size_t nodeCount_ = 0;
    std::vector<NodePlan> plan_; // depth first, as the tasks of an instance
};

} // namespace Quillon::Platform
