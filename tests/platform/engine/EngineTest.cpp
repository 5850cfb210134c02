#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace Quillon::Platform;

namespace {

std::vector<std::string>* g_trace = nullptr;

struct Probe : Component {
    explicit Probe(std::string tag) : tag(std::move(tag)) {}
    std::string tag;
    void Say(const char* what) {
        if (g_trace) g_trace->push_back(tag + ":" + what);
    }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void LateUpdate() override { Say("LateUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

struct EngineTest : ::testing::Test {
    std::vector<std::string> trace;
    void SetUp() override { g_trace = &trace; }
    void TearDown() override { g_trace = nullptr; }
};

TEST_F(EngineTest, HooksRunInLifecycleOrder) {
    Game game;
    GameObject* a = game.scene().CreateGameObject("a");
    a->AddComponent<Probe>("a");
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    trace.clear();
    game.Frame(1.0 / 60);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
    trace.clear();
    a->SetActive(false);
    game.Frame(1.0 / 60);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:OnDisable"}));
    trace.clear();
    a->SetActive(true);
    game.scene().Destroy(a);
    EXPECT_EQ(game.scene().FindRoot("a"), nullptr) << "a destroyed object is not found any more";
    game.Frame(1.0 / 60);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:OnEnable", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(EngineTest, InactiveObjectWakesOnlyWhenActivated) {
    Game game;
    GameObject* parent = game.scene().CreateGameObject("parent");
    parent->SetActive(false);
    GameObject* child = game.scene().CreateGameObject("child", parent);
    child->AddComponent<Probe>("c");
    game.Frame(1.0 / 60);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

TEST_F(EngineTest, UpdatesFollowCreationOrderAndPhasesFollowTheFrameOrder) {
    Game game;
    GameObject* o = game.scene().CreateGameObject("o");
    o->AddComponent<Probe>("second");
    game.scene().CreateGameObject("p")->AddComponent<Probe>("third");
    game.AddPhaseHook(FramePhase::Input, [&] { trace.push_back("input"); });
    game.AddPhaseHook(FramePhase::BehaviourTrees, [&] { trace.push_back("trees"); });
    game.AddPhaseHook(FramePhase::Tweens, [&] { trace.push_back("tweens"); });
    game.AddPhaseHook(FramePhase::Render, [&] { trace.push_back("render"); });
    game.routines().Delay(nullptr, 0.0, [&] { trace.push_back("routine"); });
    trace.clear();
    game.Frame(1.0 / 60);
    const std::vector<std::string> expected = {
        "input",   "second:Start", "second:Update",     "third:Start",      "third:Update", "trees",
        "routine", "tweens",       "second:LateUpdate", "third:LateUpdate", "render"};
    EXPECT_EQ(trace, expected);
}

// A hook that changes which components run, in the middle of an Update pass.
struct Switcher : Probe {
    using Probe::Probe;
    std::function<void()> onUpdate;
    void Update() override {
        Probe::Update();
        if (onUpdate) onUpdate();
    }
};

// Only a Start hook: the scene must still start it at its turn, though it never updates.
struct StartOnly : Component {
    void Start() override {
        if (g_trace) g_trace->push_back("startOnly:Start");
    }
};

TEST_F(EngineTest, APassSeesEnablingDisablingAndCreationByEarlierComponentsAsAWalkOfAllWould) {
    Game game;
    auto* first = game.scene().CreateGameObject("first")->AddComponent<Switcher>("first");
    GameObject* hookless = game.scene().CreateGameObject("hookless");
    hookless->AddComponent<StartOnly>();
    auto* later = game.scene().CreateGameObject("later")->AddComponent<Probe>("later");
    auto* doomed = game.scene().CreateGameObject("doomed")->AddComponent<Probe>("doomed");
    later->SetEnabled(false);
    game.Frame(1.0 / 60);
    trace.clear();

    // In one pass the first component enables a later one (it runs now), disables another
    // before its turn (it does not) and creates a new one (it waits for the next pass).
    first->onUpdate = [&] {
        later->SetEnabled(true);
        doomed->SetEnabled(false);
        game.scene().CreateGameObject("fresh")->AddComponent<Probe>("fresh");
        first->onUpdate = nullptr;
    };
    game.Frame(1.0 / 60);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"first:Update", "later:OnEnable", "doomed:OnDisable", "fresh:Awake",
                                        "fresh:OnEnable", "later:Start", "later:Update", "first:LateUpdate",
                                        "later:LateUpdate", "fresh:Start", "fresh:LateUpdate"}));
    trace.clear();
    game.Frame(1.0 / 60);
    EXPECT_EQ(trace, (std::vector<std::string>{"first:Update", "later:Update", "fresh:Update",
                                               "first:LateUpdate", "later:LateUpdate", "fresh:LateUpdate"}));

    // A pooled object that comes back after its hooks were found missing is started again in
    // order with the others, and a component re-enabled earlier in the order waits a frame.
    trace.clear();
    hookless->SetActive(false);
    hookless->SetActive(true);
    auto* late = game.scene().CreateGameObject("late")->AddComponent<Switcher>("late");
    first->SetEnabled(false);
    game.Frame(1.0 / 60);
    trace.clear();
    late->onUpdate = [&] { first->SetEnabled(true); };
    game.Frame(1.0 / 60);
    EXPECT_EQ(trace, (std::vector<std::string>{"later:Update", "fresh:Update", "late:Update",
                                               "first:OnEnable", "first:LateUpdate", "later:LateUpdate",
                                               "fresh:LateUpdate", "late:LateUpdate"}));
}

// Rests in its Update while it has nothing to do; Wake is what a Play would call.
struct Rester : Probe {
    using Probe::Probe;
    bool idle = false;
    void Update() override {
        Probe::Update();
        if (idle) RestUpdate();
    }
    void Wake() {
        idle = false;
        WakeUpdate();
    }
};

// A resting component misses only the passes in which it would have had nothing to do: woken
// by an earlier component it runs in that same pass, by a later one from the next pass on, and
// always in its place in creation order; switching it off and on wakes it too.
TEST_F(EngineTest, ARestingComponentIsWokenIntoItsPlaceInTheOrder) {
    Game game;
    auto* early = game.scene().CreateGameObject("early")->AddComponent<Switcher>("early");
    auto* rester = game.scene().CreateGameObject("rester")->AddComponent<Rester>("rester");
    auto* late = game.scene().CreateGameObject("late")->AddComponent<Switcher>("late");
    rester->idle = true;
    game.Frame(1.0 / 60);
    trace.clear();
    auto updates = [&] {
        std::vector<std::string> u;
        for (const std::string& line : trace)
            if (line.find(":Update") != std::string::npos) u.push_back(line);
        trace.clear();
        return u;
    };
    game.Frame(1.0 / 60);
    EXPECT_EQ(updates(), (std::vector<std::string>{"early:Update", "late:Update"})) << "resting";

    early->onUpdate = [&] { rester->Wake(); };
    game.Frame(1.0 / 60);
    EXPECT_EQ(updates(), (std::vector<std::string>{"early:Update", "rester:Update", "late:Update"}))
        << "woken before its turn: runs in this pass";
    early->onUpdate = nullptr;

    rester->idle = true;
    game.Frame(1.0 / 60); // runs once more and rests
    updates();
    late->onUpdate = [&] { rester->Wake(); };
    game.Frame(1.0 / 60);
    EXPECT_EQ(updates(), (std::vector<std::string>{"early:Update", "late:Update"})) << "its turn had passed";
    late->onUpdate = nullptr;
    game.Frame(1.0 / 60);
    EXPECT_EQ(updates(), (std::vector<std::string>{"early:Update", "rester:Update", "late:Update"}));

    // Resting in its own pass and woken later in that same pass: not run again in it, then once
    // a pass, not twice.
    rester->idle = true;
    late->onUpdate = [&] {
        rester->Wake();
        late->onUpdate = nullptr;
    };
    game.Frame(1.0 / 60);
    EXPECT_EQ(updates(), (std::vector<std::string>{"early:Update", "rester:Update", "late:Update"}));
    game.Frame(1.0 / 60);
    game.Frame(1.0 / 60);
    EXPECT_EQ(updates(), (std::vector<std::string>{"early:Update", "rester:Update", "late:Update",
                                                   "early:Update", "rester:Update", "late:Update"}));

    rester->idle = true;
    game.Frame(1.0 / 60);
    rester->idle = false;
    rester->SetEnabled(false);
    rester->SetEnabled(true);
    updates();
    game.Frame(1.0 / 60);
    EXPECT_EQ(updates(), (std::vector<std::string>{"early:Update", "rester:Update", "late:Update"}))
        << "enabled again, it is listed again";
}

TEST_F(EngineTest, AComponentWithoutFrameHooksIsStartedInCreationOrder) {
    Game game;
    game.scene().CreateGameObject("a")->AddComponent<Probe>("a");
    game.scene().CreateGameObject("s")->AddComponent<StartOnly>();
    game.scene().CreateGameObject("b")->AddComponent<Probe>("b");
    trace.clear();
    game.Frame(1.0 / 60);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:Start", "a:Update", "startOnly:Start", "b:Start",
                                               "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

template <int N> struct Manager : Component {};

template <int... N>
void SetEach(Game& game, std::vector<Component*>& made, std::integer_sequence<int, N...>) {
    (made.push_back(game.scene().CreateGameObject("m")->AddComponent<Manager<N>>()), ...);
    (game.SetSingleton(typeid(Manager<N>), made[N]), ...);
}
template <int... N> std::vector<Component*> FindEach(Game& game, std::integer_sequence<int, N...>) {
    return {game.FindSingleton(typeid(Manager<N>))...};
}

// Singletons are looked up many times a frame (the last few are kept at hand): more types than
// that, one set again to another instance, one destroyed, and a type never set.
TEST(EngineGame, SingletonsAreFoundAsSetAcrossManyTypesReplacementAndDestruction) {
    Game game;
    constexpr auto kTypes = std::make_integer_sequence<int, 12>{};
    std::vector<Component*> made;
    SetEach(game, made, kTypes);
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(FindEach(game, kTypes), made) << round;
    auto* another = game.scene().CreateGameObject("again")->AddComponent<Manager<3>>();
    game.SetSingleton(typeid(Manager<3>), another);
    made[3] = another;
    game.scene().Destroy(made[7]->gameObject());
    game.scene().FlushDestroyed();
    made[7] = nullptr;
    EXPECT_EQ(FindEach(game, kTypes), made);
    EXPECT_EQ(game.FindSingleton(typeid(Manager<40>)), nullptr);
}

TEST(EngineTime, FixedStepsAndScaledTime) {
    struct Fixed : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    Game game;
    auto* f = game.scene().CreateGameObject("f")->AddComponent<Fixed>();
    game.Frame(0.05); // 2.5 steps of 0.02 -> 2 now, the half carries
    EXPECT_EQ(f->steps, 2);
    game.Frame(0.01);
    EXPECT_EQ(f->steps, 3);
    game.time().timeScale = 0.5;
    game.Frame(0.08);
    EXPECT_DOUBLE_EQ(game.time().deltaTime, 0.04);
    EXPECT_DOUBLE_EQ(game.time().unscaledDeltaTime, 0.08);
    game.time().timeScale = 10.0;
    game.Frame(1.0); // a long stall: capped at 0.1 before scaling, and at most 5 fixed steps
    EXPECT_DOUBLE_EQ(game.time().deltaTime, 1.0);
    EXPECT_LE(f->steps, 3 + 2 + 5);
}

TEST(EngineRefs, ObjectRefGoesNullAfterDestroy) {
    Game game;
    GameObject* o = game.scene().CreateGameObject("o");
    auto* c = o->AddComponent<Component>();
    ObjectRef<GameObject> ro(o);
    ObjectRef<Component> rc(c);
    game.scene().Destroy(o);
    EXPECT_TRUE(ro) << "still there until the end of the frame";
    game.Frame(0.016);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc);
    // A new object reusing the slot is not mistaken for the old one.
    GameObject* fresh = game.scene().CreateGameObject("fresh");
    EXPECT_FALSE(ro);
    EXPECT_TRUE(ObjectRef<GameObject>(fresh));
}

// A reference kept after its whole world is gone (a callback held elsewhere) answers null and
// reads nothing of the world; so does one that never had an object.
TEST(EngineRefs, AnObjectRefThatOutlivesItsWorldAnswersNull) {
    ObjectRef<GameObject> kept;
    {
        Game game;
        kept = game.scene().CreateGameObject("o");
        EXPECT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_FALSE(ObjectRef<GameObject>());
}

TEST(EngineHierarchy, FindByPathAndReparentKeepsWorldPosition) {
    Game game;
    Scene& s = game.scene();
    GameObject* root = s.CreateGameObject("GameEntry");
    GameObject* panel = s.CreateGameObject("Page_DataUI", root);
    GameObject* money = s.CreateGameObject("Money", panel);
    EXPECT_EQ(s.Find("GameEntry/Page_DataUI/Money"), money);
    EXPECT_EQ(root->Find("Page_DataUI/Money"), money);
    EXPECT_EQ(root->FindDescendant("Money"), money);
    EXPECT_EQ(money->Path(), "GameEntry/Page_DataUI/Money");
    EXPECT_EQ(s.Find("GameEntry/Nope"), nullptr);

    panel->transform().localPosition = {10, 0, 0};
    money->transform().localPosition = {1, 2, 3};
    money->SetParent(nullptr, true);
    EXPECT_FLOAT_EQ(money->transform().position().x, 11.0f);
    money->SetParent(panel, false);
    EXPECT_FLOAT_EQ(money->transform().position().x, 21.0f);
    root->SetParent(money); // a cycle is refused
    EXPECT_EQ(root->parent(), nullptr);
}

TEST(EngineRoutines, ScaledRealtimeStopAndDeactivation) {
    Game game;
    GameObject* o = game.scene().CreateGameObject("o");
    auto* owner = o->AddComponent<Component>();
    int scaled = 0, real = 0, named = 0, repeating = 0;
    game.routines().Delay(owner, 1.0, [&] { ++scaled; });
    game.routines().Delay(
        owner, 1.0, [&] { ++real; }, true);
    game.routines().Start(owner, "tick", 0.5, [&]() -> std::optional<double> {
        ++repeating;
        return 0.5;
    });
    game.routines().Start(owner, "named", 0.1, [&]() -> std::optional<double> {
        ++named;
        return std::nullopt;
    });
    game.routines().Stop(owner, "named");
    game.time().timeScale = 0.0;
    game.RunFor(1.2, 0.1);
    EXPECT_EQ(scaled, 0) << "paused game time";
    EXPECT_EQ(real, 1) << "real time runs while paused";
    EXPECT_EQ(named, 0);
    game.time().timeScale = 1.0;
    game.RunFor(1.05, 0.05);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(repeating, 2);
    o->SetActive(false);
    game.RunFor(2.0, 0.1);
    EXPECT_EQ(repeating, 2) << "deactivating the owner's object stops its routines";
    EXPECT_EQ(game.routines().Count(), 0u);
}

TEST(EngineRandom, SeededRunsRepeat) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 6);
        EXPECT_EQ(x, b.Range(0, 6));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 6);
    }
    EXPECT_EQ(a.Range(5, 5), 5);
    const float f = a.Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
}

TEST(EngineGame, CurrentWorldNestsAndEachWorldIsFresh) {
    EXPECT_EQ(Game::Current(), nullptr);
    {
        Game outer;
        EXPECT_EQ(Game::Current(), &outer);
        {
            Game inner;
            EXPECT_EQ(Game::Current(), &inner);
        }
        EXPECT_EQ(Game::Current(), &outer);
        EXPECT_EQ(outer.scene().ObjectCount(), 0u);
    }
    EXPECT_EQ(Game::Current(), nullptr);
}

TEST(EngineGame, FocusReachesComponentsAtTheNextFrame) {
    struct Focus : Component {
        std::vector<bool> seen;
        void OnApplicationFocus(bool f) override { seen.push_back(f); }
    };
    Game game;
    auto* f = game.scene().CreateGameObject("f")->AddComponent<Focus>();
    game.QueueFocus(false);
    game.QueueFocus(true);
    EXPECT_TRUE(f->seen.empty());
    game.Frame(0.016);
    EXPECT_EQ(f->seen, (std::vector<bool>{false, true}));
}

} // namespace
