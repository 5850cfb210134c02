/*
 * Exercises the event bus and the scene singletons; tests that need them build their own Game.
 * Handlers go onto the bus directly, with an owner pointer as key, or come from a component that
 * overrides DoEvent. Events are then sent, and the recorded calls and HandlerCount show who was
 * served, also when a handler removes others in the middle of a send. Tests that use components
 * hand the bus to GameEntry with SetEvent before adding the first one.
 */
#include "core/Component_Ex.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "platform/engine/Game.h"

#include <gtest/gtest.h>

using namespace Quillon;
using Quillon::Platform::Game;
using Quillon::Platform::GameObject;

namespace {

// Keeps the received ids in order, then runs an optional hook so that a test can act from inside a
// delivery.
struct Listener : Component_Ex {
    std::vector<EventID> seen;
    std::function<void()> onEvent;
    void DoEvent(EventID id, const EventParams&) override {
        seen.push_back(id);
        // Runs after the id is recorded, because the hook may destroy the object this component
        // sits on.
        if (onEvent) onEvent();
    }
};

// Handlers receive the id as a plain int, so the numbers count as well as the names. Checking
// members spread over the range catches an insertion that shifts the later ones.
TEST(EventBus, ThereAreTwentySevenNumberedEvents) {
    EXPECT_EQ(EnumCount<EventID>(), 27);
    EXPECT_EQ(static_cast<int>(EventID::FinishOneGuide), 15);
    EXPECT_EQ(static_cast<int>(EventID::HideButtonTip), 18);
    EXPECT_EQ(static_cast<int>(EventID::FinishAllGuide), 26);
    EXPECT_EQ(EnumName(EventID::AddDiaOrMonVfx), "AddDiaOrMonVfx");
}

TEST(EventBus, SendCallsEveryHandlerWithIdAndPayload) {
    Game game;
    EventManager* bus = EventManager::Instance();
    std::vector<std::string> got;
    int a = 0, b = 0;
    // The address of a local serves as the owner, the key by which UnRegister later picks out this
    // handler.
    bus->Register(EventID::RefreshBuildingItemUI, {&a, 0, [&](int id, const EventParams& p) {
                                                       got.push_back(std::to_string(id) + ArgToString(p, 0));
                                                   }});
    bus->Register(EventID::RefreshBuildingItemUI,
                  {&b, 0, [&](int, const EventParams& p) { got.push_back(ArgToString(p, 0)); }});
    bus->Send(EventID::RefreshBuildingItemUI, {std::string("前厅")});
    // The first handler puts the id, 5, before the payload and the second writes the payload
    // alone, so the list shows that both ran, in the order they registered.
    EXPECT_EQ(got, (std::vector<std::string>{"5前厅", "前厅"}));
    bus->Send(EventID::StarLexuryVault); // nobody listens: nothing happens
    bus->UnRegister(EventID::RefreshBuildingItemUI, &a);
    got.clear();
    bus->Send(EventID::RefreshBuildingItemUI, {std::string("x")});
    EXPECT_EQ(got, (std::vector<std::string>{"x"}));
}

// The first handler removes itself and the third while the send is under way. The third must not
// be called even in that send, and the second, between them, must be neither skipped nor called
// twice.
TEST(EventBus, HandlerThatUnregistersOthersDuringSendDoesNotDisturbTheSend) {
    Game game;
    EventManager* bus = EventManager::Instance();
    int first = 0, second = 0, third = 0;
    // Only the addresses are used, as owners, so the values are left unset.
    int t1, t2, t3;
    bus->Register(EventID::RefreshDataUI, {&t1, 0, [&](int, const EventParams&) {
                                               ++first;
                                               bus->UnRegister(EventID::RefreshDataUI, &t1); // itself
                                               bus->UnRegister(EventID::RefreshDataUI, &t3); // a later one
                                           }});
    bus->Register(EventID::RefreshDataUI, {&t2, 0, [&](int, const EventParams&) { ++second; }});
    bus->Register(EventID::RefreshDataUI, {&t3, 0, [&](int, const EventParams&) { ++third; }});
    bus->Send(EventID::RefreshDataUI);
    bus->Send(EventID::RefreshDataUI);
    // The first send reaches handlers one and two, the second send only two: counts of 1, 2 and 0.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, 0);
}

TEST(EventBus, ComponentDestroyingItsObjectDuringSendLeavesOthersServed) {
    Game game;
    GameEntry::SetEvent(EventManager::Instance());
    auto* doomed = game.scene().CreateGameObject("doomed")->AddComponent<Listener>();
    auto* other = game.scene().CreateGameObject("other")->AddComponent<Listener>();
    // Takes effect inside the send, while the bus still has the other listener to serve.
    doomed->onEvent = [&] { game.scene().DestroyImmediate(doomed->gameObject()); };
    EventManager::Instance()->Send(EventID::RefreshTaskUI);
    EXPECT_EQ(other->seen, (std::vector<EventID>{EventID::RefreshTaskUI}));
    EventManager::Instance()->Send(EventID::RefreshTaskUI);
    EXPECT_EQ(other->seen.size(), 2u);
    EXPECT_EQ(EventManager::Instance()->HandlerCount(EventID::RefreshTaskUI), 1u);
}

// Events sent to an inactive object are lost, not queued: RefreshDataUI never turns up, and after
// reactivation only the new event is seen.
TEST(EventBus, InactiveComponentDropsEventsAndDoesNotCatchUp) {
    Game game;
    GameEntry::SetEvent(EventManager::Instance());
    GameObject* go = game.scene().CreateGameObject("l");
    auto* l = go->AddComponent<Listener>();
    go->SetActive(false);
    EventManager::Instance()->Send(EventID::RefreshDataUI);
    go->SetActive(true);
    EXPECT_TRUE(l->seen.empty());
    EventManager::Instance()->Send(EventID::RefreshStaffUI, {std::string("前厅")});
    EXPECT_EQ(l->seen, (std::vector<EventID>{EventID::RefreshStaffUI}));
}

TEST(EventBus, DestroyingAComponentRemovesExactlyItsOwnHandlers) {
    Game game;
    GameEntry::SetEvent(EventManager::Instance());
    auto* a = game.scene().CreateGameObject("a")->AddComponent<Listener>();
    auto* b = game.scene().CreateGameObject("b")->AddComponent<Listener>();
    // Each Listener adds one handler for None too, so this count follows the number of live
    // listeners.
    EXPECT_EQ(EventManager::Instance()->HandlerCount(EventID::None), 2u);
    game.scene().Destroy(a->gameObject());
    // The removal is checked only after a frame has run, since Destroy, unlike DestroyImmediate,
    // is not expected to act at once.
    game.Frame(0.016);
    EXPECT_EQ(EventManager::Instance()->HandlerCount(EventID::None), 1u);
    EventManager::Instance()->Send(EventID::HideOrShow);
    EXPECT_EQ(b->seen, (std::vector<EventID>{EventID::HideOrShow}));
}

// Counts its initialisations, so that a repeated one shows as 2.
struct CountingManager : ManagerSingleton<CountingManager> {
    static constexpr const char* kSingletonName = "CountingManager";
    int inits = 0;
    void OnSingletonInit() override { ++inits; }
};

TEST(Singletons, FoundInSceneOrCreatedAndInitialisedOnce) {
    {
        Game game;
        auto* placed = game.scene().CreateGameObject("map")->AddComponent<CountingManager>();
        // Instance takes the component already placed in the scene instead of making another, and
        // asking twice still initialises it once.
        EXPECT_EQ(CountingManager::Instance(), placed);
        EXPECT_EQ(CountingManager::Instance(), placed);
        EXPECT_EQ(placed->inits, 1);
    }
    {
        Game game;
        // Existing only looks and creates nothing. Instance then makes the manager on an object
        // named after kSingletonName.
        EXPECT_EQ(CountingManager::Existing(), nullptr);
        CountingManager* made = CountingManager::Instance();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->gameObject()->name, "CountingManager");
        EXPECT_EQ(CountingManager::Instance()->inits, 1);
    }
}

} // namespace
