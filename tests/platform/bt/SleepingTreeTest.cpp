// A tree whose running leaves all wait to be woken skips its ticks, and must still behave as a
// tree ticked every frame: the same starts, ends and after-frame updates in the same frames.
#include "BtTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace BtTest;

namespace {

// Waits for a flag that the test raises (and then wakes the tree, as the game's arrivals do).
// With `sleeps` it asks the tree to sleep while it waits; without, it is polled every frame.
bool& Signal() {
    static bool signal = false;
    return signal;
}

class Waiter : public Action {
public:
    std::string id = "w";
    bool sleeps = true;
    void DeclareFields(FieldBinder& f) override {
        f.Value("id", id);
        f.Value("sleeps", sleeps);
    }
    void OnStart() override { Trace().push_back("start " + id); }
    TaskStatus OnUpdate() override {
        ++updates;
        if (Signal()) return TaskStatus::Success;
        if (sleeps) SleepUntilWoken();
        return TaskStatus::Running;
    }
    void OnLateUpdate() override { Trace().push_back("late " + id); }
    void OnEnd() override { Trace().push_back("end " + id); }
    static inline int updates = 0;
};

std::string WaiterNode(bool sleeps, const std::string& id = "w") {
    return R"({"type":"TestWaiter","fields":{"id":")" + id + R"(","sleeps":)" + (sleeps ? "true" : "false") +
           "}}";
}

struct SleepCase {
    const char* name;
    std::string root; // "%W" stands for the waiting leaf
    bool sleepsWhileWaiting;
};

class SleepingTree : public ::testing::TestWithParam<SleepCase> {};

std::string WithWaiter(std::string root, bool sleeps) {
    const std::string mark = "%W";
    for (size_t at; (at = root.find(mark)) != std::string::npos;)
        root.replace(at, mark.size(), WaiterNode(sleeps));
    return root;
}

struct RunResult {
    std::vector<std::string> trace;
    TaskStatus status;
    int updates;
    bool asleepWhileWaiting;
};

// Waits 5 frames, raises the signal and wakes the tree, runs 3 more frames.
RunResult RunTree(const std::string& root, bool sleeps) {
    TreeWorld w;
    TaskTypes::Register<Waiter>("TestWaiter");
    Signal() = false;
    Waiter::updates = 0;
    w.Set(R"({"root":)" + WithWaiter(root, sleeps) + "}");
    RunResult result{};
    for (int frame = 0; frame < 5; ++frame) {
        w.Frames(1);
        Trace().push_back("frame");
    }
    result.asleepWhileWaiting = w.tree->IsAsleep();
    Signal() = true;
    w.tree->Wake();
    for (int frame = 0; frame < 3; ++frame) {
        w.Frames(1);
        Trace().push_back("frame");
    }
    result.trace = Trace();
    result.status = w.tree->ExecutionStatus();
    result.updates = Waiter::updates;
    return result;
}

TEST_P(SleepingTree, BehavesAsATreeTickedEveryFrame) {
    const SleepCase& c = GetParam();
    const RunResult polled = RunTree(c.root, false);
    const RunResult slept = RunTree(c.root, true);
    EXPECT_EQ(slept.trace, polled.trace);
    EXPECT_EQ(slept.status, polled.status);
    EXPECT_FALSE(polled.asleepWhileWaiting);
    EXPECT_EQ(slept.asleepWhileWaiting, c.sleepsWhileWaiting);
    if (c.sleepsWhileWaiting) {
        EXPECT_LT(slept.updates, polled.updates);
    }
}

std::string Seq(const std::string& children) {
    return R"({"type":"Sequence","children":[)" + children + "]}";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SleepingTree,
    ::testing::Values(
        SleepCase{"LeafAlone", "%W", true},
        SleepCase{"InASequenceThenMore", Seq(Leaf("a", "S") + ",%W," + Leaf("b", "RS")), true},
        SleepCase{"UnderDecorators", R"({"type":"Inverter","children":[)" + Seq("%W") + "]}", true},
        // The other branch of a parallel is still running: the tree must go on ticking it.
        SleepCase{"NextToAPolledLeaf", R"({"type":"Parallel","children":[%W,)" + Leaf("p", "RRRRRRRS") + "]}",
                  false},
        SleepCase{"NextToASleepingLeaf", R"({"type":"Parallel","children":[%W,%W]})", true},
        // A repeat waits for the next tick: while the repeater runs, the tree must not sleep.
        SleepCase{
            "NextToARepeater",
            R"({"type":"Parallel","children":[%W,{"type":"Repeater","fields":{"count":3},"children":[)" +
                Leaf("r", "S") + "]}]}",
            true}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs for `frames` updates, then succeeds; has no after-frame update of its own.
class Quiet : public Action {
public:
    int frames = 1;
    void DeclareFields(FieldBinder& f) override { f.Value("frames", frames); }
    TaskStatus OnUpdate() override { return ++done_ > frames ? TaskStatus::Success : TaskStatus::Running; }

private:
    int done_ = 0;
};

// While only leaves without an after-frame update run, the tree sits out the after-update pass;
// a leaf with one still gets it from the frame it starts in, every frame it runs, in the order
// of the trees, also in a tree given after the last one ended.
TEST(SleepingTree, LeavesWithAnAfterFrameUpdateGetItInEveryFrameTheyRun) {
    TreeWorld w;
    TaskTypes::Register<Quiet>("TestQuiet");
    auto quiet = [](int frames) {
        return R"({"type":"TestQuiet","fields":{"frames":)" + std::to_string(frames) + "}}";
    };
    BehaviorTree* second = w.game.scene().CreateGameObject("Second")->AddComponent<BehaviorTree>();
    w.Set(R"({"root":)" + Seq(quiet(2) + "," + Leaf("a", "RRS") + "," + quiet(1) + "," + Leaf("b", "RS")) +
          "}");
    ASSERT_TRUE(
        second->SetExternalBehavior(w.Load(R"({"root":)" + Seq(quiet(3) + "," + Leaf("c", "RRRS")) + "}")));
    std::vector<std::string> lates;
    auto frame = [&] {
        Trace().clear();
        w.Frames(1);
        std::string line;
        for (const std::string& t : Trace())
            if (t.rfind("late ", 0) == 0) line += t.substr(5);
        lates.push_back(line.empty() ? "-" : line);
    };
    for (int i = 0; i < 9; ++i)
        frame();
    EXPECT_EQ(lates, (std::vector<std::string>{"-", "-", "a", "ac", "c", "bc", "-", "-", "-"}));

    // Both trees are done and out of the pass; a new tree (after a switch off and on) is back in.
    w.object->SetActive(false);
    w.object->SetActive(true);
    w.Set(R"({"root":)" + Seq(quiet(2) + "," + Leaf("a", "RRS")) + "}");
    lates.clear();
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(lates, (std::vector<std::string>{"-", "-", "a", "a", "-"}));
}

// Wakes a given tree from its own update, as an arrival wakes a waiting dog's tree; never sleeps.
class Waker : public Action {
public:
    static inline BehaviorTree* target = nullptr;
    TaskStatus OnUpdate() override {
        if (target) target->Wake();
        return TaskStatus::Running;
    }
};

// A sleeping or switched-off tree is passed over without being looked at; a wake from a tree
// earlier in the order still gets it ticked in the same pass, and a destroyed one leaves the list.
TEST(SleepingTree, DormantTreesArePassedOverUntilWokenOrDestroyed) {
    TreeWorld w;
    TaskTypes::Register<Waiter>("TestWaiter");
    TaskTypes::Register<Waker>("TestWaker");
    Signal() = false;
    Waiter::updates = 0;
    BehaviorTreeSystem& system = BehaviorTreeSystem::Of(w.game);
    GameObject* sleeperObject = w.game.scene().CreateGameObject("Sleeper");
    BehaviorTree* sleeper = sleeperObject->AddComponent<BehaviorTree>();
    ASSERT_TRUE(sleeper->SetExternalBehavior(w.Load(R"({"root":)" + WaiterNode(true) + "}")));
    w.Set(R"({"root":{"type":"TestWaker"}})");
    Waker::target = sleeper;
    w.Frames(3);
    EXPECT_EQ(Waiter::updates, 3) << "woken by the earlier tree every frame, ticked in that pass";
    EXPECT_EQ(system.DormantCount(), 1u) << "asleep again after each of those ticks";

    Waker::target = nullptr;
    w.Frames(3);
    EXPECT_EQ(Waiter::updates, 3);
    sleeper->Wake();
    EXPECT_EQ(system.DormantCount(), 0u);
    w.Frames(1);
    EXPECT_EQ(Waiter::updates, 4);

    sleeperObject->SetActive(false);
    w.Frames(1);
    EXPECT_EQ(system.DormantCount(), 1u) << "switched off";
    sleeperObject->SetActive(true);
    w.Frames(1);
    EXPECT_EQ(Waiter::updates, 5) << "switched on: started over";

    const size_t trees = system.Count();
    w.game.scene().Destroy(sleeperObject);
    w.Frames(2);
    EXPECT_EQ(system.Count(), trees - 1);
    EXPECT_EQ(system.DormantCount(), 0u);
}

TEST(SleepingTree, AWakeWithNothingChangedSleepsAgainAndDeactivationStartsOver) {
    TreeWorld w;
    TaskTypes::Register<Waiter>("TestWaiter");
    Signal() = false;
    Waiter::updates = 0;
    w.Set(R"({"root":)" + Seq(Leaf("a", "S") + "," + WaiterNode(true)) + "}");
    w.Frames(3);
    EXPECT_TRUE(w.tree->IsAsleep());
    EXPECT_EQ(Waiter::updates, 1);
    w.tree->Wake(); // woken, but what it waits for has not happened: one update, asleep again
    w.Frames(3);
    EXPECT_EQ(Waiter::updates, 2);
    EXPECT_TRUE(w.tree->IsAsleep());
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "late w"), 6); // after-frame updates go on

    w.object->SetActive(false);
    EXPECT_FALSE(w.tree->IsAsleep());
    w.object->SetActive(true);
    w.Frames(1);
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "start a"), 2);
}

} // namespace
