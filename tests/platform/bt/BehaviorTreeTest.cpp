/*
 * Runs small behaviour trees written as JSON and judges them by the tree's status and by a shared
 * trace of what their leaves did. A TreeWorld holds a game with one tree: Set loads the JSON,
 * Frames steps the game, and leaves write entries such as "start a", "update a", "late a" and "end
 * a" for the tests to compare or count. One table covers composites and decorators, another the
 * errors of loading; the cases between them cover the life cycle, shared variables and random
 * order. Task types have to be registered before JSON naming them is parsed.
 */
#include "BtTestSupport.h"

#include "platform/bt/Composites.h"
#include "platform/bt/Decorators.h"
#include "platform/bt/TreeLibrary.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace BtTest;

namespace {

// Entries are matched whole, so "start a" does not count a longer entry that begins the same way.
int CountOf(const std::string& entry) {
    return static_cast<int>(std::count(Trace().begin(), Trace().end(), entry));
}

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits and underscores. Trace entries left out of counts are not checked.
struct CompositeCase {
    const char* name;
    std::string root;                                // the tree's root node
    int frames;                                      // frames to run
    TaskStatus expected;                             // tree status after them
    std::vector<std::pair<std::string, int>> counts; // trace entries and how often they occur
};

class CompositeTable : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(CompositeTable, GivesTheStatusAndRunsTheChildrenItShould) {
    const CompositeCase& c = GetParam();
    TreeWorld w;
    // The row holds just the root node; the object around it is added here.
    w.Set(R"({"root":)" + c.root + "}");
    w.Frames(c.frames);
    EXPECT_EQ(w.tree->ExecutionStatus(), c.expected) << TaskStatusName(w.tree->ExecutionStatus());
    for (const auto& [entry, count] : c.counts)
        EXPECT_EQ(CountOf(entry), count) << entry;
}

// Children must already be JSON nodes, and since the result is one too, calls can be nested.
// Node("Inverter", {x}) gives an object with type Inverter, empty fields and x as its one child.
// Nothing is escaped, so type and fields go in as they stand.
std::string Node(const std::string& type, std::vector<std::string> children,
                 const std::string& fields = "{}") {
    std::string list;
    for (size_t i = 0; i < children.size(); ++i)
        list += (i ? "," : "") + children[i];
    return R"({"type":")" + type + R"(","fields":)" + fields + R"(,"children":[)" + list + "]}";
}

// A leaf's letters are its results, one per update: S success, F failure, R still running. "RRS"
// therefore succeeds in its third frame. The letters carry on when a decorator starts the leaf
// again, so "SF" under a Repeater succeeds in the first run and fails in the second. A Sequence or
// Selector moves on to the next child within the frame, but a Repeater does one run per frame,
// which is why its rows need more frames.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompositeTable,
    ::testing::Values(
        CompositeCase{"SequenceAllSucceed",
                      Node("Sequence", {Leaf("a", "S"), Leaf("b", "S")}),
                      1,
                      TaskStatus::Success,
                      {{"start a", 1}, {"start b", 1}}},
        CompositeCase{"SequenceStopsAtFailure",
                      Node("Sequence", {Leaf("a", "S"), Leaf("b", "F"), Leaf("c", "S")}),
                      1,
                      TaskStatus::Failure,
                      {{"start b", 1}, {"start c", 0}}},
        CompositeCase{"SequenceWaitsForRunningChild",
                      Node("Sequence", {Leaf("a", "RRS"), Leaf("b", "S")}),
                      2,
                      TaskStatus::Running,
                      {{"update a", 2}, {"start b", 0}}},
        CompositeCase{"SelectorStopsAtSuccess",
                      Node("Selector", {Leaf("a", "F"), Leaf("b", "S"), Leaf("c", "S")}),
                      1,
                      TaskStatus::Success,
                      {{"start a", 1}, {"start b", 1}, {"start c", 0}}},
        CompositeCase{"SelectorAllFail",
                      Node("Selector", {Leaf("a", "F"), Leaf("b", "F")}),
                      1,
                      TaskStatus::Failure,
                      {{"end a", 1}, {"end b", 1}}},
        CompositeCase{"ParallelSucceedsWhenAllHave",
                      Node("Parallel", {Leaf("a", "RRS"), Leaf("b", "S")}),
                      3,
                      TaskStatus::Success,
                      {{"update a", 3}, {"update b", 1}}},
        CompositeCase{"ParallelFailureStopsTheOthers",
                      Node("Parallel", {Leaf("a", "R"), Leaf("b", "RF")}),
                      2,
                      TaskStatus::Failure,
                      {{"end a", 1}, {"end b", 1}}},
        CompositeCase{"InverterTurnsSuccessIntoFailure",
                      Node("Inverter", {Leaf("a", "S")}),
                      1,
                      TaskStatus::Failure,
                      {}},
        CompositeCase{"InverterTurnsFailureIntoSuccess",
                      Node("Inverter", {Leaf("a", "F")}),
                      1,
                      TaskStatus::Success,
                      {}},
        CompositeCase{
            "InverterPassesRunning", Node("Inverter", {Leaf("a", "R")}), 1, TaskStatus::Running, {}},
        CompositeCase{"RepeaterRunsCountTimesOneRunPerFrame",
                      Node("Repeater", {Leaf("a", "S")}, R"({"count":3})"),
                      5,
                      TaskStatus::Success,
                      {{"start a", 3}}},
        CompositeCase{"RepeaterEndsOnFailureWhenAsked",
                      Node("Repeater", {Leaf("a", "SF")}, R"({"count":9,"endOnFailure":true})"),
                      5,
                      TaskStatus::Failure,
                      {{"start a", 2}}},
        CompositeCase{"RepeaterIgnoresFailureByDefault",
                      Node("Repeater", {Leaf("a", "F")}, R"({"count":2})"),
                      3,
                      TaskStatus::Success,
                      {{"start a", 2}}},
        CompositeCase{"RepeaterForeverKeepsGoing",
                      Node("Repeater", {Leaf("a", "S")}, R"({"repeatForever":true})"),
                      10,
                      TaskStatus::Running,
                      {{"start a", 10}}},
        CompositeCase{"RepeaterCountZeroSucceedsWithoutRunning",
                      Node("Repeater", {Leaf("a", "S")}, R"({"count":0})"),
                      1,
                      TaskStatus::Success,
                      {{"start a", 0}}},
        CompositeCase{"UntilSuccessRetries",
                      Node("UntilSuccess", {Leaf("a", "FFS")}),
                      5,
                      TaskStatus::Success,
                      {{"start a", 3}}},
        CompositeCase{"UntilFailureRepeatsUntilItFails",
                      Node("UntilFailure", {Leaf("a", "SSF")}),
                      5,
                      TaskStatus::Failure,
                      {{"start a", 3}}},
        CompositeCase{"EmptySequenceSucceeds", Node("Sequence", {}), 1, TaskStatus::Success, {}},
        CompositeCase{"NestedSelectorInSequence",
                      Node("Sequence", {Node("Selector", {Leaf("a", "F"), Leaf("b", "S")}), Leaf("c", "S")}),
                      1,
                      TaskStatus::Success,
                      {{"start c", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BehaviorTreeContract, StartAndFirstUpdateShareAFrameAndLateUpdateFollowsWhileRunning) {
    TreeWorld w;
    w.Set(R"({"root":)" + Leaf("a", "RRS") + "}");
    w.Frames(1);
    // The leaf is still running after its update, so a late update follows in the same frame.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"start a", "update a", "late a"}));
    w.Frames(2);
    // In the third frame the update succeeds, so the leaf ends at once and gets no late update.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"start a", "update a", "late a", "update a", "late a",
                                                 "update a", "end a"}));
    EXPECT_EQ(w.tree->ExecutionStatus(), TaskStatus::Success);
    w.Frames(3); // a completed tree stays done
    EXPECT_EQ(CountOf("update a"), 3);
}

// A status inserted before or between these would shift the numbers and fail here.
TEST(BehaviorTreeContract, StatusNumbersAreFixed) {
    EXPECT_EQ(static_cast<int>(TaskStatus::Inactive), 0);
    EXPECT_EQ(static_cast<int>(TaskStatus::Failure), 1);
    EXPECT_EQ(static_cast<int>(TaskStatus::Success), 2);
    EXPECT_EQ(static_cast<int>(TaskStatus::Running), 3);
}

TEST(BehaviorTreeContract, RestartWhenCompleteRunsTheRootAgainNextFrame) {
    TreeWorld w;
    w.tree->restartWhenComplete = true;
    w.Set(R"({"root":)" + Leaf("a", "S") + "}");
    w.Frames(4);
    // One run per frame: four frames, four starts. Without the flag the tree would stay done after
    // the first.
    EXPECT_EQ(CountOf("start a"), 4);
}

TEST(BehaviorTreeContract, SettingATreeAgainStartsFromTheRootWithFreshVariables) {
    TreeWorld w;
    // Each start of a Scripted task adds one to the variable bound to its starts field. Task a
    // ends at once and b keeps running, so n goes 5, 6, 7 in the first frame and stays there.
    const std::string json = R"({"variables":{"n":{"type":"SharedInt","value":5}},
        "root":{"type":"Sequence","children":[
          {"type":"Scripted","fields":{"id":"a","starts":{"var":"n"}}},
          {"type":"Scripted","fields":{"id":"b","script":"R","starts":{"var":"n"}}}]}})";
    auto asset = w.Load(json);
    ASSERT_TRUE(w.tree->SetExternalBehavior(asset));
    w.Frames(3);
    EXPECT_EQ(w.tree->GetVariable<SharedInt>("n")->Value, 7);
    // The same asset is set again while b is still running. The old task has to be ended inside
    // this call, as the next line looks before another frame has run.
    ASSERT_TRUE(w.tree->SetExternalBehavior(asset));
    EXPECT_EQ(CountOf("end b"), 1); // the old instance's running task was stopped
    w.Frames(1);
    EXPECT_EQ(CountOf("start a"), 2);
    // If the variable had been carried over, it would stand at 7 + 2 = 9.
    EXPECT_EQ(w.tree->GetVariable<SharedInt>("n")->Value, 7); // 5 again, plus the two starts
}

TEST(BehaviorTreeContract, DeactivationStopsTheTreeAndActivationStartsItOver) {
    TreeWorld w;
    w.Set(R"({"root":{"type":"Sequence","children":[)" + Leaf("a", "S") + "," + Leaf("b", "R") + "]}}");
    w.Frames(2);
    w.object->SetActive(false);
    // The running task is ended by SetActive itself, without waiting for a frame.
    EXPECT_EQ(CountOf("end b"), 1);
    w.Frames(3);
    // Both updates date from the two frames before the object was switched off; the three frames
    // since added none.
    EXPECT_EQ(CountOf("update b"), 2);
    w.object->SetActive(true);
    w.Frames(1);
    // A second start of a shows that the tree began again at its root and did not resume at b.
    EXPECT_EQ(CountOf("start a"), 2);
}

// A task that parks its own object, as a visitor's exit does when it goes back to its pool.
class Leave : public Action {
public:
    // The object is switched off before the result is returned, so the Success reaches a tree that
    // has already been stopped.
    TaskStatus OnUpdate() override {
        gameObject()->SetActive(false);
        return TaskStatus::Success;
    }
};

TEST(BehaviorTreeContract, ATreeStoppedInsideItsOwnTickStartsNothingMore) {
    TreeWorld w;
    TaskTypes::Register<Leave>("TestLeave");
    w.Set(R"({"root":{"type":"Sequence","children":[)" + Leaf("a", "S") + R"(,{"type":"TestLeave"},)" +
          Leaf("b", "S") + "]}}");
    w.Frames(1);
    EXPECT_EQ(CountOf("start a"), 1);
    EXPECT_EQ(CountOf("start b"), 0);
    // The stop wins over the result: the tree stays Inactive and does not turn to Success, and the
    // Sequence does not go on to b.
    EXPECT_EQ(w.tree->ExecutionStatus(), TaskStatus::Inactive);
}

TEST(BehaviorTreeContract, TreesTickInCreationOrder) {
    TreeWorld w;
    // The world's own tree was created first and takes index 0. Each tree's leaf is named after
    // its index, so the trace reads as the order of ticking.
    std::vector<BehaviorTree*> trees{w.tree};
    for (const char* name : {"T1", "T2", "T3"})
        trees.push_back(w.game.scene().CreateGameObject(name)->AddComponent<BehaviorTree>());
    // Given their trees in reverse order: creation order still decides.
    for (int i = 3; i >= 0; --i)
        ASSERT_TRUE(
            trees[i]->SetExternalBehavior(w.Load(R"({"root":)" + Leaf(std::to_string(i), "S") + "}")));
    w.Frames(1);
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{"start 0", "update 0", "end 0", "start 1", "update 1", "end 1",
                                        "start 2", "update 2", "end 2", "start 3", "update 3", "end 3"}));
}

TEST(BehaviorTreeVariables, TasksBoundToOneNameShareItAndUnboundOnesKeepTheirOwn) {
    TreeWorld w;
    // The short form gives a type and no value, so count begins at 0 and reaches 2 through a and
    // b. Task c has a plain 40 in place of a variable and counts to 41 on its own.
    w.Set(R"({"variables":{"count":"SharedInt"},
        "root":{"type":"Sequence","children":[
          {"type":"Scripted","fields":{"id":"a","starts":{"var":"count"}}},
          {"type":"Scripted","fields":{"id":"b","starts":{"var":"count"}}},
          {"type":"Scripted","fields":{"id":"c","starts":40}}]}})");
    w.Frames(1);
    EXPECT_EQ(w.tree->GetVariable<SharedInt>("count")->Value, 2);
    // The root comes first in Tasks, followed by its children: Sequence 0, a 1, b 2, c 3.
    auto* c = dynamic_cast<Scripted*>(w.tree->Tasks()[3]);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->starts->Value, 41);
    EXPECT_FALSE(c->starts->IsShared());
}

// A game-side typed variable, as the game registers its own kinds.
struct Thing {
    int id = 0;
};
// The class passes itself to its base, and kTypeName is the name that the JSON uses for this kind
// of variable.
class SharedThing : public SharedValue<Thing*, SharedThing> {
public:
    static constexpr const char* kTypeName = "SharedThing";
};
class UseThing : public Action {
public:
    std::shared_ptr<SharedThing> Target;
    // The name given here is the key looked for under fields in the JSON; a key that no task
    // declares is a load error.
    void DeclareFields(FieldBinder& f) override { f.Shared("Target", Target); }
    TaskStatus OnUpdate() override {
        // The pointer is tested first, so a variable that was never set makes the task fail
        // instead of being followed.
        return Target->Value && Target->Value->id == 7 ? TaskStatus::Success : TaskStatus::Failure;
    }
};

TEST(BehaviorTreeVariables, GameTypedVariablesBindAndConvert) {
    SharedVariableTypes::Register<SharedThing>();
    TaskTypes::Register<UseThing>("TestUseThing");
    TreeWorld w;
    w.Set(R"({"variables":{"Target":{"type":"SharedThing"}},
              "root":{"type":"TestUseThing","fields":{"Target":{"var":"Target"}}}})");
    Thing thing{7};
    // The value is set after Set, since it is loading the tree that creates its variables. The
    // variable holds a bare pointer, so thing has to outlive the frames that use it.
    w.tree->GetVariable<SharedThing>("Target")->SetValue(&thing);
    w.Frames(1);
    EXPECT_EQ(w.tree->ExecutionStatus(), TaskStatus::Success);
    // From wraps a value in a variable of its own, bound to no name in a tree, and so not shared.
    auto wrapped = SharedThing::From(&thing);
    EXPECT_EQ(wrapped->GetValue(), &thing);
    EXPECT_FALSE(wrapped->IsShared());
}

TEST(RandomSelector, DrawsItsOrderFromTheWorldsGenerator) {
    // Builds a game of its own for each seed, because the seed has to be in the options before the
    // game exists, and returns the child started in each run.
    auto orders = [](uint64_t seed) {
        std::vector<std::string> firsts;
        GameOptions options;
        options.seed = seed;
        Game game(std::move(options));
        RegisterTestTasks();
        auto* tree = game.scene().CreateGameObject("O")->AddComponent<BehaviorTree>();
        // Starting over each frame turns the 60 frames into 60 draws.
        tree->restartWhenComplete = true;
        std::string error;
        auto asset = TreeAsset::Parse("R",
                                      R"({"root":{"type":"RandomSelector","children":[)" + Leaf("a", "S") +
                                          "," + Leaf("b", "S") + "," + Leaf("c", "S") + "]}}",
                                      error);
        EXPECT_TRUE(tree->SetExternalBehavior(asset));
        // The trace outlives the game, so the entries of an earlier call would otherwise be
        // counted in this one.
        Trace().clear();
        for (int i = 0; i < 60; ++i)
            game.Frame(1.0 / 60.0);
        // All three leaves succeed, so a run starts one child and then ends; every "start" entry
        // is thus the first pick of its run.
        for (const std::string& e : Trace())
            if (e.rfind("start", 0) == 0) firsts.push_back(e);
        return firsts;
    };
    const auto first = orders(11);
    EXPECT_EQ(first, orders(11));
    // The seeds are fixed, so this comparison gives the same answer in every run of the test.
    EXPECT_NE(first, orders(12));
    // Every child gets chosen first over many runs.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 3u);
}

TEST(RandomSelector, TriesTheOthersAfterAFailure) {
    TreeWorld w;
    w.Set(R"({"root":{"type":"RandomSelector","children":[)" + Leaf("a", "F") + "," + Leaf("b", "F") + "," +
          Leaf("c", "F") + "]}}");
    w.Frames(1);
    EXPECT_EQ(w.tree->ExecutionStatus(), TaskStatus::Failure);
    // The sum is checked because the order is random: three starts in one frame mean that the
    // selector went on after each failure until no child was left.
    EXPECT_EQ(CountOf("start a") + CountOf("start b") + CountOf("start c"), 3);
}

// The fragments pin what an error has to name, such as the node and the faulty word, while the
// text around them may change.
struct LoadErrorCase {
    const char* name;
    std::string json;
    std::vector<std::string> mentions; // fragments the error must contain
};

class TreeLoadErrors : public ::testing::TestWithParam<LoadErrorCase> {};

TEST_P(TreeLoadErrors, NameTheNodeAndTheFault) {
    // There is no TreeWorld here to register the tasks. Without this, Scripted itself would be
    // unknown and the errors would be about that.
    BtTest::RegisterTestTasks();
    std::string error;
    EXPECT_FALSE(TreeAsset::Parse("Broken", GetParam().json, error));
    for (const std::string& m : GetParam().mentions)
        EXPECT_NE(error.find(m), std::string::npos) << error;
}

// A node's place is written as a path with children counted from 0, so root/1 is the second child
// of the root. A named node appears as its name with the type in brackets. Misspellings such as
// Sekk and scirpt are the faults under test and must stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, TreeLoadErrors,
    ::testing::Values(
        LoadErrorCase{
            "UnknownTask",
            R"({"root":{"type":"Sequence","children":[{"type":"Scripted"},{"type":"Sekk","name":"walk"}]}})",
            {"Broken", "root/1", "'walk' (Sekk)", "unknown task type 'Sekk'"}},
        // Found by fuzz_trees: a name that is not a text threw out of the parser.
        LoadErrorCase{
            "NameNotAText",
            R"({"root":{"type":"Sequence","children":[{"type":"Scripted","name":{"UiName":"x"}}]}})",
            {"node root/0", "'name' must be a text"}},
        LoadErrorCase{"UnknownField",
                      R"({"root":{"type":"Scripted","fields":{"scirpt":"S"}}})",
                      {"node root", "Scripted", "unknown field 'scirpt'"}},
        LoadErrorCase{"UnknownVariable",
                      R"({"root":{"type":"Scripted","fields":{"starts":{"var":"nope"}}}})",
                      {"node root", "'starts'", "unknown variable 'nope'"}},
        LoadErrorCase{
            "VariableOfAnotherKind",
            R"({"variables":{"flag":"SharedBool"},"root":{"type":"Scripted","fields":{"starts":{"var":"flag"}}}})",
            {"SharedInt", "'flag' is a SharedBool"}},
        LoadErrorCase{"ValueThatDoesNotFit",
                      R"({"root":{"type":"Scripted","fields":{"script":12}}})",
                      {"'script'", "12"}},
        LoadErrorCase{"UnknownVariableType",
                      R"({"variables":{"x":"SharedNothing"},"root":{"type":"Scripted"}})",
                      {"'x'", "SharedNothing"}},
        LoadErrorCase{"DecoratorWithTwoChildren",
                      R"({"root":{"type":"Inverter","children":[{"type":"Scripted"},{"type":"Scripted"}]}})",
                      {"node root", "Inverter", "takes 1"}},
        LoadErrorCase{"LeafWithChildren",
                      R"({"root":{"type":"Scripted","children":[{"type":"Scripted"}]}})",
                      {"takes no children"}},
        LoadErrorCase{"NoRoot", R"({"variables":{}})", {"no 'root'"}},
        LoadErrorCase{"NotJson", "{root:", {"not valid JSON"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TreeLibrary, LoadsByPlainNameOnlyAndReportsMissingAssets) {
    LogCapture log;
    // The folder is not meant to exist, so a name can only load if Add has put a tree under it.
    TreeLibrary library("/nonexistent-folder");
    EXPECT_FALSE(library.Load("../etc/passwd"));
    // The message differs from "cannot read" below, which tells a refused name from a file that is
    // not there.
    EXPECT_NE(library.Load("../etc/passwd").error.find("not a plain asset name"), std::string::npos);
    auto missing = library.Load("Nothing");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nothing"));
    // The tasks are registered before Add, as the tree it is given names Scripted.
    BtTest::RegisterTestTasks();
    EXPECT_TRUE(library.Add("Inline", R"({"root":{"type":"Scripted"}})"));
    EXPECT_TRUE(library.Load("Inline"));
}

TEST(TreeLibrary, ABrokenAssetIsRefusedByTheComponentWithoutACrash) {
    TreeWorld w;
    LogCapture log;
    // A null asset is turned down with false and leaves the component without a tree, so the
    // frames that follow have nothing to run and the status stays Inactive.
    EXPECT_FALSE(w.tree->SetExternalBehavior(nullptr));
    EXPECT_FALSE(w.tree->HasBehavior());
    w.Frames(2);
    EXPECT_EQ(w.tree->ExecutionStatus(), TaskStatus::Inactive);
}

} // namespace
