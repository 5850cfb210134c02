#pragma once
// Small tasks and a world for the behaviour-tree tests. `Scripted` answers its updates from a
// script of letters (S success, F failure, R running; the last letter repeats) and writes every
// hook it receives to a trace, so tests can check what ran, in which frame and in which order.
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/FieldBinder.h"
#include "platform/bt/Task.h"
#include "platform/bt/TaskTypes.h"
#include "platform/bt/TreeAsset.h"
#include "platform/engine/Game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BtTest {

using namespace Quillon::Platform;

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

class Scripted : public Action {
public:
    std::string id = "?";
    std::string script = "S";
    std::shared_ptr<SharedInt> starts; // counts starts when bound

    void DeclareFields(FieldBinder& f) override {
        f.Value("id", id);
        f.Value("script", script);
        f.Shared("starts", starts);
    }
    void OnStart() override {
        Trace().push_back("start " + id);
        starts->Value += 1;
    }
    TaskStatus OnUpdate() override {
        Trace().push_back("update " + id);
        const char c = script.empty() ? 'S' : script[std::min(step_++, script.size() - 1)];
        return c == 'F' ? TaskStatus::Failure : c == 'R' ? TaskStatus::Running : TaskStatus::Success;
    }
    void OnLateUpdate() override { Trace().push_back("late " + id); }
    void OnEnd() override { Trace().push_back("end " + id); }

private:
    size_t step_ = 0;
};

inline void RegisterTestTasks() {
    TaskTypes::Register<Scripted>("Scripted");
}

// One world with one object carrying a tree.
struct TreeWorld {
    Game game;
    GameObject* object;
    BehaviorTree* tree;

    TreeWorld() : object(game.scene().CreateGameObject("Owner")), tree(object->AddComponent<BehaviorTree>()) {
        RegisterTestTasks();
        Trace().clear();
    }

    std::shared_ptr<const TreeAsset> Load(const std::string& json) {
        std::string error;
        auto asset = TreeAsset::Parse("Test", json, error);
        EXPECT_TRUE(asset) << error;
        return asset;
    }
    void Set(const std::string& json) { ASSERT_TRUE(tree->SetExternalBehavior(Load(json))); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            game.Frame(1.0 / 60.0);
    }
};

inline std::string Leaf(const std::string& id, const std::string& script) {
    return R"({"type":"Scripted","fields":{"id":")" + id + R"(","script":")" + script + R"("}})";
}

} // namespace BtTest
