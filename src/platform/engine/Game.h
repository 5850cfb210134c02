#pragma once
// One whole world: scene, time, wall clock, random generator, routines, services and the
// manager singletons. Tests build a fresh Game per case; nothing global outlives it. While a
// Game lives it is the current one, which is how the game's static hub finds its managers.
//
// One frame runs, in this order: input and focus events, fixed steps (0.02 s of scaled time,
// at most 5 a frame), Update of components, behaviour-tree ticks, routines and delayed calls,
// tweens, LateUpdate, render, and finally the deferred destruction of objects.
#include "platform/clock/Clock.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routines.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Quillon::Platform {

// InputSources run first in a frame and feed the Input service (scripted pointers, replays);
// Input hooks then read it (the UI event system), so a fed event is seen in the same frame.
enum class FramePhase { InputSources, Input, BehaviourTrees, Tweens, Render };

struct GameOptions {
    uint64_t seed = 1;
    bool headless = true;
    // The wall clock; a simulated clock at the current local time when left empty.
    std::unique_ptr<IClock> clock;
};

class Game {
public:
    explicit Game(GameOptions options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The world that is running now, or nullptr.
    static Game* Current();

    Scene& scene() { return *scene_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    IClock& clock() { return *clock_; }
    Random& random() { return random_; }
    Routines& routines() { return routines_; }
    bool headless() const { return headless_; }
    // Something shows this world: a window from the start, or a renderer that draws a headless
    // world (screenshots in tests) from its first drawing on. While nothing does, work that only
    // changes what is seen (the poses of a model's parts, where particles are) is skipped; the
    // simulation never reads it.
    bool presented() const { return presented_; }
    void MarkPresented();

    int targetFrameRate = 60;
    bool quitRequested = false;

    // Runs one frame of `unscaledDelta` real seconds.
    void Frame(double unscaledDelta);
    // Runs frames of `step` seconds until `seconds` have passed.
    void RunFor(double seconds, double step = 1.0 / 60.0);
    // Focus changes reach OnApplicationFocus at the start of the next frame.
    void QueueFocus(bool hasFocus) { pendingFocus_.push_back(hasFocus); }
    bool hasFocus() const { return hasFocus_; }

    using PhaseHook = std::function<void()>;
    int AddPhaseHook(FramePhase phase, PhaseHook hook);
    void RemovePhaseHook(int id);

    // Services by type: back ends (store, audio, input, …) and engine systems (tweens, trees).
    // Each service type has a slot number of its own, so a lookup is one index into a vector:
    // the hub and the stored settings are reached this way many times a frame.
    template <class T> void SetService(std::shared_ptr<T> service) {
        const size_t slot = ServiceSlot<T>();
        if (slot >= services_.size()) services_.resize(slot + 1);
        services_[slot] = std::static_pointer_cast<void>(std::move(service));
    }
    template <class T> T* FindService() const {
        const size_t slot = ServiceSlot<T>();
        return slot < services_.size() ? static_cast<T*>(services_[slot].get()) : nullptr;
    }

    // Manager singletons, one per type for the world.
    Component* FindSingleton(std::type_index type) const;
    void SetSingleton(std::type_index type, Component* instance);

private:
    void RunPhase(FramePhase phase);

    static size_t NextServiceSlot();
    template <class T> static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }

    std::unique_ptr<IClock> clock_;
    Time time_;
    Random random_;
    Routines routines_;
    bool headless_;
    bool presented_;
    bool hasFocus_ = true;
    std::vector<bool> pendingFocus_;
    double fixedAccumulator_ = 0.0;
    struct Hook {
        int id;
        FramePhase phase;
        PhaseHook fn;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    std::vector<std::shared_ptr<void>> services_; // by ServiceSlot<T>()
    std::unordered_map<std::type_index, ObjectRef<Component>> singletons_;
    // The last few singletons looked up, by their type's name pointer: the map hashes the whole
    // type name on each look-up, and managers are looked up many times a frame. The map's
    // entries stay where they are (entries are only ever added or assigned), so these hold.
    struct RecentSingleton {
        const char* typeName = nullptr;
        const ObjectRef<Component>* ref = nullptr;
    };
    mutable std::array<RecentSingleton, 8> recentSingletons_{};
    mutable size_t nextRecent_ = 0;
    Game* previous_ = nullptr;
    // Declared last so that it is destroyed first: components may reach services and the
    // clock from their OnDestroy.
    std::unique_ptr<Scene> scene_;
};

} // namespace Quillon::Platform
