// Trees built again from a checked asset (a pooled visitor's tree at every visit) come from the
// nodes recorded at the check, not from the JSON: they must be the same as the first build.
#include "BtTestSupport.h"

#include <gtest/gtest.h>

using namespace BtTest;

namespace {

const char* kAsset = R"({"variables":{"count":{"type":"SharedInt","value":3},"unused":"SharedBool"},
    "root":{"type":"Sequence","name":"visit","children":[
      {"type":"Scripted","fields":{"id":"a","starts":{"var":"count"}}},
      {"type":"Selector","children":[
        {"type":"Scripted","name":"own","fields":{"id":"b","script":"F","starts":40}},
        {"type":"Scripted","fields":{"id":"c","script":"RS"}}]}]}})";

TEST(TreeReplay, EveryInstanceHasTheSameNodesFieldsAndBindingsWithItsOwnVariables) {
    TreeWorld w;
    auto asset = w.Load(kAsset);
    ASSERT_TRUE(asset);
    GameObject* other = w.game.scene().CreateGameObject("Other");
    BehaviorTree* second = other->AddComponent<BehaviorTree>();
    ASSERT_TRUE(w.tree->SetExternalBehavior(asset));
    w.Frames(2); // the first instance runs and changes its variables
    ASSERT_TRUE(second->SetExternalBehavior(asset));

    ASSERT_EQ(second->Tasks().size(), w.tree->Tasks().size());
    ASSERT_EQ(second->Tasks().size(), asset->NodeCount());
    for (size_t i = 0; i < second->Tasks().size(); ++i) {
        const Task* a = w.tree->Tasks()[i];
        const Task* b = second->Tasks()[i];
        EXPECT_EQ(a->TypeName(), b->TypeName()) << i;
        EXPECT_EQ(a->Label(), b->Label()) << i;
        EXPECT_EQ(a->Path(), b->Path()) << i;
        EXPECT_EQ(b->Owner(), second) << i;
    }
    auto leaf = [&](BehaviorTree* tree, size_t index) {
        return dynamic_cast<Scripted*>(tree->Tasks()[index]);
    };
    auto count = second->GetVariable<SharedInt>("count");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->Value, 3); // the asset's value, not what the first instance made of it
    EXPECT_NE(count, w.tree->GetVariable<SharedInt>("count"));
    EXPECT_EQ(leaf(second, 1)->starts, count);
    EXPECT_EQ(leaf(second, 1)->id, "a");
    EXPECT_EQ(leaf(second, 3)->script, "F");
    EXPECT_FALSE(leaf(second, 3)->starts->IsShared());
    EXPECT_EQ(leaf(second, 3)->starts->Value, 40);
    EXPECT_NE(leaf(second, 3)->starts, leaf(w.tree, 3)->starts); // private literals are its own
    EXPECT_EQ(leaf(second, 4)->script, "RS");
    EXPECT_TRUE(second->GetVariable<SharedBool>("unused"));

    Trace().clear();
    w.Frames(2);
    EXPECT_EQ(second->ExecutionStatus(), TaskStatus::Success);
    EXPECT_EQ(count->Value, 4); // a started once
}

// Declares one field more from the second build on: the record no longer fits.
class Changeable : public Action {
public:
    static inline bool extra = false;
    int value = 0;
    int more = 0;
    void DeclareFields(FieldBinder& f) override {
        f.Value("value", value);
        if (extra) f.Value("more", more);
    }
};

TEST(TreeReplay, ATaskDeclaringOtherFieldsThanAtTheCheckIsBuiltFromTheAsset) {
    TaskTypes::Register<Changeable>("TestChangeable");
    TreeWorld w;
    Changeable::extra = false;
    auto asset = w.Load(R"({"root":{"type":"TestChangeable","fields":{"value":4}}})");
    ASSERT_TRUE(asset);
    Changeable::extra = true;
    ASSERT_TRUE(w.tree->SetExternalBehavior(asset));
    auto* task = dynamic_cast<Changeable*>(w.tree->Root());
    ASSERT_TRUE(task);
    EXPECT_EQ(task->value, 4);
    Changeable::extra = false;
}

} // namespace
